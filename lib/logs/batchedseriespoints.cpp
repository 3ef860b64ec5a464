#include "logs/batchedseriespoints.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QXYSeries>

#include <algorithm>

namespace {

// Writes that take less are made at the next turn; after a costlier one the
// next waits until this many times its cost have passed, up to a second.
constexpr qint64 cheapWriteMs = 2;
constexpr qint64 pauseFactor = 16;
constexpr qint64 longestPauseMs = 1000;

// Series live in the interface's thread: only it counts.
int s_writesWaiting = 0;

} // namespace

BatchedSeriesPoints::BatchedSeriesPoints(QObject *context)
    : m_context(context)
{
}

// The queued write goes with the context that owns this object.
BatchedSeriesPoints::~BatchedSeriesPoints()
{
    setWriteQueued(false);
}

int BatchedSeriesPoints::writesWaiting()
{
    return s_writesWaiting;
}

void BatchedSeriesPoints::setWriteQueued(bool queued)
{
    if (queued != m_writeQueued)
        s_writesWaiting += queued ? 1 : -1;
    m_writeQueued = queued;
}

QXYSeries *BatchedSeriesPoints::series() const
{
    return m_series;
}

void BatchedSeriesPoints::setSeries(QXYSeries *series)
{
    m_series = series;
    m_lastWriteMs = 0;
    m_sinceLastWrite.invalidate();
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

void BatchedSeriesPoints::remove(int index)
{
    m_points.remove(index);
    changed();
}

void BatchedSeriesPoints::setPoints(const QList<QPointF> &points)
{
    m_points = points;
    changed();
}

void BatchedSeriesPoints::truncate(int count)
{
    m_points.resize(std::min<qsizetype>(count, m_points.count()));
    changed();
}

void BatchedSeriesPoints::changed()
{
    if (m_writeQueued || !m_series)
        return;
    setWriteQueued(true);
    // The pause counts from the end of the last write: a change long after
    // it is written at the next turn.
    qint64 pause = 0;
    if (m_lastWriteMs >= cheapWriteMs && m_sinceLastWrite.isValid())
        pause = std::max<qint64>(0, std::min(pauseFactor * m_lastWriteMs, longestPauseMs) - m_sinceLastWrite.elapsed());
    const quint64 queued = ++m_queuedWrite;
    QTimer::singleShot(int(pause), m_context, [this, queued]() {
        if (queued == m_queuedWrite)
            write();
    });
}

void BatchedSeriesPoints::flush()
{
    if (!m_writeQueued)
        return;
    ++m_queuedWrite;
    write();
}

void BatchedSeriesPoints::write()
{
    setWriteQueued(false);
    if (!m_series)
        return;
    QElapsedTimer clock;
    clock.start();
    m_series->replace(m_points);
    m_lastWriteMs = clock.elapsed();
    m_sinceLastWrite.start();
}
