#ifndef EVENTTYPES_H
#define EVENTTYPES_H

#include "types/eventtype.h"
#include "types/objectlist.h"

// The event types of a class or interface. Clearing keeps the removed types
// alive as children of the list.
class EventTypes : public ObjectList<EventType>
{
    Q_OBJECT

public:
    explicit EventTypes(QObject *parent = nullptr);

    QList<EventType *> eventTypes() const;

    Q_INVOKABLE EventType *getEventType(const QUuid &eventTypeId) const;
    Q_INVOKABLE EventType *findByName(const QString &name) const;

    void addEventType(EventType *eventType);
    void clearModel();
};

#endif // EVENTTYPES_H
