#include "types/eventdescriptors.h"

#include "types/eventdescriptor.h"
#include "types/rulefields.h"

EventDescriptors::EventDescriptors(QObject *parent)
    : RuleListModel(parent)
{
}

QHash<int, QByteArray> EventDescriptors::roleNames() const
{
    return {{RoleThingId, "thingId"}, {RoleEventTypeId, "eventId"}};
}

QVariant EventDescriptors::itemData(QObject *item, int role) const
{
    auto *descriptor = static_cast<EventDescriptor *>(item);
    switch (role) {
    case RoleThingId:
        return descriptor->thingId();
    case RoleEventTypeId:
        return descriptor->eventTypeId();
    }
    return QVariant();
}

EventDescriptor *EventDescriptors::get(int index) const
{
    return static_cast<EventDescriptor *>(itemAt(index));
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
    removeItem(index);
}

bool EventDescriptors::operator==(EventDescriptors *other) const
{
    qDebug() << "EventDescriptors comparison";
    if (other && count() != other->count()) {
        qDebug() << "EventDescriptors count not matching";
        return false;
    }
    return RuleFields::sameItems(this, other);
}
