#ifndef EVENTTYPES_H
#define EVENTTYPES_H

#include "core/idhash.h"
#include "types/eventtype.h"
#include "types/lazyobjectindex.h"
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

private:
    // A class's types are looked up per state of every thing and per entry
    // that a page or a log shows. Ids and names are set before a type is
    // listed and stay as they are.
    LazyObjectIndex<EventType, HashedUuid> m_byId{this, [](const EventType *t) { return HashedUuid(t->id()); }};
    LazyObjectIndex<EventType, QString> m_byName{this, [](const EventType *t) { return t->name(); }};
};

#endif // EVENTTYPES_H
