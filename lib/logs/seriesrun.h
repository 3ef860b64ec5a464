#ifndef SERIESRUN_H
#define SERIESRUN_H

#include <QPointF>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

// The points that a model writes to a chart series it does not own: one run
// of them, beginning where the series ended when it was handed over, so that
// points the series had before stay as they were. Positions count within
// the run. Should someone else remove points of the run, it shrinks to what
// is left.
class SeriesRun
{
public:
    QXYSeries *series() const;
    // Starts an empty run at the end of the series; the points written to
    // the series before stay in it.
    void setSeries(QXYSeries *series);

    int count() const;
    bool isEmpty() const;
    QPointF at(int index) const;

    void append(const QPointF &point);
    void insert(int index, const QPointF &point);
    void removeFirst(int count);
    void removeLast();
    // Removes every point of the run from the series.
    void clear();

private:
    // The run as far as the series still holds it: points may have been
    // removed behind its back.
    int fittedStart() const;
    int fittedCount() const;
    void fit();

    QPointer<QXYSeries> m_series;
    int m_start = 0;
    int m_count = 0;
};

#endif // SERIESRUN_H
