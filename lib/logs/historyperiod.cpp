#include "logs/historyperiod.h"

#include "core/localetexts.h"

#include <QLocale>

namespace {

constexpr qint64 hourMsecs = 3600 * 1000;
constexpr int axisTicks = 7;

// Every moment within from..to that lies on a step of the local clock.
QList<QDateTime> wallClockSteps(const QDateTime &from, const QDateTime &to, int stepMinutes)
{
    QList<QDateTime> moments;
    const QDate last = to.toLocalTime().date();
    for (QDate day = from.toLocalTime().date(); day <= last; day = day.addDays(1)) {
        for (int minute = 0; minute < 24 * 60; minute += stepMinutes) {
            const QDateTime moment(day, QTime(minute / 60, minute % 60));
            // A time the clocks skip is moved on to one already counted.
            if (moment >= from && moment <= to && (moments.isEmpty() || moments.last() < moment))
                moments.append(moment);
        }
    }
    return moments;
}

QList<QDateTime> midnights(const QDateTime &from, const QDateTime &to, int stepDays, int stepMonths)
{
    QList<QDateTime> moments;
    const QDate last = to.toLocalTime().date();
    for (QDate day = from.toLocalTime().date(); day <= last; day = day.addDays(1)) {
        const bool onStep = stepMonths > 0 ? day.day() == 1 && (day.month() - 1) % stepMonths == 0
                                           : day.toJulianDay() % stepDays == 0;
        const QDateTime moment(day, QTime(0, 0));
        if (onStep && moment >= from && moment <= to)
            moments.append(moment);
    }
    return moments;
}

} // namespace

HistoryPeriod::HistoryPeriod(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTime())
    , m_end(m_now)
{
}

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
    m_atPresent = next >= m_now;
    m_end = m_atPresent ? m_now : next;
    emit periodChanged();
}

NewLogsModel::SampleRate HistoryPeriod::sampleRate() const
{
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

QList<HistoryPeriod::Tick> HistoryPeriod::ticksFor(const QDateTime &from, const QDateTime &to, int maxCount)
{
    QList<Tick> ticks;
    if (!from.isValid() || !to.isValid() || from >= to || maxCount < 1)
        return ticks;
    const qint64 length = from.msecsTo(to);
    const QLocale locale;
    const QString dateFormat = dayMonthFormat();
    const QString timeFormat = shortTimeFormat();
    // A step is taken when the period holds no more than maxCount of them.
    const QList<int> minuteSteps{15, 30, 60, 120, 180, 360, 720};
    for (int step : minuteSteps) {
        if (length / (qint64(step) * 60 * 1000) > maxCount)
            continue;
        for (const QDateTime &moment : wallClockSteps(from, to, step)) {
            const bool midnight = moment.time() == QTime(0, 0);
            ticks.append({moment, locale.toString(moment, midnight ? dateFormat : timeFormat)});
        }
        return ticks;
    }
    const QList<int> daySteps{1, 2, 7, 14};
    for (int step : daySteps) {
        if (length / (qint64(step) * 24 * hourMsecs) > maxCount)
            continue;
        for (const QDateTime &moment : midnights(from, to, step, 0))
            ticks.append({moment, locale.toString(moment, dateFormat)});
        return ticks;
    }
    const QList<int> monthSteps{1, 2, 3, 6, 12};
    for (int step : monthSteps) {
        if (length / (qint64(step) * 31 * 24 * hourMsecs) > maxCount && step != monthSteps.last())
            continue;
        for (const QDateTime &moment : midnights(from, to, 0, step))
            ticks.append({moment, locale.toString(moment.date(), QStringLiteral("MMM yyyy"))});
        return ticks;
    }
    return ticks;
}

QVariantList HistoryPeriod::ticks() const
{
    QVariantList result;
    const QDateTime from = start();
    const double length = double(from.msecsTo(m_end));
    for (const Tick &tick : ticksFor(from, m_end, axisTicks)) {
        result.append(QVariantMap{{QStringLiteral("fraction"), from.msecsTo(tick.moment) / length},
                                  {QStringLiteral("label"), tick.label}});
    }
    return result;
}
