/*
 * Keeps a template's point in time and stamps out independent time event items from it.
 */
#include "rules/timeeventitemtemplate.h"

#include "types/repeatingoption.h"
#include "types/timeeventitem.h"

TimeEventItemTemplate::TimeEventItemTemplate(const QDateTime &dateTime, const QTime &time,
                                             RepeatingOption *repeatingOption, bool editable, QObject *parent)
    : QObject(parent)
    , m_dateTime(dateTime)
    , m_time(time)
    , m_repeatingOption(repeatingOption ? repeatingOption : new RepeatingOption())
    , m_editable(editable)
{
    // Never null here, because a missing option was replaced by a default one above;
    // createTimeEventItem relies on that too.
    m_repeatingOption->setParent(this);
}

QDateTime TimeEventItemTemplate::dateTime() const
{
    return m_dateTime;
}

QTime TimeEventItemTemplate::time() const
{
    return m_time;
}

RepeatingOption *TimeEventItemTemplate::repeatingOption() const
{
    return m_repeatingOption;
}

bool TimeEventItemTemplate::editable() const
{
    return m_editable;
}

TimeEventItem *TimeEventItemTemplate::createTimeEventItem() const
{
    auto *item = new TimeEventItem();
    item->setDateTime(m_dateTime);
    item->setTime(m_time);
    // Copied into the item's own option, so editing the item leaves the template unchanged. The
    // editable flag isn't passed on.
    item->repeatingOption()->copyFrom(m_repeatingOption);
    return item;
}
