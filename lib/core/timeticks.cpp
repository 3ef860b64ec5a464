/*
 * Finds round moments for a time axis. roundTimeTicks() tries steps of minutes, then days, then
 * months, from fine to coarse, and returns the labelled moments of the first step that fits the
 * period. The helpers walk local calendar days, so ticks stay on the wall clock when the clocks
 * change. timeAxisTicks() turns the moments into fractions of the period.
 */
#include "core/timeticks.h"

#include "core/localetexts.h"

#include <QLocale>

namespace {

// 64 bits wide because the products below outgrow 32 bits: twelve months of 31 days are
// 32,140,800,000 ms.
constexpr qint64 hourMsecs = 3600 * 1000;

// Every moment within from..to that lies on a step of the local clock.
QList<QDateTime> wallClockSteps(const QDateTime &from, const QDateTime &to, int stepMinutes)
{
    QList<QDateTime> moments;
    const QDate last = to.toLocalTime().date();
    for (QDate day = from.toLocalTime().date(); day <= last; day = day.addDays(1)) {
        // The count restarts at each midnight, so stepMinutes has to divide 1440 for even spacing
        // across days, as the steps in minuteSteps do.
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
        // Months count from January: a step of 3 gives January, April, July and October. Days
        // count by Julian day number, not from the start of the period, so ticks keep their dates
        // when the period moves. stepDays must not be 0 unless stepMonths is set.
        const bool onStep = stepMonths > 0 ? day.day() == 1 && (day.month() - 1) % stepMonths == 0
                                           : day.toJulianDay() % stepDays == 0;
        const QDateTime moment(day, QTime(0, 0));
        if (onStep && moment >= from && moment <= to)
            moments.append(moment);
    }
    return moments;
}

} // namespace

QList<TimeTick> roundTimeTicks(const QDateTime &from, const QDateTime &to, int maxCount)
{
    QList<TimeTick> ticks;
    if (!from.isValid() || !to.isValid() || from >= to || maxCount < 1)
        return ticks;
    const qint64 length = from.msecsTo(to);
    const QLocale locale;
    const QString dateFormat = dayMonthFormat();
    const QString timeFormat = shortTimeFormat();
    // A step is taken when the period holds no more than maxCount of them.
    const QList<int> minuteSteps{15, 30, 60, 120, 180, 360, 720};
    for (int step : minuteSteps) {
        // With maxCount 8, a 24-hour period holds 24 steps of 60 minutes and 12 of 120, both too
        // many, then 8 of 180, which is taken.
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
        // The last step is taken whatever its count, so the search ends with a step for long
        // periods too.
        if (length / (qint64(step) * 31 * 24 * hourMsecs) > maxCount && step != monthSteps.last())
            continue;
        for (const QDateTime &moment : midnights(from, to, 0, step))
            ticks.append({moment, locale.toString(moment.date(), QStringLiteral("MMM yyyy"))});
        return ticks;
    }
    return ticks;
}

QVariantList timeAxisTicks(const QDateTime &from, const QDateTime &to, int maxCount)
{
    QVariantList result;
    // An empty period gives length 0 but is never divided by, since roundTimeTicks() returns no
    // ticks for it.
    const double length = double(from.msecsTo(to));
    for (const TimeTick &tick : roundTimeTicks(from, to, maxCount)) {
        result.append(QVariantMap{{QStringLiteral("fraction"), from.msecsTo(tick.moment) / length},
                                  {QStringLiteral("label"), tick.label}});
    }
    return result;
}
