/*
 * Collects finite numbers with their moments and, on each call of path(), scales them to the box
 * from their own extremes, joining them in the order they were added.
 */
#include "logs/sparkline.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

Sparkline::Sparkline(QObject *parent)
    : QObject(parent)
{
}

int Sparkline::count() const
{
    return int(m_points.size());
}

void Sparkline::add(double msecs, const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return;
    m_points.append(QPointF(msecs, number));
    emit changed();
}

void Sparkline::clear()
{
    if (m_points.isEmpty())
        return;
    m_points.clear();
    emit changed();
}

QVariantList Sparkline::path(double width, double height) const
{
    QVariantList result;
    if (m_points.size() < 2)
        return result;
    double minT = m_points.first().x(), maxT = minT, minV = m_points.first().y(), maxV = minV;
    for (const QPointF &point : m_points) {
        minT = std::min(minT, point.x());
        maxT = std::max(maxT, point.x());
        minV = std::min(minV, point.y());
        maxV = std::max(maxV, point.y());
    }
    // At least one millisecond, so that values at a single moment do not divide by zero.
    const double spanT = std::max(1.0, maxT - minT);
    const double spanV = maxV - minV > 0 ? maxV - minV : 1.0;
    for (const QPointF &point : m_points) {
        const double x = (point.x() - minT) / spanT * (width - 2) + 1;
        // Pixel rows count downwards, hence the subtraction: in a height of 22, the values 10, 15
        // and 20 come out at 21, 11 and 1.
        const double y = height - 1 - (point.y() - minV) / spanV * (height - 2);
        result.append(QPointF(x, y));
    }
    return result;
}
