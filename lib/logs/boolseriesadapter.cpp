#include "logs/boolseriesadapter.h"

#include "core/localetexts.h"
#include "logs/logentry.h"
#include "logs/logsloggingcategories.h"

#include <QDateTime>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool levelOf(const QPointF &point)
{
    return std::abs(point.y()) > 1e-12;
}

double yearAhead()
{
    return double(QDateTime::currentDateTime().addYears(1).toMSecsSinceEpoch());
}

void warnLeftOut()
{
    qCWarning(dcLogEngine()) << "Thing logs too excessively. Discarding entry.";
}

} // namespace

BoolSeriesAdapter::BoolSeriesAdapter(QObject *parent)
    : LogSeriesAdapter(parent)
    , m_points(this)
{
}

BoolSeriesAdapter::~BoolSeriesAdapter() = default;

QXYSeries *BoolSeriesAdapter::xySeries() const
{
    return m_points.series();
}

void BoolSeriesAdapter::setXySeries(QXYSeries *series)
{
    if (m_points.series() == series)
        return;
    m_points.setSeries(series);
    emit xySeriesChanged();
    if (series)
        setUp();
}

void BoolSeriesAdapter::setUp()
{
    m_drawnMoments.clear();
    m_oldestFromWindow = -1;
    setUnknownBefore({});
    m_points.setPoints({QPointF(yearAhead(), 0), QPointF(0, 0)});
    qCDebug(dcLogEngine()) << "Initialized series" << m_points.count();
}

void BoolSeriesAdapter::logsModelReplaced()
{
    // The entries of another model, or another window, start on a curve of
    // their own.
    if (logsModel() && m_points.series())
        setUp();
}

bool BoolSeriesAdapter::inverted() const
{
    return m_inverted;
}

void BoolSeriesAdapter::setInverted(bool inverted)
{
    if (m_inverted == inverted)
        return;
    m_inverted = inverted;
    emit invertedChanged();
}

LogsModel *BoolSeriesAdapter::openingModel() const
{
    return m_openingModel;
}

void BoolSeriesAdapter::setOpeningModel(LogsModel *model)
{
    if (m_openingModel == model)
        return;
    if (m_openingModel)
        disconnect(m_openingModel, nullptr, this, nullptr);
    m_openingModel = model;
    emit openingModelChanged();
    if (!model)
        return;
    connect(model, &LogsModel::logEntryAdded, this, [this](LogEntry *entry) {
        if (entry)
            drawEntry(entry, false);
    });
    // The guarded pointer is null already.
    connect(model, &QObject::destroyed, this, &BoolSeriesAdapter::openingModelChanged);
}

QDateTime BoolSeriesAdapter::unknownBefore() const
{
    return m_unknownBefore;
}

QString BoolSeriesAdapter::unknownText() const
{
    if (!m_unknownBefore.isValid())
        return {};
    const QDateTime moment = m_unknownBefore.toLocalTime();
    //: %1 is a day without its year, %2 a time of that day.
    return tr("Changes before %1 %2 are not shown.").arg(dayMonthText(moment.date()), shortTimeText(moment.time()));
}

void BoolSeriesAdapter::setUnknownBefore(const QDateTime &moment)
{
    if (m_unknownBefore == moment)
        return;
    m_unknownBefore = moment;
    emit unknownBeforeChanged();
}

int BoolSeriesAdapter::findIndex(qint64 msecs) const
{
    // The entry points lie between the end point and the start point, their
    // moments falling; the new one goes before the first that is not later.
    const QList<QPointF> &points = m_points.points();
    if (points.count() <= 2)
        return 1;
    const double x = double(msecs);
    const auto found = std::partition_point(points.cbegin() + 1, points.cend() - 1,
                                            [x](const QPointF &point) { return point.x() > x; });
    return int(found - points.cbegin());
}

void BoolSeriesAdapter::pagingEnded()
{
    // What the walk brought is shown now, without the pause of a costly
    // write.
    m_points.flush();
}

bool BoolSeriesAdapter::walksWindows() const
{
    return true;
}

bool BoolSeriesAdapter::takesOlderEntries() const
{
    // Once the stop has left an entry out, every older one is left out too.
    return m_points.series() && !m_unknownBefore.isValid();
}

void BoolSeriesAdapter::walkCutShort()
{
    // The state may have changed before the oldest entry the walk brought,
    // in ways that neither the opening entry nor the start point tell; with
    // none brought, nothing of the window is known.
    if (!m_points.series())
        return;
    if (m_oldestFromWindow >= 0)
        keepFrom(m_oldestFromWindow);
    else if (logsModel())
        keepFrom(logsModel()->endTime().toMSecsSinceEpoch());
}

void BoolSeriesAdapter::takeEntry(const LogEntry *entry)
{
    drawEntry(entry, true);
}

void BoolSeriesAdapter::drawEntry(const LogEntry *entry, bool fromWindow)
{
    if (!m_points.series() || !entry->hasValidTimestamp())
        return;
    const qint64 msecs = entry->msecsSinceEpoch();
    // Where the curve draws no level there is none to change.
    if (m_unknownBefore.isValid() && msecs < m_unknownBefore.toMSecsSinceEpoch()) {
        warnLeftOut();
        return;
    }
    const bool atStop = m_points.count() >= maxPoints;
    if (atStop && (!fromWindow || (m_oldestFromWindow >= 0 && msecs < m_oldestFromWindow))) {
        warnLeftOut();
        // Before the oldest entry drawn from the window the state changed
        // in ways the curve does not hold: it ends there, whatever an
        // opening entry or the start point would have drawn. A window
        // without entries drawn yet has nothing to end.
        if (m_oldestFromWindow >= 0)
            keepFrom(m_oldestFromWindow);
        return;
    }
    const int index = findIndex(msecs);
    const bool level = entry->value().toBool() != m_inverted;
    const double y = level ? 1 : 0;

    if (index == 1)
        m_points.replace(0, QPointF(yearAhead(), y));
    const QPointF older = m_points.at(index);
    if (levelOf(older) != level)
        m_points.insert(index, QPointF(double(msecs - 1), older.y()));
    m_points.insert(index, QPointF(double(msecs), y));
    const QPointF newer = m_points.at(index - 1);
    if (levelOf(newer) != level) {
        // An edge before a newer entry at the level that held before it,
        // drawn before this entry was (entries come out of order: a
        // window's opening entry before its older pages, a late one between
        // kept ones): this entry holds there now, at that newer entry's own
        // level, so the edge goes rather than stand as a spike.
        if (index - 1 > 0 && !isDrawnMoment(qint64(newer.x())))
            m_points.remove(index - 1);
        else
            m_points.insert(index, QPointF(newer.x() - 1, y));
    }
    m_drawnMoments.insert(std::partition_point(m_drawnMoments.cbegin(), m_drawnMoments.cend(),
                                               [msecs](qint64 moment) { return moment > msecs; }),
                          msecs);
    if (fromWindow && (m_oldestFromWindow < 0 || msecs < m_oldestFromWindow))
        m_oldestFromWindow = msecs;
    if (atStop)
        giveWay();
}

bool BoolSeriesAdapter::isDrawnMoment(qint64 msecs) const
{
    return std::binary_search(m_drawnMoments.cbegin(), m_drawnMoments.cend(), msecs, std::greater<qint64>());
}

void BoolSeriesAdapter::giveWay()
{
    // What the state does now outweighs what it did first: the start
    // point's level goes first, then the oldest entries one moment at a
    // time, the newest always staying.
    while (m_points.count() > maxPoints && !m_drawnMoments.isEmpty()) {
        qint64 from = m_drawnMoments.constLast();
        if (m_unknownBefore.isValid()) {
            const auto kept = std::partition_point(m_drawnMoments.cbegin(), m_drawnMoments.cend(),
                                                   [from](qint64 moment) { return moment > from; });
            if (kept == m_drawnMoments.cbegin())
                return;
            from = *(kept - 1);
        }
        qCDebug(dcLogEngine()) << "Curve at its stop: dropping changes before"
                               << QDateTime::fromMSecsSinceEpoch(from);
        keepFrom(from);
    }
}

void BoolSeriesAdapter::keepFrom(qint64 msecs)
{
    const QList<QPointF> &points = m_points.points();
    const double from = double(msecs);
    const auto firstUnknown = std::partition_point(points.cbegin() + 1, points.cend(),
                                                   [from](const QPointF &point) { return point.x() >= from; });
    m_points.truncate(int(firstUnknown - points.cbegin()));
    const auto firstDropped = std::partition_point(m_drawnMoments.cbegin(), m_drawnMoments.cend(),
                                                   [msecs](qint64 moment) { return moment >= msecs; });
    m_drawnMoments.resize(firstDropped - m_drawnMoments.cbegin());
    // The opening entry lies before every entry of the window; past it
    // the oldest kept one is the window's.
    if (m_oldestFromWindow >= 0)
        m_oldestFromWindow = std::max(m_oldestFromWindow, msecs);
    setUnknownBefore(QDateTime::fromMSecsSinceEpoch(msecs));
}
