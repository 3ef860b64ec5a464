#ifndef ENERGYSTATISTICS_H
#define ENERGYSTATISTICS_H

#include "energy/energylogs.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

// The window of the household's energy history that the person looks at (a
// day, week, month or year, moved back by whole spans, or a chosen period,
// moved back and forth by its length) and the energy of each period in it,
// as bars. A span's window ends at the next whole sample from now and
// reaches back one span; a chosen one runs over the whole samples that hold
// it, at a rate that fits its length. Spans and periods are plain lengths
// of time (a month 30 days, a year 365, as the history's samples are
// spaced), so a change of the clocks moves neither.
//
// The energy of a period is the difference of the running totals of its
// first and its last sample within it. A period the server has answered for
// with fewer than two samples in it has no value ("no data"), and one that
// is not answered for whole, because it failed or has not come yet, has
// none either ("not loaded"): neither is a measured zero. Each period's
// label is the local time (hh:mm) or date (dd.MM.) of its start.
class EnergyStatistics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Span span READ span WRITE setSpan NOTIFY spanChanged)
    // Windows back from the span's or chosen period's own; a chosen period
    // also goes forward up to the window that holds now (below 0).
    Q_PROPERTY(int offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(bool atPresent READ atPresent NOTIFY windowChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY windowChanged)
    Q_PROPERTY(EnergyLogs *logs READ logs WRITE setLogs NOTIFY logsChanged)
    Q_PROPERTY(EnergyLogs::SampleRate sampleRate READ sampleRate NOTIFY windowChanged)
    Q_PROPERTY(QDateTime windowStart READ windowStart NOTIFY windowChanged)
    Q_PROPERTY(QDateTime windowEnd READ windowEnd NOTIFY windowChanged)
    Q_PROPERTY(int periodHours READ periodHours NOTIFY windowChanged)
    Q_PROPERTY(QString windowText READ windowText NOTIFY windowChanged)
    // Round moments of the window for a time axis: maps of "fraction" (0 at
    // the start, 1 at the end) and "label".
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY windowChanged)
    Q_PROPERTY(QVariantList consumed READ consumed NOTIFY barsChanged)
    Q_PROPERTY(QVariantList produced READ produced NOTIFY barsChanged)
    Q_PROPERTY(QVariantList acquired READ acquired NOTIFY barsChanged)
    Q_PROPERTY(QVariantList returned READ returned NOTIFY barsChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY barsChanged)
    // For each period, why it has no value, in words; empty for one that
    // has. Its bars are drawn empty.
    Q_PROPERTY(QStringList notes READ notes NOTIFY barsChanged)
    Q_PROPERTY(double axisMaximum READ axisMaximum NOTIFY barsChanged)

public:
    enum Span {
        SpanDay,
        SpanWeek,
        SpanMonth,
        SpanYear,
        // Set by choose().
        SpanChosen
    };
    Q_ENUM(Span)

    // The energy of one period, in the unit of the totals.
    struct Period
    {
        enum State {
            Measured,
            // Answered, with fewer than two samples in it.
            NoData,
            // Not answered for whole.
            NotLoaded,
        };
        QDateTime start;
        State state = Measured;
        double consumed = 0;
        double produced = 0;
        double acquired = 0;
        double returned = 0;
    };

    explicit EnergyStatistics(QObject *parent = nullptr);

    static int spanDays(Span span);
    // The rate and the bars of a chosen period of that length.
    static EnergyLogs::SampleRate chosenSampleRate(qint64 seconds);
    static int chosenPeriodHours(qint64 seconds);
    static EnergyLogs::SampleRate spanSampleRate(Span span);
    static int spanPeriodHours(Span span);
    // The end of the window: the next whole sample at or after now, moved
    // back by offset spans.
    static QDateTime windowEndFor(Span span, int offset, const QDateTime &now);
    // The periods from start on, each periodLength seconds and the last cut
    // at end, with the energy of the entries (oldest first) within each.
    // Without answered spans, every period counts as answered.
    static QList<Period> periods(const QList<EnergyLogEntry *> &entries, const QDateTime &start,
                                 const QDateTime &end, qint64 periodSeconds,
                                 const SampleSpans *answered = nullptr);
    // Bars shorter than a day within a window of more than one day are
    // told apart by their date too.
    static QString periodLabel(const QDateTime &start, int periodHours, bool severalDays = false);
    // The window's first and last day in local dates, short: the window
    // ends on a whole sample, which for a year is the coming midnight, yet
    // its last day is today (never a day still to come).
    static QString windowTextFor(const QDateTime &start, const QDateTime &end, const QDateTime &now);
    // One sample of the balance in words, its time without seconds.
    Q_INVOKABLE static QString sampleText(const QDateTime &timestamp, double consumption, double production,
                                          double acquisition, double storage);

    Span span() const;
    // One of the fixed spans, ending now. SpanChosen is set by choose().
    void setSpan(Span span);
    // The range from..to, ending now where it reaches past now. Refused
    // (false, the window unchanged) when it does not end after it begins or
    // begins after now.
    Q_INVOKABLE bool choose(const QDateTime &from, const QDateTime &to);
    bool atPresent() const;
    int offset() const;
    void setOffset(int offset);
    QDateTime now() const;
    void setNow(const QDateTime &now);
    EnergyLogs *logs() const;
    void setLogs(EnergyLogs *logs);

    EnergyLogs::SampleRate sampleRate() const;
    QDateTime windowStart() const;
    QDateTime windowEnd() const;
    int periodHours() const;
    QString windowText() const;
    QVariantList ticks() const;

    QVariantList consumed() const;
    QVariantList produced() const;
    QVariantList acquired() const;
    QVariantList returned() const;
    QStringList labels() const;
    QStringList notes() const;
    // A little above the highest bar, so that it does not touch the top; 1
    // without any energy.
    double axisMaximum() const;

public slots:
    // The window ends from the current time on.
    void refresh();
    // Reads the bars from the logs again.
    void update();

signals:
    void spanChanged();
    void offsetChanged();
    void logsChanged();
    void windowChanged();
    void barsChanged();

private:
    void logsChangedRows();
    qint64 windowSeconds() const;
    // The smallest offset of a chosen period: its window that holds now.
    int firstOffset() const;

    Span m_span = SpanDay;
    int m_offset = 0;
    QDateTime m_now;
    QPointer<EnergyLogs> m_logs;
    // A chosen period: its window at offset 0, on whole samples.
    QDateTime m_chosenStart;
    QDateTime m_chosenEnd;
    QList<Period> m_periods;
};

#endif // ENERGYSTATISTICS_H
