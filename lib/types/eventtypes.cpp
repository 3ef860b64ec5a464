/*
 * Presents event types as model rows and finds them by id or name through two indexes that read
 * their keys from the listed objects.
 */
#include "types/eventtypes.h"

EventTypes::EventTypes(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "id", [](const EventType *t) { return QVariant(t->id()); }},
          {Qt::UserRole + 1, "name", [](const EventType *t) { return QVariant(t->name()); }},
          {Qt::UserRole + 2, "displayName", [](const EventType *t) { return QVariant(t->displayName()); }},
      }, parent)
{
}

QList<EventType *> EventTypes::eventTypes() const
{
    return items();
}

EventType *EventTypes::getEventType(const QUuid &eventTypeId) const
{
    return m_byId.value(eventTypeId);
}

EventType *EventTypes::findByName(const QString &name) const
{
    return m_byName.value(name);
}

void EventTypes::addEventType(EventType *eventType)
{
    appendItem(eventType);
}

// Disposal::Keep drops the rows without deleting the objects, so pointers from earlier lookups
// remain usable.
void EventTypes::clearModel()
{
    clearItems(Disposal::Keep);
}
