/*
 * Holds log entries as a list, newest first, and fills it page by page with a limit and an offset
 * into the server's list. pageParams() builds a request from the filters, sendPage() sends it,
 * logsReply() hands the answer to handlePage(), and readPage() and appendRows() turn a page into
 * rows at the end. Live entries must pass matchesFilters() before takeLiveEntry() gets them, and
 * insertOnTop() adds a row at the front. Searches rely on the row order, the next request relies
 * on the offset, and dropRows() starts both afresh when the engine or the type ids change.
 */
#include "logs/pagedlogentriesmodel.h"

#include "core/assignchanged.h"
#include "core/loggablejson.h"
#include "engine/engine.h"
#include "logs/logmanager.h"
#include "logs/logsloggingcategories.h"
#include "logs/logsrequest.h"
#include "logs/logtexts.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/types.h"

#include <algorithm>

namespace {

// Entries carry no id: a page entry equal to a held row in every field is
// taken for that row.
bool sameEntry(const LogEntry &a, const LogEntry &b)
{
    // The validity flag is compared beside the milliseconds, so an entry without a valid timestamp
    // is not taken for a valid one with the same number.
    return a.msecsSinceEpoch() == b.msecsSinceEpoch() && a.hasValidTimestamp() == b.hasValidTimestamp()
            && a.thingId() == b.thingId() && a.typeId() == b.typeId()
            && a.source() == b.source() && a.loggingEventType() == b.loggingEventType() && a.value() == b.value()
            && a.errorCode() == b.errorCode();
}

// The time filter travels in whole seconds; an entry belongs to the second
// it lies in.
qint64 secondOf(qint64 msecs)
{
    // Integer division cuts towards zero, which would put -1 ms into second 0. Rounding down
    // instead gives -1 for both -1 and -1000, and -2 for -1001.
    return msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
}

} // namespace

PagedLogEntriesModel::PagedLogEntriesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_binding(this, dcLogEngine())
{
}

PagedLogEntriesModel::~PagedLogEntriesModel() = default;

Engine *PagedLogEntriesModel::engine() const
{
    return m_binding.engine();
}

void PagedLogEntriesModel::setEngine(Engine *engine)
{
    // Read before the binding takes the new engine, as the old one is needed below to disconnect
    // from it.
    Engine *previous = m_binding.engine();
    if (!m_binding.setEngine(engine, [this]() { engineGone(); }))
        return;
    // Without this, live entries of the old server would still be added to the rows of the new
    // one.
    if (previous)
        disconnect(previous->logManager(), &LogManager::logEntryReceived, this,
                   &PagedLogEntriesModel::newLogEntryReceived);
    // The rows and the pending page belong to the old server's log.
    dropRows();
    // Sent after the rows are dropped, so a handler sees the new engine with an empty list and the
    // offset at 0.
    emit engineChanged();
    if (engine)
        connect(engine->logManager(), &LogManager::logEntryReceived, this, &PagedLogEntriesModel::newLogEntryReceived);
}

// The callback given to the binding. It keeps the order of setEngine(), rows first and signal
// second, but touches no engine.
void PagedLogEntriesModel::engineGone()
{
    dropRows();
    emit engineChanged();
}

bool PagedLogEntriesModel::busy() const
{
    return m_busy;
}

bool PagedLogEntriesModel::live() const
{
    return m_live;
}

// The connection to the log manager stays either way; newLogEntryReceived() tests the flag for
// each entry. Rows held are kept.
void PagedLogEntriesModel::setLive(bool live)
{
    if (assignChanged(m_live, live))
        emit liveChanged();
}

QUuid PagedLogEntriesModel::thingId() const
{
    return m_thingId;
}

// Takes effect on later requests and live entries; unlike setTypeIds(), it neither drops the rows
// nor asks for a page.
void PagedLogEntriesModel::setThingId(const QUuid &thingId)
{
    if (assignChanged(m_thingId, thingId))
        emit thingIdChanged();
}

QStringList PagedLogEntriesModel::typeIds() const
{
    QStringList ids;
    ids.reserve(m_typeIds.count());
    for (const QUuid &id : m_typeIds)
        ids.append(id.toString());
    return ids;
}

// The ids are compared after parsing, so another spelling of the same id is no change. Text that
// is no UUID becomes a null id and still counts as an entry of the filter.
void PagedLogEntriesModel::setTypeIds(const QStringList &typeIds)
{
    QList<QUuid> ids;
    ids.reserve(typeIds.count());
    for (const QString &id : typeIds)
        ids.append(QUuid::fromString(id));
    if (!assignChanged(m_typeIds, ids))
        return;
    emit typeIdsChanged();
    qCDebug(dcLogEngine()) << "Resetting model because type ids changed";
    dropRows();
    fetchMore(QModelIndex());
}

QDateTime PagedLogEntriesModel::startTime() const
{
    return m_startTime;
}

// Like the end time, it bounds nothing until both are valid, and a change leaves the rows held as
// they are.
void PagedLogEntriesModel::setStartTime(const QDateTime &startTime)
{
    if (assignChanged(m_startTime, startTime))
        emit startTimeChanged();
}

QDateTime PagedLogEntriesModel::endTime() const
{
    return m_endTime;
}

void PagedLogEntriesModel::setEndTime(const QDateTime &endTime)
{
    if (assignChanged(m_endTime, endTime))
        emit endTimeChanged();
}

QDateTime PagedLogEntriesModel::viewStartTime() const
{
    return m_viewStartTime;
}

void PagedLogEntriesModel::setViewStartTime(const QDateTime &viewStartTime)
{
    if (!assignChanged(m_viewStartTime, viewStartTime))
        return;
    emit viewStartTimeChanged();
    // No view start, no bound to page towards.
    if (!m_viewStartTime.isValid())
        return;
    // The last row is the oldest. With a view start of 10:00, a last row at 10:30 asks for a page
    // and one at 09:50 does not; without rows a page is asked for as well.
    if ((m_entries.isEmpty() || m_entries.last()->msecsSinceEpoch() > m_viewStartTime.toMSecsSinceEpoch())
        && canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

int PagedLogEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.count());
}

QVariant PagedLogEntriesModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which get() returns null, so the lookup may come before the
    // validity check.
    const LogEntry *entry = get(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (role) {
    case RoleTimestamp:
        return entry->timestamp();
    case RoleValue:
        return entry->value();
    case RoleThingId:
        return entry->thingId();
    case RoleTypeId:
        return entry->typeId();
    case RoleSource:
        return int(entry->source());
    case RoleLoggingEventType:
        return int(entry->loggingEventType());
    case RoleErrorCode:
        return entry->errorCode();
    }
    return QVariant();
}

QHash<int, QByteArray> PagedLogEntriesModel::roleNames() const
{
    return {{RoleTimestamp, "timestamp"},
            {RoleValue, "value"},
            {RoleThingId, "thingId"},
            {RoleTypeId, "typeId"},
            {RoleSource, "source"},
            {RoleLoggingEventType, "loggingEventType"},
            {RoleErrorCode, "errorCode"}};
}

// A pending page does not make this false; pagePending() tells that apart.
bool PagedLogEntriesModel::canFetchMore(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return engine() && m_moreAvailable;
}

// QML calls this before it sets the properties and componentComplete() after. An object created in
// C++ gets neither call by itself, so declaring() and completed() are both needed to tell the
// cases apart.
void PagedLogEntriesModel::classBegin()
{
    m_declaring = true;
}

LogEntry *PagedLogEntriesModel::get(int index) const
{
    return index >= 0 && index < m_entries.count() ? m_entries.at(index) : nullptr;
}

// Returns the newest entry that is not later than the moment, found by binary search, which needs
// the rows newest first. With rows at 30, 20 and 10, both 29 and 20 give 20, 35 gives 30, and 5
// gives null.
LogEntry *PagedLogEntriesModel::findClosest(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return nullptr;
    const qint64 msecs = dateTime.toMSecsSinceEpoch();
    const auto found = std::partition_point(m_entries.cbegin(), m_entries.cend(),
                                            [msecs](const LogEntry *row) { return row->msecsSinceEpoch() > msecs; });
    return found == m_entries.cend() ? nullptr : *found;
}

// Converts to the unit shown to the user only when the thing, its class and the state type are all
// found; otherwise the raw value is returned.
QVariant PagedLogEntriesModel::uiValueOf(const LogEntry *entry) const
{
    const Thing *thing = engine() ? engine()->thingManager()->things()->getThing(entry->thingId()) : nullptr;
    const StateType *stateType = thing && thing->thingClass()
            ? thing->thingClass()->stateTypes()->getStateType(entry->typeId())
            : nullptr;
    return stateType ? Types::instance()->toUiValue(entry->value(), stateType->unit()) : entry->value();
}

bool PagedLogEntriesModel::declaring() const
{
    return m_declaring;
}

bool PagedLogEntriesModel::completed() const
{
    return m_completed;
}

void PagedLogEntriesModel::componentComplete()
{
    // Both flags change before the first page is asked for, so fetchMore() already finds the
    // declaration finished.
    m_declaring = false;
    m_completed = true;
    fetchMore(QModelIndex());
}

bool PagedLogEntriesModel::pagePending() const
{
    return !m_pendingRequest.isNull();
}

void PagedLogEntriesModel::setBusy(bool busy)
{
    if (assignChanged(m_busy, busy))
        emit busyChanged();
}

bool PagedLogEntriesModel::moreAvailable() const
{
    return m_moreAvailable;
}

void PagedLogEntriesModel::setNoMoreAvailable()
{
    m_moreAvailable = false;
}

// True when exactly one of the two times is valid. pageParams() and matchesFilters() both ignore
// such a half-set window.
bool PagedLogEntriesModel::timeFilterHalfSet() const
{
    return m_startTime.isValid() != m_endTime.isValid();
}

// A filter that is not set is left out of the request. The offset is the place behind the entries
// already read, so a page must be read before the next one is built.
QVariantMap PagedLogEntriesModel::pageParams(int limit) const
{
    QVariantMap params;
    if (!m_thingId.isNull())
        params.insert(QStringLiteral("thingIds"), QVariantList{m_thingId});
    if (!m_typeIds.isEmpty()) {
        QVariantList ids;
        ids.reserve(m_typeIds.count());
        for (const QUuid &id : m_typeIds)
            ids.append(id);
        params.insert(QStringLiteral("typeIds"), ids);
    }
    if (m_startTime.isValid() && m_endTime.isValid()) {
        const QVariantMap window{{QStringLiteral("startDate"), m_startTime.toSecsSinceEpoch()},
                                 {QStringLiteral("endDate"), m_endTime.toSecsSinceEpoch()}};
        params.insert(QStringLiteral("timeFilters"), QVariantList{window});
    }
    params.insert(QStringLiteral("limit"), limit);
    params.insert(QStringLiteral("offset"), m_nextOffset);
    return params;
}

// Needs an engine and no pending page: an earlier request would stay connected, and its reply
// would be taken in too.
void PagedLogEntriesModel::sendPage(const QVariantMap &params)
{
    qCDebug(dcLogEngine()).noquote() << objectName() << "Logs request:" << loggableJson(params);
    auto *request = new LogsRequest(engine()->jsonRpcClient(), this);
    connect(request, &LogsRequest::replied, this, &PagedLogEntriesModel::logsReply);
    connect(request, &LogsRequest::refused, this, &PagedLogEntriesModel::requestFailed);
    connect(request, &LogsRequest::lost, this, &PagedLogEntriesModel::requestFailed);
    connect(request, &LogsRequest::notOffered, this, &PagedLogEntriesModel::requestNotOffered);
    // Stored before sending, so that a failure during send() finds the request to forget.
    m_pendingRequest = request;
    setListState(ListState::OnItsWay);
    if (request->send(params) < 0)
        requestFailed();
}

void PagedLogEntriesModel::logsReply(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    setLoadFailure(QString());
    // Forgotten before the page is handled, because handlePage() may send the next request, which
    // must not be dropped here. The command id needs no check, as forgotten requests are
    // disconnected.
    forgetPendingRequest();
    handlePage(data);
    // Taken in, unless the page asked for the next one.
    if (!pagePending())
        setListState(ListState::In);
}

// Serves a refusal, a lost request and a failed send alike. The offset and the flag for more
// entries stay untouched, so fetchAgain() can repeat the same page.
void PagedLogEntriesModel::requestFailed()
{
    // Neither the rows nor the end of the log are known any better: the
    // next page is asked for at the same place.
    qCDebug(dcLogEngine()).noquote() << objectName() << "The logs request failed";
    // Said before the request stops being busy.
    setLoadFailure(LogTexts::notLoaded());
    setListState(ListState::Failed);
    forgetPendingRequest();
    setBusy(false);
}

// Unlike a failure, this ends the paging: canFetchMore() is false afterwards, so fetchAgain() does
// nothing until dropRows() sets the flag back.
void PagedLogEntriesModel::requestNotOffered()
{
    qCDebug(dcLogEngine()).noquote() << objectName() << "The server keeps no log to give";
    // Asking again could only be refused again.
    setNoMoreAvailable();
    setLoadFailure(QString());
    setListState(ListState::NotOffered);
    forgetPendingRequest();
    setBusy(false);
}

void PagedLogEntriesModel::setLoadFailure(const QString &failure)
{
    if (assignChanged(m_loadFailure, failure))
        emit loadFailuresChanged();
}

void PagedLogEntriesModel::setListState(ListState::State state)
{
    if (assignChanged(m_listState, state))
        emit listStatesChanged();
}

QVariantMap PagedLogEntriesModel::loadFailures() const
{
    if (m_loadFailure.isEmpty())
        return {};
    return {{QStringLiteral("logs"), m_loadFailure}};
}

// The key is present in every state, unlike in loadFailures(), whose map is empty without a
// failure.
QVariantMap PagedLogEntriesModel::listStates() const
{
    return {{QStringLiteral("logs"), int(m_listState)}};
}

ListState::State PagedLogEntriesModel::listState() const
{
    return m_listState;
}

void PagedLogEntriesModel::fetchAgain()
{
    if (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

void PagedLogEntriesModel::forgetPendingRequest()
{
    if (!m_pendingRequest)
        return;
    // The request may be in the middle of delivering its reply.
    disconnect(m_pendingRequest, nullptr, this, nullptr);
    m_pendingRequest->deleteLater();
    m_pendingRequest = nullptr;
}

// Returns the entries not held yet, while taken counts all that were read, repeats included. The
// entry at which cut returns true is still read; those behind it are not, and the next page starts
// with them.
QList<LogEntry *> PagedLogEntriesModel::readPage(const QVariantList &maps, int *taken,
                                                 const std::function<bool(const LogEntry *)> &cut)
{
    QList<LogEntry *> entries;
    entries.reserve(maps.count());
    for (const QVariant &map : maps) {
        LogEntry *entry = LogEntry::fromMap(map.toMap(), this);
        entries.append(entry);
        if (cut && cut(entry))
            break;
    }
    *taken = int(entries.count());
    // Repeats count too, since the offset is a place in the server's list, not a row count. From
    // offset 50, a page cut at its 20th entry leads to 70.
    m_nextOffset += entries.count();

    int repeats = 0;
    // Repeats stand at the head of a page, so the first entry not held ends the search. With 50
    // rows and offset 50, one live entry during the request shifts the server's list by one: the
    // page starts with the old last row, one repeat is removed, and 51 + 49 rows match the new
    // offset of 100.
    while (repeats < entries.count() && isHeld(entries.at(repeats)))
        ++repeats;
    if (repeats > 0) {
        qCDebug(dcLogEngine()).noquote() << objectName() << "The page repeats" << repeats << "rows held already";
        for (int i = 0; i < repeats; ++i)
            delete entries.at(i);
        entries.remove(0, repeats);
    }
    return entries;
}

bool PagedLogEntriesModel::isHeld(const LogEntry *entry) const
{
    // A repeat is one of the oldest rows, at the end; older rows than the
    // entry may follow it there, newer ones end the search.
    const qint64 msecs = entry->msecsSinceEpoch();
    for (auto row = m_entries.crbegin(); row != m_entries.crend(); ++row) {
        const qint64 held = (*row)->msecsSinceEpoch();
        // For a page that continues the list this is met at the very first row, so the usual
        // search is short.
        if (held > msecs)
            return false;
        if (held == msecs && sameEntry(**row, *entry))
            return true;
    }
    return false;
}

// The entries must be sorted newest first and be no newer than the last row; the order is not
// checked here, yet findClosest() and isHeld() depend on it.
void PagedLogEntriesModel::appendRows(const QList<LogEntry *> &entries,
                                      const std::function<void(LogEntry *entry, int index)> &placed)
{
    // An empty insertion would give beginInsertRows() a last row before the first. With 50 rows
    // and 10 entries the range is 50 to 59.
    if (entries.isEmpty())
        return;
    const int first = int(m_entries.count());
    beginInsertRows(QModelIndex(), first, first + int(entries.count()) - 1);
    for (int i = 0; i < entries.count(); ++i) {
        m_entries.append(entries.at(i));
        // Called while the insertion is still open, with the index within the given entries, not
        // the row. The callback must not change the rows.
        if (placed)
            placed(entries.at(i), i);
    }
    endInsertRows();
    emit countChanged();
}

// The entry must be no older than the first row, as it is put in front without a comparison.
void PagedLogEntriesModel::insertOnTop(LogEntry *entry)
{
    // One that comes while a page is pending was logged before the server
    // answered: the page was asked for at the old place in the shifted list,
    // and the entry's row shows as a repeat at its head.
    if (!m_pendingRequest)
        ++m_nextOffset;
    beginInsertRows(QModelIndex(), 0, 0);
    m_entries.prepend(entry);
    endInsertRows();
    emit countChanged();
}

// False without rows, whereas setViewStartTime() takes an empty list as a reason to ask for a
// page.
bool PagedLogEntriesModel::viewStartNotReached() const
{
    return m_viewStartTime.isValid() && !m_entries.isEmpty()
            && m_entries.last()->msecsSinceEpoch() > m_viewStartTime.toMSecsSinceEpoch();
}

// Applies to live entries the same filters that pageParams() sends to the server, so both kinds of
// rows fit the same list. A missing id reads as null and fails a filter that is set.
bool PagedLogEntriesModel::matchesFilters(const QVariantMap &map) const
{
    if (!m_thingId.isNull() && map.value(QStringLiteral("thingId")).toUuid() != m_thingId)
        return false;
    if (!m_typeIds.isEmpty() && !m_typeIds.contains(map.value(QStringLiteral("typeId")).toUuid()))
        return false;
    if (m_startTime.isValid() && m_endTime.isValid()) {
        // Both bounds are inclusive and compared as whole seconds, as in the request. A window
        // from 100.7 s to 105.2 s travels as 100 to 105, so an entry at 105900 ms still fits and
        // one at 106000 ms does not.
        const qint64 second = secondOf(map.value(QStringLiteral("timestamp")).toLongLong());
        if (second < m_startTime.toSecsSinceEpoch() || second > m_endTime.toSecsSinceEpoch())
            return false;
    }
    return true;
}

void PagedLogEntriesModel::newLogEntryReceived(const QVariantMap &data)
{
    if (m_live && matchesFilters(data))
        takeLiveEntry(data);
}

// Does nothing here. dropRows() calls it once the rows, the offset and the busy flag are reset,
// but before countChanged().
void PagedLogEntriesModel::rowsDropped()
{
}

// Puts the paging back to its start without asking for a page itself; setTypeIds() does that
// afterwards.
void PagedLogEntriesModel::dropRows()
{
    // Before the views hear of it: they may ask for the first page at once.
    forgetPendingRequest();
    // The rows are not the log of these filters or of this server yet.
    setListState(ListState::Unasked);
    m_nextOffset = 0;
    // The end of the log was that of other filters or another server.
    m_moreAvailable = true;
    const bool hadRows = !m_entries.isEmpty();
    if (hadRows) {
        beginResetModel();
        // Deleted later, not at once, because views and bindings may still use the entries until
        // the reset has gone through.
        for (LogEntry *entry : qAsConst(m_entries))
            entry->deleteLater();
        m_entries.clear();
        endResetModel();
    }
    // Not simply false: a view may have asked for the first page during the reset, and that
    // request must keep the model busy.
    setBusy(pagePending());
    rowsDropped();
    if (hadRows)
        emit countChanged();
}
