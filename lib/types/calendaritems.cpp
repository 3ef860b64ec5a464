#include "types/calendaritems.h"

#include "types/rulefields.h"
#include "types/calendaritem.h"

CalendarItems::CalendarItems(QObject *parent)
    : RuleListModel(parent)
{
}

void CalendarItems::addCalendarItem(CalendarItem *calendarItem)
{
    appendItem(calendarItem);
}

void CalendarItems::removeCalendarItem(int index)
{
    removeItem(index);
}

CalendarItem *CalendarItems::get(int index) const
{
    return static_cast<CalendarItem *>(itemAt(index));
}

CalendarItem *CalendarItems::createNewCalendarItem() const
{
    return new CalendarItem();
}

bool CalendarItems::operator==(CalendarItems *other) const
{
    return RuleFields::sameItems(this, other);
}
