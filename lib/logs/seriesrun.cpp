/*
 * Keeps one stretch of points inside a chart series that others may also write to, by remembering
 * where it starts and how many points it has. Reads clamp both numbers to what the series still
 * holds, while insertions and removals first store the clamped numbers through fit() and then
 * translate run positions into series positions.
 */
#include "logs/seriesrun.h"

#include <QXYSeries>

QXYSeries *SeriesRun::series() const
{
    return m_series;
}

void SeriesRun::setSeries(QXYSeries *series)
{
    m_series = series;
    m_start = series ? series->count() : 0;
    m_count = 0;
}

int SeriesRun::count() const
{
    return fittedCount();
}

bool SeriesRun::isEmpty() const
{
    return count() == 0;
}

QPointF SeriesRun::at(int index) const
{
    return index >= 0 && index < fittedCount() ? m_series->at(fittedStart() + index) : QPointF();
}

void SeriesRun::append(const QPointF &point)
{
    insert(count(), point);
}

void SeriesRun::insert(int index, const QPointF &point)
{
    fit();
    if (!m_series)
        return;
    // The series refuses points that are no numbers.
    const int before = m_series->count();
    // An index past the run's end lands right behind its last point, ahead of whatever follows in
    // the series.
    m_series->insert(m_start + qBound(0, index, m_count), point);
    if (m_series->count() > before)
        ++m_count;
}

void SeriesRun::removeFirst(int count)
{
    fit();
    count = qMin(count, m_count);
    if (count <= 0)
        return;
    m_series->removePoints(m_start, count);
    m_count -= count;
}

void SeriesRun::removeLast()
{
    fit();
    if (m_count == 0)
        return;
    m_series->remove(m_start + m_count - 1);
    --m_count;
}

void SeriesRun::clear()
{
    removeFirst(count());
}

int SeriesRun::fittedStart() const
{
    return m_series ? qMin(m_start, m_series->count()) : 0;
}

int SeriesRun::fittedCount() const
{
    // With start 10 and count 5, a series cut to 12 points leaves a count of 2; cut to 8, it
    // leaves start 8 and count 0.
    return m_series ? qMin(m_count, m_series->count() - fittedStart()) : 0;
}

void SeriesRun::fit()
{
    const int start = fittedStart();
    m_count = fittedCount();
    m_start = start;
}
