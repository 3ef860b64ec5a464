/*
 * Stores a repeat mode with two day lists, and signals a field only when RuleFields::assign
 * reports a change. Copying runs through the same setters.
 */
#include "types/repeatingoption.h"

#include "types/rulefields.h"

RepeatingOption::RepeatingOption(QObject *parent)
    : QObject(parent)
{
}

RepeatingOption::RepeatingMode RepeatingOption::repeatingMode() const
{
    return m_repeatingMode;
}

void RepeatingOption::setRepeatingMode(RepeatingMode repeatingMode)
{
    if (RuleFields::assign(m_repeatingMode, repeatingMode))
        emit repeatingModeChanged();
}

QVariantList RepeatingOption::weekDays() const
{
    return m_weekDays;
}

void RepeatingOption::setWeekDays(const QVariantList &weekDays)
{
    if (RuleFields::assign(m_weekDays, weekDays))
        emit weekDaysChanged();
}

QVariantList RepeatingOption::monthDays() const
{
    return m_monthDays;
}

void RepeatingOption::setMonthDays(const QVariantList &monthDays)
{
    if (RuleFields::assign(m_monthDays, monthDays))
        emit monthDaysChanged();
}

// Needs a non-null other, as it is dereferenced unchecked. Each setter decides for itself whether
// to signal, so one copy can emit none to three signals.
void RepeatingOption::copyFrom(const RepeatingOption *other)
{
    setRepeatingMode(other->m_repeatingMode);
    setWeekDays(other->m_weekDays);
    setMonthDays(other->m_monthDays);
}

// Null compares unequal. The first differing field ends the comparison, so the fields after it are
// not looked at.
bool RepeatingOption::operator==(const RepeatingOption *other) const
{
    if (!other)
        return false;
    return RuleFields::equalOrLog(m_repeatingMode, other->m_repeatingMode)
            && RuleFields::equalOrLog(m_weekDays, other->m_weekDays)
            && RuleFields::equalOrLog(m_monthDays, other->m_monthDays);
}
