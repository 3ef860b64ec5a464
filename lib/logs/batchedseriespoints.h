#ifndef BATCHEDSERIESPOINTS_H
#define BATCHEDSERIESPOINTS_H

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QObject;
class QXYSeries;
QT_END_NAMESPACE

// The points of a chart series that one adapter alone writes, held here and
// written to the series whole, once per turn of the event loop. A shown
// series recomputes all of its points for every point changed, so writing
// point by point would cost as many recomputations as there are changes.
// A series whose whole write has become costly (a long history paged in)
// is written again only once a few times that cost have passed since, so
// that a walk over many pages does not redraw all it has for every page;
// its owner flushes the points once the walk has ended.
class BatchedSeriesPoints
{
public:
    // The writes are queued on the context, which owns this object.
    explicit BatchedSeriesPoints(QObject *context);
    ~BatchedSeriesPoints();
    BatchedSeriesPoints(const BatchedSeriesPoints &) = delete;
    BatchedSeriesPoints &operator=(const BatchedSeriesPoints &) = delete;

    QXYSeries *series() const;
    // The next write gives the series all the points held.
    void setSeries(QXYSeries *series);

    const QList<QPointF> &points() const { return m_points; }
    int count() const { return int(m_points.count()); }
    const QPointF &at(int index) const { return m_points.at(index); }

    void append(const QPointF &point);
    void insert(int index, const QPointF &point);
    void replace(int index, const QPointF &point);
    void remove(int index);
    void setPoints(const QList<QPointF> &points);
    // Keeps the first count points.
    void truncate(int count);

    // Writes the points held now, when a write is waiting.
    void flush();

    // The writes queued and not made yet, of every series: none once all
    // that changed is shown.
    static int writesWaiting();

private:
    void changed();
    void write();
    void setWriteQueued(bool queued);

    QObject *m_context;
    QPointer<QXYSeries> m_series;
    QList<QPointF> m_points;
    bool m_writeQueued = false;
    // Tells the queued write from those a flush has made needless.
    quint64 m_queuedWrite = 0;
    // What the last write took, in ms, and the time since it ended.
    qint64 m_lastWriteMs = 0;
    QElapsedTimer m_sinceLastWrite;
};

#endif // BATCHEDSERIESPOINTS_H
