/*
 * Creates the two item lists of a rule's time side as children of the descriptor, so they share
 * its lifetime, and compares descriptors list by list.
 */
#include "types/timedescriptor.h"

#include "types/rulefields.h"

TimeDescriptor::TimeDescriptor(QObject *parent)
    : QObject(parent)
    , m_timeEventItems(new TimeEventItems(this))
    , m_calendarItems(new CalendarItems(this))
{
}

TimeEventItems *TimeDescriptor::timeEventItems() const
{
    return m_timeEventItems;
}

CalendarItems *TimeDescriptor::calendarItems() const
{
    return m_calendarItems;
}

bool TimeDescriptor::operator==(TimeDescriptor *other) const
{
    if (!other)
        return false;
    // Calendar items are compared only when the time events match.
    return RuleFields::sameObjectOrLog(m_timeEventItems, other->m_timeEventItems)
            && RuleFields::sameObjectOrLog(m_calendarItems, other->m_calendarItems);
}
