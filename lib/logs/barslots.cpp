#include "logs/barslots.h"

#include <QtMath>

#include <cmath>

namespace {
constexpr int minute = 60;
constexpr int hour = 3600;
constexpr int day = 86400;
}

BarSlots::BarSlots(QObject *parent)
    : QObject(parent)
{
    reset();
}

int BarSlots::interval() const
{
    return m_interval;
}

void BarSlots::setInterval(int interval)
{
    if (interval != minute && interval != hour && interval != day)
        return;
    if (m_interval == interval)
        return;
    m_interval = interval;
    emit slotsChanged();
    // Values of slots of another width mean nothing in these.
    reset();
}

QDateTime BarSlots::now() const
{
    return m_now;
}

void BarSlots::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    const QDateTime before = currentSlot();
    m_now = now;
    emit nowChanged();
    // The window moves only when a new slot begins.
    if (currentSlot() != before)
        emit slotsChanged();
}

int BarSlots::slotCount() const
{
    return m_interval == minute ? 20 : m_interval == hour ? 24 : 7;
}

QDateTime BarSlots::slotStart(const QDateTime &moment) const
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (m_interval == minute)
        return QDateTime(date, QTime(time.hour(), time.minute()), moment.timeSpec());
    if (m_interval == hour)
        return QDateTime(date, QTime(time.hour(), 0), moment.timeSpec());
    return QDateTime(date, QTime(0, 0), moment.timeSpec());
}

QDateTime BarSlots::slotAfter(const QDateTime &start, int count) const
{
    if (m_interval == day)
        return start.addDays(count);
    return start.addSecs(qint64(count) * m_interval);
}

QDateTime BarSlots::currentSlot() const
{
    return slotStart(m_now);
}

QDateTime BarSlots::windowStart() const
{
    return slotAfter(currentSlot(), -slotCount() + 1);
}

QDateTime BarSlots::windowEnd() const
{
    return slotAfter(currentSlot(), 1);
}

QStringList BarSlots::categories() const
{
    const QString format = m_interval == minute ? QStringLiteral("hh:mm")
                         : m_interval == hour ? QStringLiteral("hh") : QStringLiteral("dd.MM.");
    QStringList labels;
    const QDateTime first = windowStart();
    for (int i = 0; i < slotCount(); ++i)
        labels.append(slotAfter(first, i).toString(format));
    return labels;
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
    return niceTop(m_highest * 1.1);
}

int BarSlots::slotOf(double msecs) const
{
    const QDateTime start = windowStart();
    int index = -1;
    if (m_interval == day) {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(msecs), start.timeSpec());
        index = int(start.date().daysTo(moment.date()));
    } else {
        index = int(std::floor((msecs - double(start.toMSecsSinceEpoch())) / (m_interval * 1000.0)));
    }
    return index >= 0 && index < slotCount() ? index : -1;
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
    if (index < 0)
        return false;
    if (m_values.size() != slotCount())
        m_values = QList<double>(slotCount(), 0.0);
    m_values[index] = value;
    emit valuesChanged();
    reach(value);
    return true;
}

void BarSlots::reach(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number) && number > m_highest) {
        m_highest = number;
        emit highestChanged();
    }
}

double BarSlots::niceTop(double reach)
{
    if (!(reach > 0))
        return 1;
    const double raw = reach / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    static const double factors[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    for (double factor : factors) {
        if (factor * magnitude >= raw)
            return 4 * factor * magnitude;
    }
    return 40 * magnitude;
}
