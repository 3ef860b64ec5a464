#ifndef EVENTDESCRIPTORS_H
#define EVENTDESCRIPTORS_H

#include "types/objectlist.h"

class EventDescriptor;

// The events that trigger one rule.
class EventDescriptors : public ObjectList<EventDescriptor>
{
    Q_OBJECT

public:
    enum Roles {
        RoleThingId = Qt::UserRole,
        RoleEventTypeId = Qt::UserRole + 1
    };

    explicit EventDescriptors(QObject *parent = nullptr);

    Q_INVOKABLE EventDescriptor *get(int index) const;
    // A new, empty descriptor owned by the list but not a row of it: it
    // becomes one with addEventDescriptor, or dies with the list.
    Q_INVOKABLE EventDescriptor *createNewEventDescriptor();
    Q_INVOKABLE void addEventDescriptor(EventDescriptor *eventDescriptor);
    // Ignores a row that does not exist.
    Q_INVOKABLE void removeEventDescriptor(int index);
    // Empties the list; the descriptors are deleted later.
    void clear();

    bool operator==(EventDescriptors *other) const;
};

#endif // EVENTDESCRIPTORS_H
