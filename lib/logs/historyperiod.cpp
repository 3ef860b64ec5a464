/*
 * Keeps a stretch of time as an end and a length, the length being either whole days or
 * milliseconds, and works out the start, sample rate, label format, text and axis ticks from these
 * when asked. Picking a span, choosing a range, paging and the clock change the end or the length,
 * then emit one signal shared by all properties. While the period is at the present, its end is
 * the stored now, which after construction moves only through setNow().
 */
#include "logs/historyperiod.h"

#include "core/localetexts.h"
#include "core/timeticks.h"

#include <QLocale>

namespace {

constexpr qint64 hourMsecs = 3600 * 1000;
constexpr int axisTicks = 7;

} // namespace

HistoryPeriod::HistoryPeriod(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTime())
    , m_end(m_now)
{
}

// Ends at the stored now, not at a freshly read clock. Setting the span already in use is not a
// no-op: it brings a period that was paged back to the present again.
void HistoryPeriod::setSpan(Span span)
{
    switch (span) {
    case SpanSixHours:
        m_days = 0;
        m_msecs = 6 * hourMsecs;
        break;
    case SpanDay:
        m_days = 0;
        m_msecs = 24 * hourMsecs;
        break;
    case SpanWeek:
        m_days = 7;
        m_msecs = 0;
        break;
    case SpanChosen:
        // A chosen range comes with its bounds, through choose().
        return;
    }
    m_span = span;
    m_end = m_now;
    m_atPresent = true;
    emit periodChanged();
}

void HistoryPeriod::setNow(const QDateTime &now)
{
    if (!now.isValid() || now == m_now)
        return;
    m_now = now;
    // A period paged back stays where it is while the clock runs on. Only a clock set back to
    // before its end pulls it along, so that the end does not lie after now.
    if (m_atPresent || m_end > m_now)
        m_end = m_now;
    emit periodChanged();
}

void HistoryPeriod::refresh()
{
    setNow(QDateTime::currentDateTime());
}

QDateTime HistoryPeriod::start() const
{
    return shifted(m_end, -1);
}

QDateTime HistoryPeriod::shifted(const QDateTime &moment, int direction) const
{
    // Exactly one of the two lengths is above 0, and the days win. Seven days back from 3 May
    // 10:00 is 26 April 10:00.
    if (m_days > 0)
        return moment.addDays(qint64(direction) * m_days);
    return moment.addMSecs(direction * m_msecs);
}

bool HistoryPeriod::choose(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid() || from >= to || from >= m_now)
        return false;
    const QDateTime end = qMin(to, m_now);
    // From a time of day to the same time days later: whole days, which the
    // paging keeps.
    const QDateTime localFrom = from.toLocalTime();
    const QDateTime localEnd = end.toLocalTime();
    if (localFrom.time() == localEnd.time() && localFrom.date() != localEnd.date()) {
        // The end already cut to now is compared, not the one passed in. Monday 08:00 to Thursday
        // 08:00 gives 3 days; Monday 08:00 to Thursday 09:00 is kept as 73 hours in milliseconds.
        m_days = int(localFrom.date().daysTo(localEnd.date()));
        m_msecs = 0;
    } else {
        m_days = 0;
        m_msecs = from.msecsTo(end);
    }
    m_span = SpanChosen;
    m_end = end;
    m_atPresent = end == m_now;
    emit periodChanged();
    return true;
}

void HistoryPeriod::back()
{
    m_end = shifted(m_end, -1);
    m_atPresent = false;
    emit periodChanged();
}

void HistoryPeriod::forward()
{
    if (m_atPresent)
        return;
    const QDateTime next = shifted(m_end, 1);
    // Reaching now makes the period follow the clock again. It keeps its length, so the last step
    // may be shorter than a page: 24 hours that ended 5 hours ago move on by only 5 hours.
    m_atPresent = next >= m_now;
    m_end = m_atPresent ? m_now : next;
    emit periodChanged();
}

NewLogsModel::SampleRate HistoryPeriod::sampleRate() const
{
    // The division drops the part hour, so 8 hours 59 minutes still count as 8. Six hours by the
    // minute make about 360 points; a week of up to 169 hours stays hourly.
    const qint64 hours = start().msecsTo(m_end) / hourMsecs;
    if (hours <= 8)
        return NewLogsModel::SampleRate1Min;
    if (hours <= 2 * 24)
        return NewLogsModel::SampleRate15Mins;
    if (hours <= 8 * 24)
        return NewLogsModel::SampleRate1Hour;
    if (hours <= 40 * 24)
        return NewLogsModel::SampleRate3Hours;
    return NewLogsModel::SampleRate1Day;
}

QString HistoryPeriod::timeFormat() const
{
    return start().msecsTo(m_end) > 2 * 24 * hourMsecs ? dayMonthFormat() : shortTimeFormat();
}

QString HistoryPeriod::text() const
{
    const QLocale locale;
    const QDateTime from = start().toLocalTime();
    const QDateTime to = m_end.toLocalTime();
    // To the minute: the periods are chosen so.
    const QString fromTime = shortTimeText(from.time());
    const QString toTime = shortTimeText(to.time());
    if (from.date() == to.date())
        return tr("%1, %2 – %3").arg(locale.toString(from.date(), QLocale::ShortFormat), fromTime, toTime);
    return tr("%1, %2 – %3, %4")
            .arg(locale.toString(from.date(), QLocale::ShortFormat), fromTime,
                 locale.toString(to.date(), QLocale::ShortFormat), toTime);
}

QVariantList HistoryPeriod::ticks() const
{
    return timeAxisTicks(start(), m_end, axisTicks);
}
