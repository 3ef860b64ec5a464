/*
 * Passes adding, removing and clearing of time-event items on to the generic object list, and
 * leaves comparison to the shared rule-field helper, which gets both lists.
 */
#include "types/timeeventitems.h"

#include "types/rulefields.h"
#include "types/timeeventitem.h"

TimeEventItems::TimeEventItems(QObject *parent)
    : ObjectList({}, parent)
{
}

void TimeEventItems::addTimeEventItem(TimeEventItem *timeEventItem)
{
    appendItem(timeEventItem);
}

void TimeEventItems::removeTimeEventItem(int index)
{
    removeItemAt(index);
}

void TimeEventItems::clear()
{
    clearItems(Disposal::DeleteLater);
}

TimeEventItem *TimeEventItems::get(int index) const
{
    return ObjectList::get(index);
}

TimeEventItem *TimeEventItems::createNewTimeEventItem() const
{
    return new TimeEventItem();
}

bool TimeEventItems::operator==(TimeEventItems *other) const
{
    return RuleFields::sameItems(this, other);
}
