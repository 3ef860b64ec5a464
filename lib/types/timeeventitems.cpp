#include "types/timeeventitems.h"

#include "types/rulefields.h"
#include "types/timeeventitem.h"

TimeEventItems::TimeEventItems(QObject *parent)
    : RuleListModel(parent)
{
}

void TimeEventItems::addTimeEventItem(TimeEventItem *timeEventItem)
{
    appendItem(timeEventItem);
}

void TimeEventItems::removeTimeEventItem(int index)
{
    removeItem(index);
}

TimeEventItem *TimeEventItems::get(int index) const
{
    return static_cast<TimeEventItem *>(itemAt(index));
}

TimeEventItem *TimeEventItems::createNewTimeEventItem() const
{
    return new TimeEventItem();
}

bool TimeEventItems::operator==(TimeEventItems *other) const
{
    return RuleFields::sameItems(this, other);
}
