/*
 * Works out round axis ticks for a value range and tells bindings when they change. Each setter
 * stores its input and announces it, then the range setters call update(), which runs compute() on
 * the stored range and tick limit. A new result is kept in m_ticks, where the getters and
 * labelFormat() read it. The unit has no part in the ticks, only in their labels.
 */
#include "energy/niceticks.h"

#include <QtMath>

#include <cmath>

NiceTicks::NiceTicks(QObject *parent)
    : QObject(parent)
{
    // The default range 0 to 1 with six ticks gives a step of 0.2, which differs from the defaults
    // of Ticks, so the ticks are computed before anyone reads them.
    update();
}

NiceTicks::Ticks NiceTicks::compute(double minimum, double maximum, int maxTickCount)
{
    // An infinite or NaN bound would carry through the logarithms below, so the range falls back
    // to 0 to 1.
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        minimum = 0;
        maximum = 1;
    }
    if (maximum < minimum)
        std::swap(minimum, maximum);
    // A flat line still gets an axis around it.
    if (maximum - minimum < 1e-9) {
        // The range grows away from zero by the value's own size, at least 1: 5 becomes 5 to 10, 0
        // becomes 0 to 1, and -3 becomes -6 to -3.
        const double around = qMax(qAbs(minimum), 1.0);
        if (minimum >= 0)
            maximum = minimum + around;
        else
            minimum = maximum - around;
    }
    const int intervals = qMax(1, maxTickCount - 1);
    const double rough = (maximum - minimum) / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    Ticks ticks;
    // The first step that needs few enough ticks wins. For 0 to 3.2 with six ticks, rough is 0.64
    // and magnitude 0.1: steps 0.1, 0.2 and 0.5 need 33, 17 and 8 ticks, step 1 needs 5 and ends
    // the axis at 4.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * magnitude;
        // The small slack keeps a value that is a whole step (up to rounding
        // of the double) on its tick instead of adding one more.
        const double low = std::floor(minimum / step + 1e-9) * step;
        const double high = std::ceil(maximum / step - 1e-9) * step;
        const int count = int(std::lround((high - low) / step)) + 1;
        // The last factor is taken whatever its count, so the loop cannot end without a step.
        if (count <= intervals + 1 || factor == 10.0) {
            ticks.minimum = low;
            ticks.maximum = high;
            ticks.step = step;
            ticks.count = count;
            break;
        }
    }
    // A step of 0.5 has a logarithm of about -0.3, floored to -1, so one decimal; steps of 1 and
    // more need none.
    ticks.decimals = qMax(0, int(-std::floor(std::log10(ticks.step) + 1e-9)));
    // No "-0" at the bottom of a range that starts at zero.
    if (ticks.minimum == 0)
        ticks.minimum = 0;
    return ticks;
}

QString NiceTicks::labelFormatFor(int decimals, const QString &unit)
{
    QString format = QStringLiteral("%.%1f").arg(decimals);
    // A percent sign in the unit is doubled, as printf would otherwise read it as the start of a
    // conversion.
    if (!unit.isEmpty())
        format += QLatin1Char(' ') + QString(unit).replace(QLatin1Char('%'), QStringLiteral("%%"));
    return format;
}

void NiceTicks::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit rangeChanged();
    update();
}

void NiceTicks::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit rangeChanged();
    update();
}

void NiceTicks::setMaxTickCount(int count)
{
    if (m_maxTickCount == count)
        return;
    m_maxTickCount = count;
    emit rangeChanged();
    update();
}

void NiceTicks::setUnit(const QString &unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    emit rangeChanged();
    // labelFormat notifies through ticksChanged, and update() would find the ticks unchanged and
    // stay silent.
    emit ticksChanged();
}

QString NiceTicks::labelFormat() const
{
    return labelFormatFor(m_ticks.decimals, m_unit);
}

void NiceTicks::update()
{
    const Ticks ticks = compute(m_minimum, m_maximum, m_maxTickCount);
    // The decimals follow from the step, so they need no comparison of their own.
    if (ticks.minimum == m_ticks.minimum && ticks.maximum == m_ticks.maximum && ticks.count == m_ticks.count
        && ticks.step == m_ticks.step)
        return;
    m_ticks = ticks;
    emit ticksChanged();
}
