/*
 * Holds the two time fields of a rule's trigger and its repeating option, and signals a time when
 * the assign helper reports a change.
 */
#include "types/timeeventitem.h"

#include "types/rulefields.h"

TimeEventItem::TimeEventItem(QObject *parent)
    : QObject(parent)
    , m_repeatingOption(new RepeatingOption(this))
{
}

QDateTime TimeEventItem::dateTime() const
{
    return m_dateTime;
}

void TimeEventItem::setDateTime(const QDateTime &dateTime)
{
    if (RuleFields::assign(m_dateTime, dateTime))
        emit dateTimeChanged();
}

QTime TimeEventItem::time() const
{
    return m_time;
}

void TimeEventItem::setTime(const QTime &time)
{
    if (RuleFields::assign(m_time, time))
        emit timeChanged();
}

RepeatingOption *TimeEventItem::repeatingOption() const
{
    return m_repeatingOption;
}

// The copy has no parent, so the caller must take ownership. Its repeating option is filled from
// this one's, not shared, so the two items can be edited apart.
TimeEventItem *TimeEventItem::clone() const
{
    auto *copy = new TimeEventItem();
    copy->setDateTime(m_dateTime);
    copy->setTime(m_time);
    copy->m_repeatingOption->copyFrom(m_repeatingOption);
    return copy;
}

bool TimeEventItem::operator==(TimeEventItem *other) const
{
    if (!other)
        return false;
    // The chain stops at the first difference, so later fields are then not compared.
    return RuleFields::equalOrLog(m_time, other->m_time)
            && RuleFields::equalOrLog(m_dateTime, other->m_dateTime)
            && *m_repeatingOption == other->m_repeatingOption;
}
