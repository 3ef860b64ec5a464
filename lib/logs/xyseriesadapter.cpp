/*
 * Turns log entries into points of a QXYSeries by sorting them into equally wide time samples and
 * drawing one averaged point per sample. takeEntry() grows the grid through coverSpan(), finds the
 * sample from its distance to the newest moment, and redraws it with the result of valueOf().
 * m_samples and m_points run in step, newest first, so one index serves both and an insertion into
 * one needs the same insertion into the other. Changes in the base series end in the same redraw.
 */
#include "logs/xyseriesadapter.h"

#include "logs/logentry.h"
#include "logs/logsloggingcategories.h"

#include <QMetaEnum>
#include <QXYSeries>

namespace {

const qint64 twoMinutes = 2 * 60 * 1000;

// An enum variable can hold an integer that has no enumerator, so the value is looked up in the
// Q_ENUM data: 60 has a key and passes, 30 has none and gives null.
bool isSampleRate(int value)
{
    return QMetaEnum::fromType<XYSeriesAdapter::SampleRate>().valueToKey(value) != nullptr;
}

} // namespace

XYSeriesAdapter::XYSeriesAdapter(QObject *parent)
    : LogSeriesAdapter(parent)
    , m_points(this)
{
}

XYSeriesAdapter::~XYSeriesAdapter() = default;

QXYSeries *XYSeriesAdapter::xySeries() const
{
    return m_points.series();
}

void XYSeriesAdapter::setXySeries(QXYSeries *series)
{
    if (m_points.series() == series)
        return;
    // A new series gets every point of the grid.
    m_points.setSeries(series);
    emit xySeriesChanged();
    const QDateTime now = QDateTime::currentDateTime();
    // With no grid yet and one sample per minute, this gives moments 30, 90 and 150 seconds from
    // now. An existing grid is only extended, and with a null series the call returns at once.
    ensureSamples(now, now.addMSecs(twoMinutes));
}

QXYSeries *XYSeriesAdapter::baseSeries() const
{
    return m_baseSeries;
}

void XYSeriesAdapter::setBaseSeries(QXYSeries *series)
{
    if (m_baseSeries == series)
        return;
    if (m_baseSeries)
        disconnect(m_baseSeries, nullptr, this, nullptr);
    m_baseSeries = series;
    emit baseSeriesChanged();
    if (!series)
        return;
    connect(series, &QXYSeries::pointAdded, this, &XYSeriesAdapter::baseChanged);
    connect(series, &QXYSeries::pointReplaced, this, &XYSeriesAdapter::baseChanged);
    // Another adapter writes its points in one batch.
    connect(series, &QXYSeries::pointsReplaced, this, &XYSeriesAdapter::baseReplaced);
}

XYSeriesAdapter::SampleRate XYSeriesAdapter::sampleRate() const
{
    return m_sampleRate;
}

void XYSeriesAdapter::setSampleRate(SampleRate sampleRate)
{
    // A rate of zero would make width() zero, which takeEntry() divides by and coverSpan() steps
    // by, so only enumerators get through.
    if (!isSampleRate(sampleRate)) {
        qCWarning(dcLogEngine()) << objectName() << "Refusing the sample rate" << int(sampleRate);
        return;
    }
    if (m_sampleRate == sampleRate)
        return;
    m_sampleRate = sampleRate;
    emit sampleRateChanged();
}

bool XYSeriesAdapter::smooth() const
{
    return m_smooth;
}

void XYSeriesAdapter::setSmooth(bool smooth)
{
    if (m_smooth == smooth)
        return;
    m_smooth = smooth;
    emit smoothChanged();
}

bool XYSeriesAdapter::inverted() const
{
    return m_inverted;
}

void XYSeriesAdapter::setInverted(bool inverted)
{
    if (m_inverted == inverted)
        return;
    m_inverted = inverted;
    emit invertedChanged();
}

double XYSeriesAdapter::maxValue() const
{
    return m_maxValue;
}

double XYSeriesAdapter::minValue() const
{
    return m_minValue;
}

int XYSeriesAdapter::maxSamples() const
{
    return m_maxSamples;
}

void XYSeriesAdapter::setMaxSamples(int maxSamples)
{
    // Below 1 there would be no room even for the sample coverSpan() starts with. Lowering the
    // limit removes no samples; it only stops further growth.
    m_maxSamples = qMax(1, maxSamples);
}

int XYSeriesAdapter::sampleCount() const
{
    return int(m_samples.count());
}

qint64 XYSeriesAdapter::width() const
{
    return qint64(m_sampleRate) * 1000;
}

void XYSeriesAdapter::ensureSamples(const QDateTime &from, const QDateTime &to)
{
    if (!m_points.series() || !from.isValid() || !to.isValid())
        return;
    coverSpan(from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch());
}

void XYSeriesAdapter::coverSpan(qint64 fromMsecs, qint64 toMsecs)
{
    if (m_samples.isEmpty()) {
        Sample first;
        first.moment = fromMsecs + qint64(m_sampleRate / 2) * 1000;
        m_samples.append(first);
        m_points.insert(0, QPointF(double(first.moment), 0));
    }
    while (toMsecs > m_samples.first().moment && sampleCount() < m_maxSamples) {
        const Sample &newest = m_samples.first();
        Sample sample;
        sample.moment = newest.moment + width();
        sample.carried = newest.entries.isEmpty() ? newest.carried : newest.entries.last();
        // A new sample starts at the height of the newest point so far and keeps it until a redraw
        // computes its own value. The carried entry is read before the prepend, which moves the
        // samples that newest refers to.
        const double y = m_points.at(0).y();
        m_samples.prepend(sample);
        m_points.insert(0, QPointF(double(sample.moment), y));
    }
    // A moment exactly one width before the oldest one belongs to a sample
    // of its own: a sample takes what lies up to and with its moment.
    while (fromMsecs <= m_samples.last().moment - width() && sampleCount() < m_maxSamples) {
        Sample sample;
        sample.moment = m_samples.last().moment - width();
        m_samples.append(sample);
        m_points.append(QPointF(double(sample.moment), 0));
    }
}

void XYSeriesAdapter::pagingEnded()
{
    // What the walk brought is shown now, without the pause of a costly
    // write.
    m_points.flush();
}

void XYSeriesAdapter::takeEntry(const LogEntry *entry)
{
    if (!m_points.series())
        return;
    const qint64 msecs = entry->msecsSinceEpoch();
    if (entry->hasValidTimestamp())
        coverSpan(msecs, msecs);
    // The sample takes what lies after one width before its moment, up to
    // and with the moment itself.
    const qint64 distance = m_samples.first().moment - msecs;
    // Division truncates towards zero, so an entry just after the newest moment would land in
    // sample 0 without the test for a negative distance. With a width of 60 s and the newest
    // moment at 150 s, an entry at 40 s has distance 110 s and index 1, the sample of moment 90 s.
    const qint64 index = distance < 0 ? -1 : distance / width();
    if (!entry->hasValidTimestamp() || index < 0 || index >= sampleCount()) {
        qCWarning(dcLogEngine()).noquote() << objectName() << "Overflowing integer size for XYSeriesAdapter!";
        return;
    }
    const int i = int(index);

    HeldEntry held;
    held.msecs = msecs;
    held.value = entry->value().toDouble();
    // Counting starts at 1, which leaves 0 to mean no entry.
    held.identity = ++m_lastIdentity;
    Sample &sample = m_samples[i];
    HeldEntry previous;
    // Only the last place is kept in order: arrivals at 10, 20 and 15 are held as 15, 10, 20. The
    // mean does not depend on the order, but the last entry is the one handed on to newer samples.
    if (!sample.entries.isEmpty() && sample.entries.last().msecs < msecs) {
        previous = sample.entries.last();
        sample.entries.append(held);
    } else {
        sample.entries.prepend(held);
    }
    widenBounds(redraw(i));

    // The newer samples that began with the previous entry in force begin
    // with this sample's newest one now.
    const HeldEntry newest = sample.entries.last();
    for (int newer = i - 1; newer >= 0; --newer) {
        if (m_samples.at(newer).carried.identity != previous.identity)
            break;
        m_samples[newer].carried = newest;
        redraw(newer);
    }
}

// The carried entry weighs as much as one of the sample's own: carried 10 with entries 20 and 30
// gives 60 / 3 = 20. A base point of 5 makes it 25, and inversion, applied last, -25. With neither
// entries nor a carried value the mean part is 0.
double XYSeriesAdapter::valueOf(int index) const
{
    const Sample &sample = m_samples.at(index);
    double sum = 0;
    int n = 0;
    if (sample.carried.identity != 0) {
        sum += sample.carried.value;
        ++n;
    }
    for (const HeldEntry &entry : sample.entries) {
        sum += entry.value;
        ++n;
    }
    double value = n > 1 ? sum / n : sum;
    if (m_baseSeries && m_baseSeries->count() > index)
        value += m_baseSeries->at(index).y();
    return m_inverted ? -value : value;
}

double XYSeriesAdapter::redraw(int index)
{
    const double value = valueOf(index);
    m_points.replace(index, QPointF(double(m_samples.at(index).moment), value));
    return value;
}

void XYSeriesAdapter::widenBounds(double value)
{
    if (value < m_minValue) {
        m_minValue = value;
        emit minValueChanged();
    }
    if (value > m_maxValue) {
        m_maxValue = value;
        emit maxValueChanged();
    }
}

void XYSeriesAdapter::baseChanged(int index)
{
    if (index >= 0 && index < sampleCount())
        widenBounds(redraw(index));
}

void XYSeriesAdapter::baseReplaced()
{
    for (int index = 0; index < sampleCount(); ++index)
        widenBounds(redraw(index));
}
