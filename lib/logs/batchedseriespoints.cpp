#include "logs/batchedseriespoints.h"

#include <QMetaObject>
#include <QXYSeries>

BatchedSeriesPoints::BatchedSeriesPoints(QObject *context)
    : m_context(context)
{
}

QXYSeries *BatchedSeriesPoints::series() const
{
    return m_series;
}

void BatchedSeriesPoints::setSeries(QXYSeries *series)
{
    m_series = series;
    changed();
}

void BatchedSeriesPoints::append(const QPointF &point)
{
    m_points.append(point);
    changed();
}

void BatchedSeriesPoints::insert(int index, const QPointF &point)
{
    m_points.insert(index, point);
    changed();
}

void BatchedSeriesPoints::replace(int index, const QPointF &point)
{
    m_points[index] = point;
    changed();
}

void BatchedSeriesPoints::setPoints(const QList<QPointF> &points)
{
    m_points = points;
    changed();
}

void BatchedSeriesPoints::changed()
{
    if (m_writeQueued || !m_series)
        return;
    m_writeQueued = true;
    QMetaObject::invokeMethod(m_context, [this]() { write(); }, Qt::QueuedConnection);
}

void BatchedSeriesPoints::write()
{
    m_writeQueued = false;
    if (m_series)
        m_series->replace(m_points);
}
