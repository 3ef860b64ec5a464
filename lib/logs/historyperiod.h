#ifndef HISTORYPERIOD_H
#define HISTORYPERIOD_H

#include "logs/newlogsmodel.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

// The stretch of time a thing's history shows: the last 6 hours, 24 hours or
// 7 days, or a range the person chose, paged back and forth by its own
// length. Paging forward stops at now; a period that ends now follows the
// clock (refresh()).
//
// Hours are lengths of time, days are days of the local calendar: "7 days"
// and a chosen range from one time of day to the same time days later keep
// their times of day across a change of the clocks (a week then has 167 or
// 169 hours), while "24 hours" is always 24 of them.
class HistoryPeriod : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Span span READ span WRITE setSpan NOTIFY periodChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY periodChanged)
    Q_PROPERTY(QDateTime start READ start NOTIFY periodChanged)
    Q_PROPERTY(QDateTime end READ end NOTIFY periodChanged)
    Q_PROPERTY(bool atPresent READ atPresent NOTIFY periodChanged)
    Q_PROPERTY(NewLogsModel::SampleRate sampleRate READ sampleRate NOTIFY periodChanged)
    Q_PROPERTY(QString timeFormat READ timeFormat NOTIFY periodChanged)
    Q_PROPERTY(QString text READ text NOTIFY periodChanged)
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY periodChanged)

public:
    enum Span {
        SpanSixHours,
        SpanDay,
        SpanWeek,
        SpanChosen
    };
    Q_ENUM(Span)

    explicit HistoryPeriod(QObject *parent = nullptr);

    Span span() const { return m_span; }
    // One of the fixed spans, ending now. SpanChosen is set by choose().
    void setSpan(Span span);
    QDateTime now() const { return m_now; }
    // The clock the period follows; refresh() sets the current time.
    void setNow(const QDateTime &now);

    QDateTime start() const;
    QDateTime end() const { return m_end; }
    bool atPresent() const { return m_atPresent; }
    // A sample rate of the newer log that gives a chart a few hundred points.
    NewLogsModel::SampleRate sampleRate() const;
    // The time axis labels: times of day up to two days, dates beyond.
    QString timeFormat() const;
    // The period in words, its dates and times in the locale's short forms.
    QString text() const;

    // The period's ticks for a time axis: maps of "fraction" (0 at the
    // start, 1 at the end) and "label".
    QVariantList ticks() const;

    // The range from..to; one that reaches past now ends now. Refused
    // (false, the period unchanged) when it does not end after it begins or
    // begins after now.
    Q_INVOKABLE bool choose(const QDateTime &from, const QDateTime &to);
    // The period before, of the same length.
    Q_INVOKABLE void back();
    // The period after, or the one ending now where that would reach past
    // now.
    Q_INVOKABLE void forward();

public slots:
    void refresh();

signals:
    void periodChanged();

private:
    QDateTime shifted(const QDateTime &moment, int direction) const;

    Span m_span = SpanDay;
    QDateTime m_now;
    QDateTime m_end;
    bool m_atPresent = true;
    // The length: whole calendar days, or else milliseconds.
    int m_days = 0;
    qint64 m_msecs = 24 * 3600 * 1000;
};

#endif // HISTORYPERIOD_H
