#ifndef XYSERIESADAPTER_H
#define XYSERIESADAPTER_H

#include "logs/batchedseriespoints.h"
#include "logs/logseriesadapter.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

// Draws the numeric entries of a LogsModel as a line sampled at a fixed
// rate: a grid of samples one width apart, newest first, each taking the
// entries of the width up to its moment. A sample's point is the mean of its
// entries together with the value in force when it began (the last entry of
// an earlier sample, carried on), plus the base series' point at the same
// index when it is stacked on one, negated when inverted. minValue and
// maxValue start at 0 and only move outwards.
//
// Only entries announced after the adapter holds both a model and a series
// are drawn. The grid grows at both ends, up to a maximum number of samples;
// an entry that would need more is dropped with a warning.
class XYSeriesAdapter : public LogSeriesAdapter
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QXYSeries>)
    Q_PROPERTY(QXYSeries *xySeries READ xySeries WRITE setXySeries NOTIFY xySeriesChanged)
    Q_PROPERTY(QXYSeries *baseSeries READ baseSeries WRITE setBaseSeries NOTIFY baseSeriesChanged)
    Q_PROPERTY(SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(bool smooth READ smooth WRITE setSmooth NOTIFY smoothChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY maxValueChanged)
    Q_PROPERTY(double minValue READ minValue NOTIFY minValueChanged)

public:
    // The width of a sample in seconds; not NewLogsModel's rates, which
    // count minutes.
    enum SampleRate {
        SampleRateSecond = 1,
        SampleRateMinute = 60,
        SampleRate10Minutes = 600,
        SampleRateHour = 3600,
        SampleRateDays = 86400
    };
    Q_ENUM(SampleRate)

    static constexpr int defaultMaxSamples = 200000;

    explicit XYSeriesAdapter(QObject *parent = nullptr);
    ~XYSeriesAdapter() override;

    QXYSeries *xySeries() const;
    // Lays out the samples from now to two minutes ahead.
    void setXySeries(QXYSeries *series);
    QXYSeries *baseSeries() const;
    // Samples drawn already take the new base when it changes its points.
    void setBaseSeries(QXYSeries *series);
    SampleRate sampleRate() const;
    // A rate that is not one of SampleRate is refused. Samples laid out
    // keep their moments.
    void setSampleRate(SampleRate sampleRate);
    // Stored only: it changes nothing of what is drawn.
    bool smooth() const;
    void setSmooth(bool smooth);
    // Points drawn already keep their values.
    bool inverted() const;
    void setInverted(bool inverted);
    double maxValue() const;
    double minValue() const;

    // Extends the grid so that it covers the span; nothing without a
    // series.
    Q_INVOKABLE void ensureSamples(const QDateTime &from, const QDateTime &to);

    // The most samples the grid holds; the tests lower it.
    int maxSamples() const;
    void setMaxSamples(int maxSamples);
    int sampleCount() const;

signals:
    void xySeriesChanged();
    void baseSeriesChanged();
    void sampleRateChanged();
    void smoothChanged();
    void invertedChanged();
    void maxValueChanged();
    void minValueChanged();

protected:
    void takeEntry(const LogEntry *entry) override;
    void pagingEnded() override;

private:
    // What the adapter keeps of an entry: its values, and an identity of
    // its own to tell carried entries apart (0 for none).
    struct HeldEntry
    {
        qint64 msecs = 0;
        double value = 0;
        quint64 identity = 0;
    };

    struct Sample
    {
        qint64 moment = 0;
        // The last one is the sample's newest.
        QList<HeldEntry> entries;
        HeldEntry carried;
    };

    qint64 width() const;
    // ensureSamples() in milliseconds since the epoch.
    void coverSpan(qint64 fromMsecs, qint64 toMsecs);
    double valueOf(int index) const;
    // Recomputes the sample's point; returns its value.
    double redraw(int index);
    void widenBounds(double value);
    void baseChanged(int index);
    void baseReplaced();

    BatchedSeriesPoints m_points;
    QPointer<QXYSeries> m_baseSeries;
    SampleRate m_sampleRate = SampleRateSecond;
    bool m_smooth = true;
    bool m_inverted = false;
    double m_maxValue = 0;
    double m_minValue = 0;
    int m_maxSamples = defaultMaxSamples;
    // Newest first.
    QList<Sample> m_samples;
    quint64 m_lastIdentity = 0;
};

#endif // XYSERIESADAPTER_H
