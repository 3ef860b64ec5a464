#ifndef BOOLSERIESADAPTER_H
#define BOOLSERIESADAPTER_H

#include "logs/batchedseriespoints.h"
#include "logs/logseriesadapter.h"

#include <QDateTime>

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

// Draws the on and off history of a bool state from a LogsModel as a step
// curve of levels 1 and 0, newest first: from an end point one year ahead
// (at the newest level) down to a start point at the epoch, with a point
// just before each change so that the edges stand upright. Only entries
// announced after the adapter holds both a model and a series are drawn. A
// new model starts the curve over; one that is only let go of (none set, or
// destroyed) leaves it.
//
// The curve stops growing once it holds 2000 points. There an entry older
// than the oldest one drawn from the model (the model pages newest first),
// or the entry in force when the window opens, is left out and leaves the
// level before that oldest entry unknown: the curve then begins there, with
// no start point, and says so in unknownBefore. Any other entry, newer than
// the curve's (a live one) or late between kept ones, is still drawn, and
// the oldest part of the curve gives way, unknownBefore moving up with it,
// so that the curve keeps what the state does now. Entries before
// unknownBefore are left out.
//
// A model of a window past is walked back to the window's start, page by
// page, until the stop leaves an entry out; a page that does not come
// leaves the level before the oldest entry drawn from it unknown too.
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
    // The moment before which the curve draws no level, since the stop
    // left out what was in force there; invalid while it left out none of
    // that.
    Q_PROPERTY(QDateTime unknownBefore READ unknownBefore NOTIFY unknownBeforeChanged)
    // The same in words for the chart; empty while there is no such moment.
    Q_PROPERTY(QString unknownText READ unknownText NOTIFY unknownBeforeChanged)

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
    QDateTime unknownBefore() const;
    QString unknownText() const;

    // Where a point at that moment goes among the points, newest first:
    // after the end point, before the start point (or before the oldest
    // kept entry, for a moment not older than it).
    int findIndex(qint64 msecs) const;

signals:
    void xySeriesChanged();
    void invertedChanged();
    void openingModelChanged();
    void unknownBeforeChanged();

protected:
    void logsModelReplaced() override;
    void takeEntry(const LogEntry *entry) override;
    void pagingEnded() override;
    bool walksWindows() const override;
    bool takesOlderEntries() const override;
    void walkCutShort() override;

private:
    // The end point and the start point alone.
    void setUp();
    // fromWindow: whether the entry is the model's, not the opening one.
    void drawEntry(const LogEntry *entry, bool fromWindow);
    // Whether a point at that moment is an entry's, not an edge's.
    bool isDrawnMoment(qint64 msecs) const;
    // Drops the oldest points of a curve grown past the stop.
    void giveWay();
    // Drops the points and entries before that moment, which becomes
    // unknownBefore.
    void keepFrom(qint64 msecs);
    void setUnknownBefore(const QDateTime &moment);

    BatchedSeriesPoints m_points;
    bool m_inverted = false;
    QPointer<LogsModel> m_openingModel;
    // The moments of the entries kept, newest first as the points lie: the
    // points alone do not tell an entry from the edge point before it, and
    // a curve that gives way must end at an entry.
    QList<qint64> m_drawnMoments;
    // The oldest moment kept from the model; -1 before its first entry.
    qint64 m_oldestFromWindow = -1;
    QDateTime m_unknownBefore;
};

#endif // BOOLSERIESADAPTER_H
