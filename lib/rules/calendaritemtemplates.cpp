/*
 * Wraps the generic object list for calendar item templates, with a typed get() that can be called
 * from QML.
 */
#include "rules/calendaritemtemplates.h"

#include "rules/calendaritemtemplate.h"

CalendarItemTemplates::CalendarItemTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

CalendarItemTemplate *CalendarItemTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void CalendarItemTemplates::addCalendarItemTemplate(CalendarItemTemplate *item)
{
    appendItem(item);
}
