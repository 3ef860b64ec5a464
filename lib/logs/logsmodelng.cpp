/*
 * Pages log entries into rows and draws them as points of a QXYSeries, keeping the lowest and
 * highest value beside them. The points run from newest to oldest and begin with head points a day
 * ahead, which carry the newest value onward. handlePage() adds older entries at the far end,
 * takeLiveEntry() replaces the head at the front, and rowsDropped() clears points and bounds
 * together. What one page's drawing must remember lives in a PagePlot; the curve itself and
 * m_closingPoint last from page to page.
 */
#include "logs/logsmodelng.h"

#include "engine/engine.h"
#include "logs/logsloggingcategories.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/types.h"

#include <QXYSeries>

namespace {

const qint64 day = 24 * 60 * 60 * 1000;
const qint64 minute = 60 * 1000;

bool isBool(const StateType *stateType)
{
    return stateType->type().toLower() == QLatin1String("bool");
}

qint64 msecsOf(const LogEntry *entry)
{
    return entry->msecsSinceEpoch();
}

QPointF point(qint64 msecs, double y)
{
    // A double holds every whole number up to 2^53, so present-day milliseconds since the epoch,
    // about 1.7 * 10^12, lose nothing.
    return QPointF(double(msecs), y);
}

// An unset bound takes the new one; QVariant has no order of its own.
void lowerBound(QVariant &bound, double value, double newBound)
{
    if (!bound.isValid() || bound.toDouble() > value)
        bound = newBound;
}

void raiseBound(QVariant &bound, double value, double newBound)
{
    if (!bound.isValid() || bound.toDouble() < value)
        bound = newBound;
}

} // namespace

// What drawing one page has to carry from one entry to the next.
struct LogsModelNg::PagePlot
{
    // Working copies of the model's bounds: a page may move them many times, but setBounds()
    // announces the result once.
    QVariant minValue;
    QVariant maxValue;
    qint64 headTime = 0;
    // The newest bool entry drawn so far, the next newer one of the entry
    // being drawn.
    bool boolDrawn = false;
    bool previousValue = false;
    qint64 previousTime = 0;
};

LogsModelNg::LogsModelNg(QObject *parent)
    : PagedLogEntriesModel(parent)
{
}

LogsModelNg::~LogsModelNg() = default;

QXYSeries *LogsModelNg::graphSeries() const
{
    return m_run.series();
}

void LogsModelNg::setGraphSeries(QXYSeries *series)
{
    if (m_run.series() == series)
        return;
    m_run.setSeries(series);
    // The flag speaks of the last point of the former curve. Left set, it would make the next page
    // of bool entries remove a point that is no closing point.
    m_closingPoint = false;
    emit graphSeriesChanged();
}

QVariant LogsModelNg::minValue() const
{
    return m_minValue;
}

QVariant LogsModelNg::maxValue() const
{
    return m_maxValue;
}

QVariant LogsModelNg::data(const QModelIndex &index, int role) const
{
    // Taken out here and in roleNames() alike, so the role is neither listed nor answered.
    return role == RoleErrorCode ? QVariant() : PagedLogEntriesModel::data(index, role);
}

QHash<int, QByteArray> LogsModelNg::roleNames() const
{
    QHash<int, QByteArray> roles = PagedLogEntriesModel::roleNames();
    roles.remove(RoleErrorCode);
    return roles;
}

void LogsModelNg::fetchMore(const QModelIndex &parent)
{
    Q_UNUSED(parent)
    if (!completed())
        return;
    if (!engine()) {
        qCWarning(dcLogEngine()) << "Cannot update. Engine not set";
        return;
    }
    if (pagePending() || timeFilterHalfSet())
        return;
    setBusy(true);
    sendPage(pageParams(pageSize));
}

void LogsModelNg::handlePage(const QVariantMap &data)
{
    // The entries are looked up among the engine's things.
    if (!engine()) {
        // The reply is dropped, but its request is over; without this the model would stay busy.
        setBusy(false);
        return;
    }
    const int offset = data.value(QStringLiteral("offset")).toInt();
    const int count = data.value(QStringLiteral("count")).toInt();
    int taken = 0;
    const QList<LogEntry *> batch = readPage(data.value(QStringLiteral("logEntries")).toList(), &taken);
    qCDebug(dcLogEngine()) << "Received logs from" << offset << "to" << offset + count << "Actual count:" << taken;
    // readPage() gets no stop test here, so the server's count alone tells that a short page is
    // the last one.
    if (count < pageSize)
        setNoMoreAvailable();

    if (!batch.isEmpty()) {
        PagePlot plot;
        plot.minValue = m_minValue;
        plot.maxValue = m_maxValue;
        plot.headTime = QDateTime::currentMSecsSinceEpoch() + day;
        appendRows(batch, [this, &plot](LogEntry *entry, int) {
            // An entry without a known state type, or with no series to draw in, still becomes a
            // row; it only gets no point.
            const StateType *stateType = stateTypeOf(entry);
            if (!stateType || !m_run.series())
                return;
            if (isBool(stateType))
                plotBool(entry, plot);
            else
                plotNumber(entry, stateType, plot);
        });
        if (plot.boolDrawn) {
            // Closes the curve behind the page's oldest bool entry. The flag tells plotBool() to
            // take this point off again when an older page goes on from there.
            m_run.append(point(plot.previousTime + minute, 1));
            m_closingPoint = true;
        }
        qCDebug(dcLogEngine()) << "min" << m_minValue << "max" << m_maxValue << "newMin" << plot.minValue << "newMax"
                               << plot.maxValue;
        setBounds(plot.minValue, plot.maxValue);
    }

    // A view may have asked for the next page already, as the rows came in.
    setBusy(pagePending());
    if (!pagePending() && taken > 0 && viewStartNotReached() && canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

// Needs an engine, which handlePage() has checked. Gives null, with a warning, when the thing, its
// class or the state type is not found.
StateType *LogsModelNg::stateTypeOf(const LogEntry *entry) const
{
    Thing *thing = engine()->thingManager()->things()->getThing(entry->thingId());
    if (!thing) {
        qCWarning(dcLogEngine()) << "Thing not found in system. Cannot add item to graph series.";
        return nullptr;
    }
    StateType *stateType = thing->thingClass() ? thing->thingClass()->stateTypes()->getStateType(entry->typeId()) : nullptr;
    if (!stateType)
        qCWarning(dcLogEngine()) << "StateType" << entry->typeId() << "not found on thing" << thing->name();
    return stateType;
}

// Points and bounds are both in the unit shown to the user, so they must go through the same
// conversion as in plotLive(). Only the first entry of an empty curve gets a head point: with 21
// at 10:00, the curve starts with 21 a day from now, then 21 at 10:00.
void LogsModelNg::plotNumber(const LogEntry *entry, const StateType *stateType, PagePlot &plot)
{
    const double value = Types::instance()->toUiValue(entry->value(), stateType->unit()).toDouble();
    if (m_run.isEmpty())
        m_run.append(point(plot.headTime, value));
    m_run.append(point(msecsOf(entry), value));
    lowerBound(plot.minValue, value, value);
    raiseBound(plot.maxValue, value, value);
}

// Draws steps, going back in time. On at 10:00 and off at 09:00 give two head points at 1, then 1
// at 10:00, 0 one millisecond before 10:00, and 0 at 09:00. Two entries of the same value need no
// point between them.
void LogsModelNg::plotBool(const LogEntry *entry, PagePlot &plot)
{
    const bool value = entry->value().toBool();
    const double level = value ? 1 : 0;
    const qint64 msecs = msecsOf(entry);
    if (plot.boolDrawn) {
        // Until just before the newer entry, the state still had this value.
        if (plot.previousValue != value)
            m_run.append(point(plot.previousTime - 1, level));
    } else if (m_closingPoint) {
        // The older page continues the curve: its newer page's closing point
        // goes, and this page ends in one of its own.
        m_run.removeLast();
        m_closingPoint = false;
    }
    // A bool curve has two head points, the first at 1 and the second at the newest level.
    // plotLive() counts on both when it removes the head.
    if (m_run.isEmpty()) {
        m_run.append(point(plot.headTime, 1));
        m_run.append(point(plot.headTime, level));
    }
    m_run.append(point(msecs, level));
    plot.boolDrawn = true;
    plot.previousValue = value;
    plot.previousTime = msecs;
    const double number = entry->value().toDouble();
    // The first bool entry finds both bounds unset and sets them to 0 and 1, whichever value it
    // has, so a state that was only ever on still gets the full range.
    lowerBound(plot.minValue, number, 0);
    raiseBound(plot.maxValue, number, 1);
}

void LogsModelNg::takeLiveEntry(const QVariantMap &map)
{
    if (!engine())
        return;
    LogEntry *entry = LogEntry::fromMap(map, this);
    Thing *thing = engine()->thingManager()->things()->getThing(entry->thingId());
    if (!thing) {
        // The entry has the model as parent but is not among the rows; without the delete it would
        // stay until the model itself goes.
        delete entry;
        qCWarning(dcLogEngine()) << "Received a log entry for a thing we don't know. Discarding.";
        return;
    }
    insertOnTop(entry);
    const StateType *stateType = thing->thingClass() ? thing->thingClass()->stateTypes()->getStateType(entry->typeId())
                                                     : nullptr;
    if (m_run.series() && stateType)
        plotLive(entry, stateType);
}

// Puts a new entry in front of the curve. Each insert goes to index 0, so the points are put in
// from the oldest to the newest, the head last.
void LogsModelNg::plotLive(const LogEntry *entry, const StateType *stateType)
{
    const qint64 msecs = msecsOf(entry);
    QVariant minValue = m_minValue;
    QVariant maxValue = m_maxValue;
    if (isBool(stateType)) {
        const double level = entry->value().toBool() ? 1 : 0;
        // The old head points go; until just before this entry, the state
        // had the value of the newest point before it.
        if (m_run.count() >= 2)
            m_run.removeFirst(2);
        // Only once the head is gone is point 0 the former newest entry. Off at 09:00, then on at
        // 10:00, leaves 0 at 09:00, 0 one millisecond before 10:00, 1 at 10:00 and the two new
        // head points.
        if (!m_run.isEmpty())
            m_run.insert(0, point(msecs - 1, m_run.at(0).y()));
        m_run.insert(0, point(msecs, level));
        m_run.insert(0, point(msecs + day, level));
        m_run.insert(0, point(msecs + day, 1));
        const double number = entry->value().toDouble();
        lowerBound(minValue, number, 0);
        raiseBound(maxValue, number, 1);
    } else {
        const double value = Types::instance()->toUiValue(entry->value(), stateType->unit()).toDouble();
        // A number has a single head point. After 21 at 10:00, a 22 at 10:05 removes the old head
        // and gives 22 a day after 10:05, 22 at 10:05, 21 at 10:00.
        if (m_run.count() >= 2)
            m_run.removeFirst(1);
        m_run.insert(0, point(msecs, value));
        m_run.insert(0, point(msecs + day, value));
        lowerBound(minValue, value, value);
        raiseBound(maxValue, value, value);
    }
    setBounds(minValue, maxValue);
}

void LogsModelNg::rowsDropped()
{
    // The closing point goes with the rest of the curve, so its flag must go too. Unset bounds let
    // the next entry drawn start the range afresh.
    m_run.clear();
    m_closingPoint = false;
    setBounds(QVariant(), QVariant());
}

// The lower bound is announced before the upper one is stored, so a listener to minValueChanged()
// may still read the old maximum. Bounds that stay the same, unset ones included, emit nothing.
void LogsModelNg::setBounds(const QVariant &minValue, const QVariant &maxValue)
{
    if (m_minValue != minValue) {
        m_minValue = minValue;
        emit minValueChanged();
    }
    if (m_maxValue != maxValue) {
        m_maxValue = maxValue;
        emit maxValueChanged();
    }
}
