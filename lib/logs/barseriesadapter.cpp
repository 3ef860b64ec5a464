/*
 * Sorts log entries into time slots and shows each slot's mean as one bar. For an entry, takeEntry
 * first has ensureSlots lay out the slots needed, then adds the value to its slot and replaces the
 * bar. m_slots and the bar set must grow together at the same end, because an index into one is
 * used for the other. A new model, series or interval takes effect through rebuild, which drops
 * both; while it leaves no bar set, entries are ignored.
 */
#include "logs/barseriesadapter.h"

#include "core/localetexts.h"
#include "logs/logentry.h"
#include "logs/logsloggingcategories.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QMetaEnum>

namespace {

// valueToKey() gives null for a number that is no enumerator: 3600 passes, 120 does not.
bool isInterval(int value)
{
    return QMetaEnum::fromType<BarSeriesAdapter::Interval>().valueToKey(value) != nullptr;
}

} // namespace

BarSeriesAdapter::BarSeriesAdapter(QObject *parent)
    : LogSeriesAdapter(parent)
{
}

BarSeriesAdapter::~BarSeriesAdapter() = default;

QAbstractBarSeries *BarSeriesAdapter::barSeries() const
{
    return m_barSeries;
}

void BarSeriesAdapter::setBarSeries(QAbstractBarSeries *series)
{
    if (m_barSeries == series)
        return;
    m_barSeries = series;
    emit barSeriesChanged();
    rebuild();
}

BarSeriesAdapter::Interval BarSeriesAdapter::interval() const
{
    return m_interval;
}

void BarSeriesAdapter::setInterval(Interval interval)
{
    if (!isInterval(interval)) {
        qCWarning(dcLogEngine()) << objectName() << "Refusing the bar interval" << int(interval);
        return;
    }
    if (m_interval == interval)
        return;
    m_interval = interval;
    emit intervalChanged();
    // Slots of two widths would not make one grid.
    rebuild();
}

void BarSeriesAdapter::logsModelReplaced()
{
    rebuild();
}

void BarSeriesAdapter::rebuild()
{
    // take() releases the set from the series without deleting it, so it is deleted here. It is
    // called on the series that holds the set, as setBarSeries has already put the new one into
    // m_barSeries. The QPointer reads null after the delete, which makes takeEntry and ensureSlots
    // return early if no new set is made.
    if (m_barSet) {
        if (m_barSetSeries)
            m_barSetSeries->take(m_barSet);
        delete m_barSet;
    }
    m_slots.clear();
    m_oldestCounted = -1;
    setUnknownBefore({});
    if (!logsModel() || !m_barSeries)
        return;
    m_barSet = new QBarSet(m_barSeries->name());
    if (m_color.isValid()) {
        m_barSet->setColor(m_color);
        m_barSet->setBorderColor(m_color);
    }
    m_barSeries->append(m_barSet);
    m_barSetSeries = m_barSeries;
    qCDebug(dcLogEngine()) << objectName() << "New bars; the" << logsModel()->rowCount()
                           << "rows in the model are not counted";
}

QDateTime BarSeriesAdapter::slotStart(const QDateTime &moment) const
{
    const QDateTime local = moment.toLocalTime();
    if (m_interval == IntervalDays)
        return QDateTime(local.date(), QTime(0, 0));
    // Minutes and hours are cut on the local clock by arithmetic: an hour
    // that the clock passes twice is told apart by its offset.
    const qint64 width = qint64(m_interval) * 1000;
    // With the offset added, the remainder counts from the local clock's full minute or hour. For
    // hours, 14:25 at an offset of +5:30 is 25 minutes into its slot, which starts at 14:00; the
    // plain UTC time, 08:55, would give 55 minutes and 13:30.
    const qint64 localMsecs = local.toMSecsSinceEpoch() + qint64(local.offsetFromUtc()) * 1000;
    qint64 into = localMsecs % width;
    // Before 1970 the remainder is negative; adding the width makes the cut go back to the slot's
    // start, not forward.
    if (into < 0)
        into += width;
    return local.addMSecs(-into);
}

// Days are counted on the calendar: dividing by 86400 seconds would give 0 for a day of 23 hours.
qint64 BarSeriesAdapter::slotsBetween(const QDateTime &earlier, const QDateTime &later) const
{
    if (m_interval == IntervalDays)
        return earlier.date().daysTo(later.date());
    return earlier.msecsTo(later) / (qint64(m_interval) * 1000);
}

// count may be negative; ensureSlots goes back from the oldest slot that way.
QDateTime BarSeriesAdapter::slotAfter(const QDateTime &start, qint64 count) const
{
    if (m_interval == IntervalDays)
        return QDateTime(start.date().addDays(count), QTime(0, 0));
    return start.addSecs(count * m_interval);
}

QList<QDateTime> BarSeriesAdapter::slotStarts() const
{
    QList<QDateTime> starts;
    starts.reserve(m_slots.count());
    for (const TimeSlot &slot : m_slots)
        starts.append(slot.start);
    return starts;
}

// Only adds slots, at either end, with bars of 0. On an empty grid, oldest stands for end, which
// is not laid out yet: minutes from 10:00:30 to 10:02:10 prepend 10:01 and 10:00, then newest is
// 10:01 and 10:02 is appended. If both ends share a slot, neither loop runs and the last branch
// adds it.
void BarSeriesAdapter::ensureSlots(const QDateTime &from, const QDateTime &to)
{
    if (!logsModel() || !m_barSeries || !m_barSet || !from.isValid())
        return;
    const QDateTime start = slotStart(from);
    const QDateTime end = slotStart(to.isValid() ? to : QDateTime::currentDateTime());

    const QDateTime oldest = m_slots.isEmpty() ? end : m_slots.first().start;
    if (start < oldest) {
        const qint64 count = slotsBetween(start, oldest);
        qCDebug(dcLogEngine()) << objectName() << "Need" << count << "new slots appended";
        for (qint64 i = 1; i <= count; ++i) {
            m_slots.prepend(TimeSlot{slotAfter(oldest, -i), 0, 0});
            m_barSet->insert(0, 0);
        }
    }
    const QDateTime newest = m_slots.isEmpty() ? start : m_slots.last().start;
    if (end > newest) {
        const qint64 count = slotsBetween(newest, end);
        for (qint64 i = 1; i <= count; ++i) {
            m_slots.append(TimeSlot{slotAfter(newest, i), 0, 0});
            m_barSet->append(0);
        }
    }
    if (m_slots.isEmpty()) {
        m_slots.append(TimeSlot{start, 0, 0});
        m_barSet->append(0);
    }
    qCDebug(dcLogEngine()) << objectName() << "Ensuring slots from" << from << "to" << to << "oldest"
                           << m_slots.first().start << "newest" << m_slots.last().start;
}

void BarSeriesAdapter::takeEntry(const LogEntry *entry)
{
    LogsModel *model = logsModel();
    if (!model || !m_barSeries || !m_barSet)
        return;
    const QDateTime timestamp = entry->timestamp();
    if (!timestamp.isValid())
        return;
    // Without a window of the model, the grid covers the entries alone:
    // an invalid start would stand for the epoch.
    QDateTime from = timestamp;
    QDateTime to = timestamp;
    if (model->startTime().isValid() && model->endTime().isValid()) {
        // An entry outside the window stretches the grid, so that it gets a bar too.
        from = qMin(model->startTime(), timestamp);
        to = qMax(model->endTime(), timestamp);
    }
    ensureSlots(from, to);

    const QDateTime slotTime = slotStart(timestamp);
    const qint64 index = slotsBetween(m_slots.first().start, slotTime);
    qCDebug(dcLogEngine()) << objectName() << "first" << m_slots.first().start << "last" << m_slots.last().start
                           << "this" << slotTime << "idx" << index;
    if (index < 0 || index >= m_slots.count())
        return;
    TimeSlot &slot = m_slots[int(index)];
    const double value = model->uiValueOf(entry).toDouble();
    // Sum and count are both updated before value() divides them: after 2 and 4 the bar stands at
    // 6 / 2 = 3.
    slot.sum += value;
    ++slot.count;
    m_barSet->replace(int(index), slot.value());
    const qint64 msecs = timestamp.toMSecsSinceEpoch();
    // A minimum, not the last moment seen, as entries may come in newest first.
    if (m_oldestCounted < 0 || msecs < m_oldestCounted)
        m_oldestCounted = msecs;
    emit valueCounted(value);
}

QColor BarSeriesAdapter::color() const
{
    return m_color;
}

void BarSeriesAdapter::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    // Kept without a bar set too; rebuild gives it to the next one.
    m_color = color;
    if (m_barSet) {
        m_barSet->setColor(color);
        m_barSet->setBorderColor(color);
    }
    emit colorChanged();
}

QDateTime BarSeriesAdapter::unknownBefore() const
{
    return m_unknownBefore;
}

QString BarSeriesAdapter::unknownText() const
{
    if (!m_unknownBefore.isValid())
        return {};
    if (m_oldestCounted < 0)
        return tr("The values of this period could not be fetched.");
    const QDateTime moment = m_unknownBefore.toLocalTime();
    //: %1 is a day without its year, %2 a time of that day.
    return tr("Values before %1 %2 could not be fetched and are missing from the bars.")
            .arg(dayMonthText(moment.date()), shortTimeText(moment.time()));
}

void BarSeriesAdapter::setUnknownBefore(const QDateTime &moment)
{
    if (m_unknownBefore == moment)
        return;
    m_unknownBefore = moment;
    emit unknownBeforeChanged();
}

bool BarSeriesAdapter::walksWindows() const
{
    // A window that ends now is followed live from its first page.
    return logsModel() && !logsModel()->live();
}

bool BarSeriesAdapter::takesOlderEntries() const
{
    return !m_barSet.isNull();
}

// With nothing counted, the whole window is unknown. toSecsSinceEpoch() drops the milliseconds, so
// a window's end of 12:00:00.400 gives 12:00:01.
void BarSeriesAdapter::walkCutShort()
{
    if (!m_barSet || !logsModel())
        return;
    if (m_oldestCounted >= 0) {
        setUnknownBefore(QDateTime::fromMSecsSinceEpoch(m_oldestCounted));
        return;
    }
    // The window reaches to the end of its end's second.
    setUnknownBefore(QDateTime::fromSecsSinceEpoch(logsModel()->endTime().toSecsSinceEpoch() + 1));
}
