/*
 * Keeps the fixed values of one calendar period and makes independent calendar items from them.
 * There are no setters, so the values given to the constructor stay as they are.
 */
#include "rules/calendaritemtemplate.h"

#include "types/calendaritem.h"
#include "types/repeatingoption.h"

CalendarItemTemplate::CalendarItemTemplate(int duration, const QDateTime &dateTime, const QTime &startTime,
                                           RepeatingOption *repeatingOption, bool editable, QObject *parent)
    : QObject(parent)
    , m_duration(duration)
    , m_dateTime(dateTime)
    , m_startTime(startTime)
    , m_repeatingOption(repeatingOption ? repeatingOption : new RepeatingOption())
    , m_editable(editable)
{
    // Covers both the option passed in and the one made for null: either way it is deleted with
    // the template.
    m_repeatingOption->setParent(this);
}

int CalendarItemTemplate::duration() const
{
    return m_duration;
}

QDateTime CalendarItemTemplate::dateTime() const
{
    return m_dateTime;
}

QTime CalendarItemTemplate::startTime() const
{
    return m_startTime;
}

RepeatingOption *CalendarItemTemplate::repeatingOption() const
{
    return m_repeatingOption;
}

bool CalendarItemTemplate::editable() const
{
    return m_editable;
}

CalendarItem *CalendarItemTemplate::createCalendarItem() const
{
    auto *item = new CalendarItem();
    item->setDateTime(m_dateTime);
    item->setDuration(m_duration);
    item->setStartTime(m_startTime);
    // Copies into the option the item already has; handing over the pointer would tie the item to
    // the template's own object.
    item->repeatingOption()->copyFrom(m_repeatingOption);
    return item;
}
