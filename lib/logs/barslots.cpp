/*
 * Turns a period into a window of equal-width bars and keeps one value for each. A change of
 * either bound runs relay(), which picks the slot width, aligns the window to it and clears the
 * values when the layout differs. Moments given to place() are then mapped to a slot through the
 * same static slot arithmetic that built the window, and the highest value seen sets the top of
 * the value axis.
 */
#include "logs/barslots.h"

#include "core/timeticks.h"

#include <QtMath>

#include <cmath>

namespace {
constexpr int minute = 60;
constexpr int hour = 3600;
constexpr int day = 86400;
constexpr int axisTicks = 7;
}

BarSlots::BarSlots(QObject *parent)
    : QObject(parent)
    , m_periodStart(QDateTime::currentDateTime().addSecs(-24 * hour))
    , m_periodEnd(QDateTime::currentDateTime())
{
    relay();
    reset();
}

void BarSlots::setPeriodStart(const QDateTime &start)
{
    if (!start.isValid() || start == m_periodStart)
        return;
    m_periodStart = start;
    relay();
}

void BarSlots::setPeriodEnd(const QDateTime &end)
{
    if (!end.isValid() || end == m_periodEnd)
        return;
    m_periodEnd = end;
    relay();
}

QDateTime BarSlots::slotStart(const QDateTime &moment, int interval)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (interval == minute)
        return QDateTime(date, QTime(time.hour(), time.minute()), moment.timeSpec());
    if (interval == hour)
        return QDateTime(date, QTime(time.hour(), 0), moment.timeSpec());
    return QDateTime(date, QTime(0, 0), moment.timeSpec());
}

QDateTime BarSlots::slotAfter(const QDateTime &start, qint64 count, int interval)
{
    // Adding days keeps the local midnight across a clock change, where adding 86400 seconds would
    // land an hour off.
    if (interval == day)
        return start.addDays(count);
    return start.addSecs(count * interval);
}

qint64 BarSlots::slotsBetween(const QDateTime &from, const QDateTime &to, int interval)
{
    // Counted by date, since dividing a 23 hour day by 86400 seconds would give 0.
    if (interval == day)
        return from.date().daysTo(to.date());
    return from.msecsTo(to) / (qint64(interval) * 1000);
}

QDateTime BarSlots::windowEnd(int interval) const
{
    const QDateTime start = slotStart(m_periodStart, interval);
    // The end is exclusive, hence the step back by 1 ms: with hour slots, a period ending at 11:00
    // closes its window at 11:00, not 12:00.
    const QDateTime end = slotAfter(slotStart(m_periodEnd.addMSecs(-1), interval), 1, interval);
    // A period that does not end after it begins (for a moment, while its
    // bounds are set one after the other) still has one slot.
    return end > start ? end : slotAfter(start, 1, interval);
}

void BarSlots::relay()
{
    int interval = day;
    // Finest width first. 10:00 to 11:00 makes 60 minute slots and fits; 10:00:30 to 11:00:30
    // touches 61, so it becomes 2 hour slots.
    for (int width : {minute, hour}) {
        if (slotsBetween(slotStart(m_periodStart, width), windowEnd(width), width) <= maxSlots) {
            interval = width;
            break;
        }
    }
    const QDateTime start = slotStart(m_periodStart, interval);
    const QDateTime end = windowEnd(interval);
    // A bound that moves within its slot leaves the window as it was, so the values already placed
    // survive.
    if (interval == m_interval && start == m_windowStart && end == m_windowEnd)
        return;
    m_interval = interval;
    m_windowStart = start;
    m_windowEnd = end;
    emit slotsChanged();
    // Values of other slots mean nothing in these.
    reset();
}

NewLogsModel::SampleRate BarSlots::sampleRate() const
{
    return m_interval == minute ? NewLogsModel::SampleRate1Min
         : m_interval == hour   ? NewLogsModel::SampleRate1Hour
                                : NewLogsModel::SampleRate1Day;
}

int BarSlots::slotCount() const
{
    return int(slotsBetween(m_windowStart, m_windowEnd, m_interval));
}

QDateTime BarSlots::slotStart(const QDateTime &moment) const
{
    return slotStart(moment, m_interval);
}

QDateTime BarSlots::slotAfter(const QDateTime &start, int count) const
{
    return slotAfter(start, count, m_interval);
}

QDateTime BarSlots::windowStart() const
{
    return m_windowStart;
}

QDateTime BarSlots::windowEnd() const
{
    return m_windowEnd;
}

QStringList BarSlots::categories() const
{
    // With the offset: an hour that the clock passes twice is two slots.
    QStringList names;
    for (int i = 0; i < slotCount(); ++i)
        names.append(slotAfter(m_windowStart, i).toString(Qt::ISODate));
    return names;
}

QVariantList BarSlots::ticks() const
{
    // A bar takes an equal share of the axis whatever its slot's length, so
    // a tick lies at its slot's place rather than at its share of the time.
    QVariantList result;
    const double count = slotCount();
    for (const TimeTick &tick : roundTimeTicks(m_windowStart, m_windowEnd, axisTicks)) {
        const QDateTime start = slotStart(tick.moment);
        const QDateTime next = slotAfter(start, 1);
        // Divides by the slot's real length, so noon on a day with a clock change still falls
        // inside its own bar.
        const double into = double(start.msecsTo(tick.moment)) / double(start.msecsTo(next));
        const double place = double(slotsBetween(m_windowStart, start, m_interval)) + into;
        // With four hour slots from 10:00, a tick at 11:30 has place 1.5 and fraction 0.375.
        result.append(QVariantMap{{QStringLiteral("fraction"), place / count},
                                  {QStringLiteral("label"), tick.label}});
    }
    return result;
}

QVariantList BarSlots::values() const
{
    QVariantList result;
    for (double value : m_values)
        result.append(value);
    return result;
}

double BarSlots::highest() const
{
    return m_highest;
}

double BarSlots::axisTop() const
{
    // A highest value of 100 asks for about 110; a quarter of that is 27.5, which rounds up to
    // steps of 30 and a top of 120.
    return niceTop(m_highest * 1.1);
}

int BarSlots::slotOf(double msecs) const
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(msecs), m_windowStart.timeSpec());
    if (moment < m_windowStart || moment >= m_windowEnd)
        return -1;
    return int(slotsBetween(m_windowStart, slotStart(moment), m_interval));
}

void BarSlots::reset()
{
    m_values = QList<double>(slotCount(), 0.0);
    m_highest = 0;
    emit valuesChanged();
    emit highestChanged();
}

bool BarSlots::place(double msecs, double value)
{
    const int index = slotOf(msecs);
    // relay() announces the new window before reset() resizes the values, so a listener that
    // places a value in between can get an index past the old list.
    if (index < 0 || index >= m_values.size())
        return false;
    // A second value for the same slot replaces the first, but the highest value does not come
    // down with it.
    m_values[index] = value;
    emit valuesChanged();
    reach(value);
    return true;
}

void BarSlots::reach(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Values that are no number, NaN or infinite leave the axis alone.
    if (ok && std::isfinite(number) && number > m_highest) {
        m_highest = number;
        emit highestChanged();
    }
}

double BarSlots::niceTop(double reach)
{
    // Written as a negation so that NaN also ends here, before the logarithm.
    if (!(reach > 0))
        return 1;
    const double raw = reach / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    static const double factors[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    for (double factor : factors) {
        if (factor * magnitude >= raw)
            return 4 * factor * magnitude;
    }
    // Reached only if rounding in the logarithm or power leaves ten times the magnitude just below
    // the raw step.
    return 40 * magnitude;
}
