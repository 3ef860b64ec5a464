/*
 * Implements a value-like object for one time span of a rule. Setters emit their signal when the
 * assignment reports a change, and clone() and the comparison cover the same four parts, so a new
 * field belongs in both.
 */
#include "types/calendaritem.h"

#include "types/rulefields.h"

CalendarItem::CalendarItem(QObject *parent)
    : QObject(parent)
    , m_repeatingOption(new RepeatingOption(this))
{
}

int CalendarItem::duration() const
{
    return m_duration;
}

void CalendarItem::setDuration(int duration)
{
    if (RuleFields::assign(m_duration, duration))
        emit durationChanged();
}

QDateTime CalendarItem::dateTime() const
{
    return m_dateTime;
}

void CalendarItem::setDateTime(const QDateTime &dateTime)
{
    if (RuleFields::assign(m_dateTime, dateTime))
        emit dateTimeChanged();
}

QTime CalendarItem::startTime() const
{
    return m_startTime;
}

void CalendarItem::setStartTime(const QTime &startTime)
{
    if (RuleFields::assign(m_startTime, startTime))
        emit startTimeChanged();
}

RepeatingOption *CalendarItem::repeatingOption() const
{
    return m_repeatingOption;
}

CalendarItem *CalendarItem::clone() const
{
    // The copy has no parent, so the caller must take ownership of it.
    auto *copy = new CalendarItem();
    copy->setDateTime(m_dateTime);
    copy->setDuration(m_duration);
    copy->setStartTime(m_startTime);
    // Values are copied into the copy's own option; sharing the pointer would tie both items
    // together.
    copy->m_repeatingOption->copyFrom(m_repeatingOption);
    return copy;
}

bool CalendarItem::operator==(CalendarItem *other) const
{
    if (!other)
        return false;
    // Evaluation stops at the first part that differs.
    return RuleFields::equalOrLog(m_dateTime, other->m_dateTime)
            && RuleFields::equalOrLog(m_startTime, other->m_startTime)
            && RuleFields::equalOrLog(m_duration, other->m_duration)
            && *m_repeatingOption == other->m_repeatingOption;
}
