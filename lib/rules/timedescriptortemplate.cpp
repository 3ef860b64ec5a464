/*
 * Creates both lists in the constructor as children of the descriptor, so the getters never return
 * null and the lists are deleted along with it.
 */
#include "rules/timedescriptortemplate.h"

#include "rules/calendaritemtemplates.h"
#include "rules/timeeventitemtemplates.h"

TimeDescriptorTemplate::TimeDescriptorTemplate(QObject *parent)
    : QObject(parent)
    , m_calendarItemTemplates(new CalendarItemTemplates(this))
    , m_timeEventItemTemplates(new TimeEventItemTemplates(this))
{
}

CalendarItemTemplates *TimeDescriptorTemplate::calendarItemTemplates() const
{
    return m_calendarItemTemplates;
}

TimeEventItemTemplates *TimeDescriptorTemplate::timeEventItemTemplates() const
{
    return m_timeEventItemTemplates;
}
