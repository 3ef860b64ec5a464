#ifndef BOOLSERIESADAPTER_H
#define BOOLSERIESADAPTER_H

#include "logs/batchedseriespoints.h"
#include "logs/logseriesadapter.h"

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

// Draws the on and off history of a bool state from a LogsModel as a step
// curve of levels 1 and 0, newest first: from an end point one year ahead
// (at the newest level) down to a start point at the epoch, with a point
// just before each change so that the edges stand upright. Only entries
// announced after the adapter holds both a model and a series are drawn, and
// only while the curve has fewer than 2000 points. A new model starts the
// curve over; one that is only let go of (none set, or destroyed) leaves it.
class BoolSeriesAdapter : public LogSeriesAdapter
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QXYSeries>)
    Q_PROPERTY(QXYSeries *xySeries READ xySeries WRITE setXySeries NOTIFY xySeriesChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)
    // A second model whose entries are drawn like the first one's: the
    // entry in force when the first one's time window opens (a page of the
    // newest entry before it), so that the curve enters the window at the
    // level the state had then. Setting it leaves the curve as it is.
    Q_PROPERTY(LogsModel *openingModel READ openingModel WRITE setOpeningModel NOTIFY openingModelChanged)

public:
    static constexpr int maxPoints = 2000;

    explicit BoolSeriesAdapter(QObject *parent = nullptr);
    ~BoolSeriesAdapter() override;

    QXYSeries *xySeries() const;
    // A series is set up anew: the end point and the start point only. A
    // null series is only stored.
    void setXySeries(QXYSeries *series);
    // Points drawn already keep their levels.
    bool inverted() const;
    void setInverted(bool inverted);
    LogsModel *openingModel() const;
    void setOpeningModel(LogsModel *model);

    // Where a point at that moment goes among the points, newest first:
    // after the end point, before the start point.
    int findIndex(qint64 msecs) const;

signals:
    void xySeriesChanged();
    void invertedChanged();
    void openingModelChanged();

protected:
    void logsModelReplaced() override;
    void takeEntry(const LogEntry *entry) override;
    void pagingEnded() override;

private:
    // The end point and the start point alone.
    void setUp();

    BatchedSeriesPoints m_points;
    bool m_inverted = false;
    QPointer<LogsModel> m_openingModel;
};

#endif // BOOLSERIESADAPTER_H
