/*
 * Turns running energy totals into the bars of a chart. The window comes from a span, an offset
 * into the past and the current moment, or from a chosen range; update() cuts it into periods and
 * takes for each the difference between its last and first sample. Changes to the window or the
 * logs lead to update(), which replaces m_periods and emits barsChanged. The value lists, labels
 * and notes are read from that one list, so their entries match by index. The logs are not fetched
 * here, and their samples are used once their rate equals the window's.
 */
#include "energy/energystatistics.h"

#include "core/localetexts.h"
#include "core/timeticks.h"
#include "energy/energyflows.h"
#include "energy/powerbalancelogentry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 secondsPerDay = 24 * 3600;

// The rows of a span: its length in days, the samples drawn, and the
// length of each bar.
struct SpanRow
{
    int days;
    EnergyLogs::SampleRate rate;
    int periodHours;
};

// rowOf uses the span's number as the index, so the rows must follow the order of the enum. The
// rows give 8, 7, 6 and 13 bars; 365 days are not a multiple of 30, which makes the last bar
// shorter.
constexpr SpanRow spanRows[] = {
    {1, EnergyLogs::SampleRate15Mins, 3},
    {7, EnergyLogs::SampleRate1Hour, 24},
    {30, EnergyLogs::SampleRate3Hours, 24 * 5},
    {365, EnergyLogs::SampleRate1Day, 24 * 30},
};

const SpanRow &rowOf(EnergyStatistics::Span span)
{
    // Keeps a value without a row inside the array by taking the nearest one. The members below
    // test for SpanChosen before they come here.
    const int index = qBound(0, int(span), int(std::size(spanRows)) - 1);
    return spanRows[index];
}

// A moment cut to the sample that it falls in, or to the next one (up):
// samples are counted from the epoch, also before it.
qint64 onSample(qint64 msecs, qint64 sample, bool up)
{
    // Integer division rounds towards zero, which before the epoch is upwards: with samples of
    // 900000, -1 gives 0, and the step below corrects it to -900000.
    qint64 cut = msecs / sample * sample;
    if (cut > msecs)
        cut -= sample;
    // A moment that lies exactly on a sample stays there, also when rounding up.
    if (up && cut < msecs)
        cut += sample;
    return cut;
}

// At most this many bars for a chosen period.
constexpr int chosenBars = 12;

// The pointer to member picks the value, so that the four value lists share one loop and the order
// of the periods.
QVariantList column(const QList<EnergyStatistics::Period> &periods, double EnergyStatistics::Period::*value)
{
    QVariantList values;
    values.reserve(periods.size());
    for (const EnergyStatistics::Period &period : periods)
        values.append(period.*value);
    return values;
}

} // namespace

// windowEnd uses m_now without a fallback, so it has to be valid before the first setNow or
// refresh.
EnergyStatistics::EnergyStatistics(QObject *parent)
    : QObject(parent),
      m_now(QDateTime::currentDateTimeUtc())
{
}

int EnergyStatistics::spanDays(Span span)
{
    return rowOf(span).days;
}

EnergyLogs::SampleRate EnergyStatistics::spanSampleRate(Span span)
{
    return rowOf(span).rate;
}

int EnergyStatistics::spanPeriodHours(Span span)
{
    return rowOf(span).periodHours;
}

EnergyLogs::SampleRate EnergyStatistics::chosenSampleRate(qint64 seconds)
{
    // The limits belong to the finer rate and keep the number of samples drawn in bounds: two days
    // give 192 samples of 15 minutes, ten days 240 of an hour, sixty days 480 of three hours.
    if (seconds <= 2 * secondsPerDay)
        return EnergyLogs::SampleRate15Mins;
    if (seconds <= 10 * secondsPerDay)
        return EnergyLogs::SampleRate1Hour;
    if (seconds <= 60 * secondsPerDay)
        return EnergyLogs::SampleRate3Hours;
    return EnergyLogs::SampleRate1Day;
}

int EnergyStatistics::chosenPeriodHours(qint64 seconds)
{
    // Samples shorter than an hour would come out as 0 here, and the remainder below would divide
    // by zero.
    const qint64 sampleHours = qMax<qint64>(1, EnergyLogs::sampleSeconds(chosenSampleRate(seconds)) / 3600);
    // The lengths rise, so the first that fits is the shortest: it must hold whole samples, and
    // the bars, rounded up, must not exceed chosenBars. Two days would need 48 bars of 1 hour or
    // 16 of 3 hours, so they get 8 of 6 hours.
    for (int hours : {1, 3, 6, 12, 24, 48, 24 * 5, 24 * 7, 24 * 30}) {
        if (hours % sampleHours == 0 && (seconds + hours * 3600 - 1) / (hours * 3600) <= chosenBars)
            return hours;
    }
    // Beyond 360 days no length keeps to twelve bars: 400 days get 14 bars of 30 days.
    return 24 * 30;
}

QDateTime EnergyStatistics::windowEndFor(Span span, int offset, const QDateTime &now)
{
    const qint64 sample = EnergyLogs::sampleSeconds(spanSampleRate(span)) * 1000;
    // Rounding up takes in the sample that is still running: at 10:07, samples of 15 minutes end
    // the window at 10:15.
    qint64 end = onSample(now.toMSecsSinceEpoch(), sample, true);
    // Steps are whole spans, so the window at offset 1 ends exactly where the one at offset 0
    // begins.
    end -= qint64(offset) * spanDays(span) * secondsPerDay * 1000;
    return QDateTime::fromMSecsSinceEpoch(end, Qt::UTC);
}

// The entries must be sorted by time, oldest first, because they are searched by bisection.
// Without answered, a period lacking samples counts as NoData, not as NotLoaded.
QList<EnergyStatistics::Period> EnergyStatistics::periods(const QList<EnergyLogEntry *> &entries,
                                                          const QDateTime &start, const QDateTime &end,
                                                          qint64 periodSeconds, const SampleSpans *answered)
{
    QList<Period> result;
    if (!start.isValid() || !end.isValid() || periodSeconds <= 0)
        return result;
    const qint64 endMsecs = end.toMSecsSinceEpoch();
    const qint64 length = periodSeconds * 1000;
    // The two comparisons take their arguments in opposite order, as std::lower_bound and
    // std::upper_bound call them.
    const auto before = [](const EnergyLogEntry *entry, qint64 msecs) { return entry->msecsSinceEpoch() < msecs; };
    const auto after = [](qint64 msecs, const EnergyLogEntry *entry) { return msecs < entry->msecsSinceEpoch(); };
    for (qint64 from = start.toMSecsSinceEpoch(); from < endMsecs; from += length) {
        // The last period is cut at the window's end: 365 days in steps of 30 leave it five days.
        const qint64 to = qMin(from + length, endMsecs);
        Period period;
        period.start = QDateTime::fromMSecsSinceEpoch(from, Qt::UTC);
        // The first sample at or after the period's start, and the last at
        // or before its end: samples on a boundary belong to both periods,
        // so that the periods add up to the whole window.
        const auto first = std::lower_bound(entries.cbegin(), entries.cend(), from, before);
        const auto pastLast = std::upper_bound(entries.cbegin(), entries.cend(), to, after);
        // Tested before the samples are counted, so that a partly loaded period does not pass for
        // a small measured value. The range reaches one second past the end, because the sample on
        // that boundary is needed for the difference.
        if (answered && !answered->covers(from / 1000, to / 1000 + 1)) {
            period.state = Period::NotLoaded;
        } else if (first == entries.cend() || pastLast - first < 2) {
            // A difference takes two readings, so a single sample is no data rather than 0.
            period.state = Period::NoData;
        } else {
            // An entry of another class gives null here, and the period then keeps its initial
            // values.
            const auto *oldest = qobject_cast<const PowerBalanceLogEntry *>(*first);
            const auto *newest = qobject_cast<const PowerBalanceLogEntry *>(*(pastLast - 1));
            if (oldest && newest) {
                // The totals are counters, so 120.5 at the first sample and 123.0 at the last give
                // 2.5. Samples missing in between do no harm; those missing at an edge shorten the
                // stretch that is measured.
                period.consumed = newest->totalConsumption() - oldest->totalConsumption();
                // Production counts negative on some servers.
                period.produced = std::abs(newest->totalProduction() - oldest->totalProduction());
                period.acquired = newest->totalAcquisition() - oldest->totalAcquisition();
                period.returned = newest->totalReturn() - oldest->totalReturn();
            }
        }
        result.append(period);
    }
    return result;
}

// The start is given in UTC and shown in local time. Bars of a day or more carry the date alone;
// shorter ones the time, with the date added if the window covers several days.
QString EnergyStatistics::periodLabel(const QDateTime &start, int periodHours, bool severalDays)
{
    const QDateTime local = start.toLocalTime();
    if (periodHours >= 24)
        return dayMonthText(local.date());
    return severalDays ? shortDateTimeText(local) : shortTimeText(local.time());
}

EnergyStatistics::Span EnergyStatistics::span() const
{
    return m_span;
}

void EnergyStatistics::setSpan(Span span)
{
    // A chosen period comes with its bounds, through choose().
    if (m_span == span || span == SpanChosen)
        return;
    m_span = span;
    emit spanChanged();
    emit windowChanged();
    update();
}

bool EnergyStatistics::choose(const QDateTime &from, const QDateTime &to)
{
    // A refused range returns false before anything is changed or emitted. The start must lie in
    // the past, while an end in the future is merely cut to now.
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc();
    if (!from.isValid() || !to.isValid() || from >= to || from >= now)
        return false;
    const QDateTime end = qMin(to, now);
    const qint64 sample = EnergyLogs::sampleSeconds(chosenSampleRate(from.secsTo(end))) * 1000;
    // The start is cut down and the end up, so that the window holds the whole range: 10:07 to
    // 11:52 becomes 10:00 to 12:00.
    m_chosenStart = QDateTime::fromMSecsSinceEpoch(onSample(from.toMSecsSinceEpoch(), sample, false), Qt::UTC);
    m_chosenEnd = QDateTime::fromMSecsSinceEpoch(onSample(end.toMSecsSinceEpoch(), sample, true), Qt::UTC);
    const bool newSpan = m_span != SpanChosen;
    m_span = SpanChosen;
    if (newSpan)
        emit spanChanged();
    // The offset counts from the chosen range, so an old one would shift the window away from the
    // period just chosen.
    if (m_offset != 0) {
        m_offset = 0;
        emit offsetChanged();
    }
    emit windowChanged();
    update();
    return true;
}

qint64 EnergyStatistics::windowSeconds() const
{
    // choose() lets through a start before the end and rounds outwards, so this is at least one
    // sample long and firstOffset can divide by it.
    if (m_span == SpanChosen)
        return m_chosenStart.secsTo(m_chosenEnd);
    return spanDays(m_span) * secondsPerDay;
}

int EnergyStatistics::firstOffset() const
{
    if (m_span != SpanChosen)
        return 0;
    // Offsets grow into the past, so windows after the chosen one have negative ones. A window of
    // two days that ended five days ago gives 5 / 2 rounded up, thus -3, whose end lies one day
    // ahead of now.
    const qint64 length = windowSeconds();
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc();
    const qint64 ahead = m_chosenEnd.secsTo(now);
    // The windows after the chosen one up to the one that holds now.
    return ahead > 0 ? -int((ahead + length - 1) / length) : 0;
}

bool EnergyStatistics::atPresent() const
{
    return m_offset <= firstOffset();
}

int EnergyStatistics::offset() const
{
    return m_offset;
}

void EnergyStatistics::setOffset(int offset)
{
    // Only the side of the present is limited. With a fixed span -1 becomes 0, and if the offset
    // was 0 already, nothing is emitted.
    offset = qMax(firstOffset(), offset);
    if (m_offset == offset)
        return;
    m_offset = offset;
    emit offsetChanged();
    emit windowChanged();
    update();
}

QDateTime EnergyStatistics::now() const
{
    return m_now;
}

void EnergyStatistics::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    // Read before m_now is replaced, since windowEnd computes from it. With samples of 15 minutes,
    // going from 10:07 to 10:12 leaves the end at 10:15 and stays silent; 10:16 moves it to 10:30
    // and renews the bars. A chosen window does not depend on now.
    const QDateTime oldEnd = windowEnd();
    m_now = now;
    // Only a new window is news: the time moves on within a sample.
    if (windowEnd() == oldEnd)
        return;
    emit windowChanged();
    update();
}

EnergyLogs *EnergyStatistics::logs() const
{
    return m_logs;
}

void EnergyStatistics::setLogs(EnergyLogs *logs)
{
    if (m_logs == logs)
        return;
    // The old logs would otherwise go on triggering updates here. They are disconnected, not
    // deleted.
    if (m_logs)
        disconnect(m_logs, nullptr, this, nullptr);
    m_logs = logs;
    if (m_logs) {
        connect(m_logs, &EnergyLogs::countChanged, this, &EnergyStatistics::logsChangedRows);
        // Row changes during a fetch are skipped in logsChangedRows, so this signal brings the
        // bars once the fetch is over.
        connect(m_logs, &EnergyLogs::fetchingDataChanged, this, &EnergyStatistics::logsChangedRows);
        connect(m_logs, &EnergyLogs::failuresChanged, this, &EnergyStatistics::logsChangedRows);
    }
    emit logsChanged();
    update();
}

EnergyLogs::SampleRate EnergyStatistics::sampleRate() const
{
    return m_span == SpanChosen ? chosenSampleRate(windowSeconds()) : spanSampleRate(m_span);
}

QDateTime EnergyStatistics::windowStart() const
{
    return windowEnd().addSecs(-windowSeconds());
}

QDateTime EnergyStatistics::windowEnd() const
{
    // A chosen window moves by its own length; a negative offset moves it towards the present.
    if (m_span == SpanChosen)
        return m_chosenEnd.addSecs(-m_offset * windowSeconds());
    return windowEndFor(m_span, m_offset, m_now);
}

QString EnergyStatistics::windowText() const
{
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    // A chosen period of hours is told by its times.
    if (m_span == SpanChosen && windowSeconds() < 2 * secondsPerDay) {
        const QDateTime last = qMin(windowEnd(), now);
        return tr("%1 – %2").arg(shortDateTimeText(windowStart().toLocalTime()),
                                 shortDateTimeText(last.toLocalTime()));
    }
    return windowTextFor(windowStart(), windowEnd(), now);
}

QVariantList EnergyStatistics::ticks() const
{
    return timeAxisTicks(windowStart(), windowEnd(), 7);
}

QString EnergyStatistics::windowTextFor(const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    const QLocale locale;
    // The end itself belongs to the next window.
    QDateTime last = end.addMSecs(-1);
    // The millisecond taken off turns an end at local midnight on the 8th into the 7th. A window
    // still running is told as ending now; an invalid now leaves the end as it is.
    if (now.isValid() && last > now)
        last = now;
    return tr("%1 – %2").arg(locale.toString(start.toLocalTime().date(), QLocale::ShortFormat),
                             locale.toString(last.toLocalTime().date(), QLocale::ShortFormat));
}

QString EnergyStatistics::sampleText(const QDateTime &timestamp, double consumption, double production,
                                     double acquisition, double storage)
{
    const QString when = shortDateTimeText(timestamp.toLocalTime());
    // The signs are not interpreted here: a local EnergyFlows takes the four values and gives the
    // directions and powers, so that the text follows its rules.
    EnergyFlows flows;
    flows.setProduction(production);
    flows.setAcquisition(acquisition);
    flows.setStorage(storage);
    flows.setConsumption(consumption);
    const QString grid = flows.gridDirection() == EnergyFlows::DirectionImporting
            ? tr("importing %1").arg(EnergyFlows::powerText(flows.gridPower()))
            : flows.gridDirection() == EnergyFlows::DirectionExporting
            ? tr("exporting %1").arg(EnergyFlows::powerText(flows.gridPower()))
            : tr("no exchange");
    const QString battery = flows.batteryDirection() == EnergyFlows::DirectionCharging
            ? tr("charging %1").arg(EnergyFlows::powerText(flows.batteryPower()))
            : flows.batteryDirection() == EnergyFlows::DirectionDischarging
            ? tr("discharging %1").arg(EnergyFlows::powerText(flows.batteryPower()))
            : tr("idle");
    // One arg call fills all the markers in a single pass, so a % with a digit inside an inserted
    // text is not taken for a marker.
    return tr("%1: home %2, solar %3, grid %4, battery %5")
            .arg(when, EnergyFlows::powerText(consumption), EnergyFlows::powerText(flows.solarPower()), grid, battery);
}

int EnergyStatistics::periodHours() const
{
    return m_span == SpanChosen ? chosenPeriodHours(windowSeconds()) : spanPeriodHours(m_span);
}

QVariantList EnergyStatistics::consumed() const
{
    return column(m_periods, &Period::consumed);
}

QVariantList EnergyStatistics::produced() const
{
    return column(m_periods, &Period::produced);
}

QVariantList EnergyStatistics::acquired() const
{
    return column(m_periods, &Period::acquired);
}

QVariantList EnergyStatistics::returned() const
{
    return column(m_periods, &Period::returned);
}

QStringList EnergyStatistics::notes() const
{
    QStringList notes;
    notes.reserve(m_periods.size());
    for (const Period &period : m_periods) {
        // Every state appends one entry, an empty one for measured periods, or the notes would
        // slip against the bars. Without a default, compilers can warn about a state that is not
        // handled.
        switch (period.state) {
        case Period::Measured:
            notes.append(QString());
            break;
        case Period::NoData:
            notes.append(tr("no data"));
            break;
        case Period::NotLoaded:
            notes.append(tr("not loaded"));
            break;
        }
    }
    return notes;
}

QStringList EnergyStatistics::labels() const
{
    QStringList labels;
    labels.reserve(m_periods.size());
    // Exactly one day does not count as several, so its three-hour bars show the time alone.
    const bool severalDays = windowSeconds() > secondsPerDay;
    for (const Period &period : m_periods)
        labels.append(periodLabel(period.start, periodHours(), severalDays));
    return labels;
}

double EnergyStatistics::axisMaximum() const
{
    double highest = 0;
    for (const Period &period : m_periods)
        highest = std::max({highest, period.consumed, period.produced, period.acquired, period.returned});
    // Leaves a tenth of headroom: a highest bar of 20 gives 22. Without a positive value the axis
    // ends at 1, so that it still has a length.
    return highest > 0 ? highest * 1.1 : 1;
}

void EnergyStatistics::refresh()
{
    // Through setNow, so that frequent calls cost little: the bars are renewed once the window has
    // moved.
    setNow(QDateTime::currentDateTimeUtc());
}

void EnergyStatistics::update()
{
    // Samples of another rate than the window's (the logs follow the span a
    // moment later) would give wrong bars: none until they match.
    const bool matches = m_logs && m_logs->sampleRate() == sampleRate();
    // Passed as an object rather than as null, because null would skip the test for loaded spans
    // in periods().
    const SampleSpans none;
    m_periods = periods(matches ? m_logs->entries() : QList<EnergyLogEntry *>(), windowStart(), windowEnd(),
                        qint64(periodHours()) * 3600, matches ? &m_logs->answeredSpans() : &none);
    emit barsChanged();
}

void EnergyStatistics::logsChangedRows()
{
    // Half-merged replies are not read; the end of the fetch brings them.
    if (m_logs && m_logs->fetchingData())
        return;
    update();
}
