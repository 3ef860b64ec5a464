/*
 * Holds the events of a rule as list rows and leaves nearly all the work to ObjectList. A
 * descriptor comes from createNewEventDescriptor, is filled in by the caller and is then listed
 * with addEventDescriptor.
 */
#include "types/eventdescriptors.h"

#include "types/eventdescriptor.h"
#include "types/rulefields.h"

EventDescriptors::EventDescriptors(QObject *parent)
    : ObjectList({
          {RoleThingId, "thingId", [](const EventDescriptor *d) { return QVariant(d->thingId()); }},
          {RoleEventTypeId, "eventId", [](const EventDescriptor *d) { return QVariant(d->eventTypeId()); }},
      }, parent)
{
}

EventDescriptor *EventDescriptors::get(int index) const
{
    return ObjectList::get(index);
}

EventDescriptor *EventDescriptors::createNewEventDescriptor()
{
    return new EventDescriptor(this);
}

void EventDescriptors::addEventDescriptor(EventDescriptor *eventDescriptor)
{
    appendItem(eventDescriptor);
}

void EventDescriptors::removeEventDescriptor(int index)
{
    removeItemAt(index);
}

void EventDescriptors::clear()
{
    clearItems(Disposal::DeleteLater);
}

// Takes a pointer, so a caller writes *list == other. Differing counts settle the matter before
// any item is compared; a null other skips that check and goes straight to sameItems.
bool EventDescriptors::operator==(EventDescriptors *other) const
{
    qDebug() << "EventDescriptors comparison";
    if (other && count() != other->count()) {
        qDebug() << "EventDescriptors count not matching";
        return false;
    }
    return RuleFields::sameItems(this, other);
}
