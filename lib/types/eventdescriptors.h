#ifndef EVENTDESCRIPTORS_H
#define EVENTDESCRIPTORS_H

#include "types/rulelistmodel.h"

class EventDescriptor;

// The events that trigger one rule.
class EventDescriptors : public RuleListModel
{
    Q_OBJECT

public:
    enum Roles {
        RoleThingId = 0,
        RoleEventTypeId = 1
    };

    explicit EventDescriptors(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE EventDescriptor *get(int index) const;
    // A new, empty descriptor owned by the list but not a row of it: it
    // becomes one with addEventDescriptor, or dies with the list.
    Q_INVOKABLE EventDescriptor *createNewEventDescriptor();
    Q_INVOKABLE void addEventDescriptor(EventDescriptor *eventDescriptor);
    // Ignores a row that does not exist.
    Q_INVOKABLE void removeEventDescriptor(int index);

    bool operator==(EventDescriptors *other) const;

protected:
    QVariant itemData(QObject *item, int role) const override;
};

#endif // EVENTDESCRIPTORS_H
