#ifndef BARSERIESADAPTER_H
#define BARSERIESADAPTER_H

#include "logs/logseriesadapter.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QAbstractBarSeries;
class QBarSet;
QT_END_NAMESPACE

// Draws the numeric entries of a LogsModel as bars: a grid of slots one
// minute, hour or day wide, laid over the model's time window (or, without
// one, over the entries themselves), each bar the mean of the entries whose
// timestamps fall in its slot, in a bar set of the adapter's own in the bar
// series. Slots start on whole minutes, hours or local days; a day slot is
// one calendar day, 23 or 25 hours long where the clock changes.
//
// Values are counted in the user's unit system, as the model converts them.
//
// Only entries announced after the adapter holds both a model and a series
// are counted. A new model, series or interval starts over: the adapter
// takes its bar set out of the series and begins an empty one.
//
// A model of a window past is walked back to the window's start, page by
// page. A page that does not come ends the walk: the bars before the oldest
// entry counted miss what was not fetched, a slot of none reading 0 as if
// measured, and unknownBefore says from when on they are whole.
class BarSeriesAdapter : public LogSeriesAdapter
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QAbstractBarSeries>)
    Q_PROPERTY(QAbstractBarSeries *barSeries READ barSeries WRITE setBarSeries NOTIFY barSeriesChanged)
    Q_PROPERTY(Interval interval READ interval WRITE setInterval NOTIFY intervalChanged)
    // The colour of the bars (and their borders).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The moment before which the bars miss entries that could not be
    // fetched: the oldest entry counted, or the window's end when none
    // was; invalid while nothing is missing.
    Q_PROPERTY(QDateTime unknownBefore READ unknownBefore NOTIFY unknownBeforeChanged)
    // The same in words for the chart; empty while nothing is missing.
    Q_PROPERTY(QString unknownText READ unknownText NOTIFY unknownBeforeChanged)

public:
    // The width of a slot in seconds.
    enum Interval {
        IntervalMinutes = 60,
        IntervalHours = 3600,
        IntervalDays = 86400
    };
    Q_ENUM(Interval)

    explicit BarSeriesAdapter(QObject *parent = nullptr);
    ~BarSeriesAdapter() override;

    QAbstractBarSeries *barSeries() const;
    void setBarSeries(QAbstractBarSeries *series);
    Interval interval() const;
    // An interval that is not one of Interval is refused.
    void setInterval(Interval interval);
    QColor color() const;
    void setColor(const QColor &color);
    QDateTime unknownBefore() const;
    QString unknownText() const;

    // Extends the grid over the span, each end taken to the start of its
    // slot; an invalid end stands for now.
    void ensureSlots(const QDateTime &from, const QDateTime &to);

    // The start of the slot that the moment falls in, in local time.
    QDateTime slotStart(const QDateTime &moment) const;
    // The slots laid out, oldest first.
    QList<QDateTime> slotStarts() const;

signals:
    void barSeriesChanged();
    void colorChanged();
    void intervalChanged();
    void unknownBeforeChanged();
    // A value counted into a bar, in the user's unit system: a value axis
    // reaches over it.
    void valueCounted(double value);

protected:
    void logsModelReplaced() override;
    void takeEntry(const LogEntry *entry) override;
    bool walksWindows() const override;
    bool takesOlderEntries() const override;
    void walkCutShort() override;

private:
    struct TimeSlot
    {
        QDateTime start;
        double sum = 0;
        int count = 0;

        double value() const { return count > 0 ? sum / count : 0; }
    };

    // Whole slots from one slot start to a later one.
    qint64 slotsBetween(const QDateTime &earlier, const QDateTime &later) const;
    QDateTime slotAfter(const QDateTime &start, qint64 count) const;
    void rebuild();
    void setUnknownBefore(const QDateTime &moment);

    QPointer<QAbstractBarSeries> m_barSeries;
    Interval m_interval = IntervalMinutes;
    // Oldest first and contiguous; bar k shows slot k.
    QList<TimeSlot> m_slots;
    QPointer<QBarSet> m_barSet;
    QColor m_color;
    // The series that holds the bar set, which may no longer be barSeries.
    QPointer<QAbstractBarSeries> m_barSetSeries;
    // The oldest moment counted into the bars; -1 before the first entry.
    qint64 m_oldestCounted = -1;
    QDateTime m_unknownBefore;
};

#endif // BARSERIESADAPTER_H
