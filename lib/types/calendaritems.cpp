/*
 * Wraps the generic object list for calendar items, adding creation and comparison. A new item
 * becomes part of the list once it is passed to addCalendarItem().
 */
#include "types/calendaritems.h"

#include "types/rulefields.h"
#include "types/calendaritem.h"

CalendarItems::CalendarItems(QObject *parent)
    : ObjectList({}, parent)
{
}

void CalendarItems::addCalendarItem(CalendarItem *calendarItem)
{
    appendItem(calendarItem);
}

void CalendarItems::removeCalendarItem(int index)
{
    removeItemAt(index);
}

void CalendarItems::clear()
{
    clearItems(Disposal::DeleteLater);
}

CalendarItem *CalendarItems::get(int index) const
{
    // Without the qualifier this function would call itself endlessly.
    return ObjectList::get(index);
}

CalendarItem *CalendarItems::createNewCalendarItem() const
{
    return new CalendarItem();
}

bool CalendarItems::operator==(CalendarItems *other) const
{
    return RuleFields::sameItems(this, other);
}
