#include "newlogsmodel.h"

#include "core/assignchanged.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "logs/logmanager.h"
#include "logs/logsloggingcategories.h"
#include "logs/logsrequest.h"
#include "logs/logtexts.h"

#include <algorithm>

NewLogsModel::NewLogsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_binding(this, dcLogEngine())
{
    connect(this, &NewLogsModel::entriesAdded, this,
            [this](int index, const QList<NewLogEntry *> &entries) { emit entriesAddedIdx(index, int(entries.count())); });
}

NewLogsModel::~NewLogsModel() = default;

Engine *NewLogsModel::engine() const
{
    return m_binding.engine();
}

void NewLogsModel::setEngine(Engine *engine)
{
    Engine *previous = m_binding.engine();
    const bool changed = m_binding.setEngine(engine, [this]() {
        dropPendingRequest();
        emit engineChanged();
    });
    if (!changed)
        return;
    if (previous)
        disconnect(previous->logManager(), &LogManager::logEntryReceived, this, &NewLogsModel::newLogEntryReceived);
    // A reply of the old engine's server must not reach the rows.
    dropPendingRequest();
    emit engineChanged();
    if (engine)
        connect(engine->logManager(), &LogManager::logEntryReceived, this, &NewLogsModel::newLogEntryReceived);
}

QString NewLogsModel::source() const
{
    return m_sources.value(0);
}

void NewLogsModel::setSource(const QString &source)
{
    setSources(QStringList{source});
}

QStringList NewLogsModel::sources() const
{
    return m_sources;
}

void NewLogsModel::setSources(const QStringList &sources)
{
    if (!assignChanged(m_sources, sources))
        return;
    dropPendingRequest();
    emit sourcesChanged();
}

QStringList NewLogsModel::columns() const
{
    return m_columns;
}

void NewLogsModel::setColumns(const QStringList &columns)
{
    if (assignChanged(m_columns, columns))
        emit columnsChanged();
}

QVariantMap NewLogsModel::filter() const
{
    return m_filter;
}

void NewLogsModel::setFilter(const QVariantMap &filter)
{
    if (assignChanged(m_filter, filter))
        emit filterChanged();
}

QDateTime NewLogsModel::startTime() const
{
    return m_startTime;
}

void NewLogsModel::setStartTime(const QDateTime &startTime)
{
    if (assignChanged(m_startTime, startTime))
        emit startTimeChanged();
}

QDateTime NewLogsModel::endTime() const
{
    return m_endTime;
}

void NewLogsModel::setEndTime(const QDateTime &endTime)
{
    if (assignChanged(m_endTime, endTime))
        emit endTimeChanged();
}

NewLogsModel::SampleRate NewLogsModel::sampleRate() const
{
    return m_sampleRate;
}

void NewLogsModel::setSampleRate(SampleRate sampleRate)
{
    if (!assignChanged(m_sampleRate, sampleRate))
        return;
    emit sampleRateChanged();
    clear();
}

Qt::SortOrder NewLogsModel::sortOrder() const
{
    return m_sortOrder;
}

void NewLogsModel::setSortOrder(Qt::SortOrder sortOrder)
{
    if (!assignChanged(m_sortOrder, sortOrder))
        return;
    emit sortOrderChanged();
    clear();
}

int NewLogsModel::fetchBlockSize() const
{
    return m_fetchBlockSize;
}

void NewLogsModel::setFetchBlockSize(int fetchBlockSize)
{
    if (assignChanged(m_fetchBlockSize, fetchBlockSize))
        emit fetchBlockSizeChanged();
}

bool NewLogsModel::live() const
{
    return m_live;
}

void NewLogsModel::setLive(bool live)
{
    if (assignChanged(m_live, live))
        emit liveChanged();
}

bool NewLogsModel::busy() const
{
    return m_busy;
}

int NewLogsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.count());
}

QVariant NewLogsModel::data(const QModelIndex &index, int role) const
{
    const NewLogEntry *entry = get(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (role) {
    case RoleSource:
        return entry->source();
    case RoleTimestamp:
        return entry->timestamp();
    case RoleValues:
        return entry->values();
    }
    return QVariant();
}

QHash<int, QByteArray> NewLogsModel::roleNames() const
{
    return {{RoleSource, "source"}, {RoleTimestamp, "timestamp"}, {RoleValues, "values"}};
}

void NewLogsModel::fetchMore(const QModelIndex &parent)
{
    // Views ask only while canFetchMore() holds; others may ask any time.
    if (engine() && m_completed && canFetchMore(parent))
        fetchLogs();
}

bool NewLogsModel::canFetchMore(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    if (!m_moreAvailable)
        return false;
    // Pages of several sources are not walked; a view gets one page of them.
    return m_sources.count() == 1 || m_entries.isEmpty();
}

void NewLogsModel::classBegin()
{
}

void NewLogsModel::componentComplete()
{
    m_completed = true;
}

NewLogEntry *NewLogsModel::get(int index) const
{
    return index >= 0 && index < m_entries.count() ? m_entries.at(index) : nullptr;
}

NewLogEntry *NewLogsModel::find(const QDateTime &timestamp) const
{
    if (m_entries.isEmpty() || !timestamp.isValid())
        return nullptr;
    const qint64 key = timestamp.toMSecsSinceEpoch();
    // The first row that does not lie before the moment in row order; the
    // nearest entry is that row or the one before it.
    const auto firstNotBefore = std::partition_point(m_entries.cbegin(), m_entries.cend(), [this, key](const NewLogEntry *row) {
        return m_sortOrder == Qt::AscendingOrder ? row->msecsSinceEpoch() < key : row->msecsSinceEpoch() > key;
    });
    const int row = int(firstNotBefore - m_entries.cbegin());
    if (row == 0)
        return m_entries.first();
    if (row == m_entries.count())
        return m_entries.last();
    NewLogEntry *before = m_entries.at(row - 1);
    NewLogEntry *after = m_entries.at(row);
    const qint64 distanceBefore = qAbs(before->msecsSinceEpoch() - key);
    const qint64 distanceAfter = qAbs(after->msecsSinceEpoch() - key);
    return distanceAfter < distanceBefore ? after : before;
}

NewLogsModel::Mode NewLogsModel::requestMode() const
{
    if (m_sampleRate != SampleRateAny)
        return Mode::Resampled;
    if (m_startTime.isNull() || m_endTime.isNull())
        return Mode::Paged;
    return Mode::Window;
}

void NewLogsModel::fetchLogs()
{
    if (!engine())
        return;

    QVariantMap params;
    params.insert(QStringLiteral("sources"), m_sources);
    params.insert(QStringLiteral("columns"), m_columns);
    params.insert(QStringLiteral("filter"), m_filter);

    const Mode mode = requestMode();
    switch (mode) {
    case Mode::Resampled:
        if (m_startTime.isNull() || m_endTime.isNull()) {
            qCWarning(dcLogEngine()) << "startTime and endTime is required when asking for resampling";
            return;
        }
        params.insert(QStringLiteral("startTime"), m_startTime.toMSecsSinceEpoch());
        params.insert(QStringLiteral("endTime"), m_endTime.toMSecsSinceEpoch());
        params.insert(QStringLiteral("sampleRate"), WireEnum::toKey(m_sampleRate));
        break;
    case Mode::Window:
        params.insert(QStringLiteral("startTime"), m_startTime.toMSecsSinceEpoch());
        params.insert(QStringLiteral("endTime"), m_endTime.toMSecsSinceEpoch());
        break;
    case Mode::Paged:
        // Pages are taken one at a time: a second request for the same page
        // would bring its rows twice.
        if (m_pendingRequest) {
            qCDebug(dcLogEngine()) << "A page of logs is still pending; not fetching another one";
            return;
        }
        params.insert(QStringLiteral("limit"), m_fetchBlockSize);
        // Every page of a walk ends at the same moment, so that entries
        // logged during the walk do not push older entries to later pages.
        if (m_walkEndTime.isNull())
            m_walkEndTime = QDateTime::currentDateTime();
        if (m_pagedEntries > 0)
            params.insert(QStringLiteral("offset"), m_pagedEntries);
        params.insert(QStringLiteral("endTime"), m_walkEndTime.toMSecsSinceEpoch());
        break;
    }

    params.insert(QStringLiteral("sortOrder"), WireEnum::toKey(m_sortOrder));

    qCDebug(dcLogEngine()).noquote() << "Fetching logs:" << loggableJson(params);
    sendRequest(params, mode);
}

void NewLogsModel::sendRequest(const QVariantMap &params, Mode mode)
{
    // A window request replaces the rows; an older window request still
    // pending is superseded by it.
    dropPendingRequest();
    auto *request = new LogsRequest(engine()->jsonRpcClient(), this);
    connect(request, &LogsRequest::replied, this, &NewLogsModel::requestAnswered);
    // This model takes a refusal as the end of the log, a lost request not;
    // either is said as a failure.
    connect(request, &LogsRequest::refused, this, &NewLogsModel::requestRefused);
    connect(request, &LogsRequest::lost, this, &NewLogsModel::requestLost);
    connect(request, &LogsRequest::notOffered, this, &NewLogsModel::requestNotOffered);
    m_pendingRequest = request;
    m_pendingMode = mode;
    setListState(ListState::OnItsWay);
    request->send(params);
    setBusy(true);
}

void NewLogsModel::dropPendingRequest()
{
    if (!m_pendingRequest)
        return;
    // The request may be in the middle of delivering its reply.
    disconnect(m_pendingRequest, nullptr, this, nullptr);
    m_pendingRequest->deleteLater();
    m_pendingRequest = nullptr;
    // What was asked for will not come.
    if (m_listState == ListState::OnItsWay)
        setListState(ListState::Unasked);
    setBusy(false);
}

void NewLogsModel::setBusy(bool busy)
{
    if (assignChanged(m_busy, busy))
        emit busyChanged();
}

void NewLogsModel::requestLost(int commandId)
{
    Q_UNUSED(commandId)
    qCDebug(dcLogEngine()) << "The logs request failed without a reply";
    // Said before the request stops being busy.
    setLoadFailure(LogTexts::notLoaded());
    setListState(ListState::Failed);
    dropPendingRequest();
}

void NewLogsModel::requestAnswered(int commandId, const QVariantMap &data)
{
    setLoadFailure(QString());
    logsReply(commandId, data);
    // Taken in, unless a view asked for more meanwhile.
    if (!m_pendingRequest)
        setListState(ListState::In);
}

void NewLogsModel::requestRefused(int commandId, const QVariantMap &data)
{
    setLoadFailure(LogTexts::notLoaded());
    setListState(ListState::Failed);
    logsReply(commandId, data);
}

void NewLogsModel::requestNotOffered(int commandId)
{
    // The server keeps no log to give: nothing failed, and there is no more.
    qCDebug(dcLogEngine()) << "The server keeps no log to give";
    setLoadFailure(QString());
    setListState(ListState::NotOffered);
    logsReply(commandId, QVariantMap());
}

void NewLogsModel::setLoadFailure(const QString &failure)
{
    if (assignChanged(m_loadFailure, failure))
        emit loadFailuresChanged();
}

void NewLogsModel::setListState(ListState::State state)
{
    if (assignChanged(m_listState, state))
        emit listStatesChanged();
}

QVariantMap NewLogsModel::loadFailures() const
{
    if (m_loadFailure.isEmpty())
        return {};
    return {{QStringLiteral("logs"), m_loadFailure}};
}

QVariantMap NewLogsModel::listStates() const
{
    return {{QStringLiteral("logs"), int(m_listState)}};
}

ListState::State NewLogsModel::listState() const
{
    return m_listState;
}

void NewLogsModel::fetchAgain()
{
    if (m_entries.isEmpty())
        fetchLogs();
    else
        fetchMore(QModelIndex());
}

void NewLogsModel::logsReply(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    const Mode mode = m_pendingMode;
    dropPendingRequest();

    const QVariantList maps = data.value(QStringLiteral("logEntries")).toList();
    QList<NewLogEntry *> batch;
    batch.reserve(maps.count());
    const bool debug = dcLogEngine().isDebugEnabled();
    for (const QVariant &map : maps) {
        NewLogEntry *entry = NewLogEntry::fromMap(map.toMap(), this);
        if (debug)
            qCDebug(dcLogEngine()) << "Log entry:" << entry->timestamp() << entry->values();
        batch.append(entry);
    }
    m_moreAvailable = batch.count() >= m_fetchBlockSize;
    qCDebug(dcLogEngine()) << "Logs received:" << batch.count();

    sortEntries(batch);
    if (mode == Mode::Paged) {
        m_pagedEntries += int(batch.count());
        if (batch.isEmpty())
            emit entriesAdded(rowCount(), {});
        else
            insertSorted(batch);
        emit countChanged();
    } else {
        replaceEntries(batch);
    }
}

void NewLogsModel::newLogEntryReceived(const QVariantMap &data)
{
    const QString source = data.value(QStringLiteral("source")).toString();
    if (!m_live || m_sampleRate != SampleRateAny || !m_sources.contains(source))
        return;
    qCDebug(dcLogEngine()) << "New entry!" << m_sources << source << m_sampleRate;
    insertSorted({NewLogEntry::fromMap(data, this)});
    emit countChanged();
}

bool NewLogsModel::precedes(qint64 msecs, const NewLogEntry *row) const
{
    return m_sortOrder == Qt::AscendingOrder ? msecs < row->msecsSinceEpoch() : msecs > row->msecsSinceEpoch();
}

int NewLogsModel::insertionRow(qint64 msecs) const
{
    // A newer entry of the same moment goes to the newer side: after rows of
    // the same moment when ascending, before them when descending.
    const auto place = std::partition_point(m_entries.cbegin(), m_entries.cend(), [this, msecs](const NewLogEntry *row) {
        return m_sortOrder == Qt::AscendingOrder ? row->msecsSinceEpoch() <= msecs : row->msecsSinceEpoch() > msecs;
    });
    return int(place - m_entries.cbegin());
}

void NewLogsModel::insertSorted(const QList<NewLogEntry *> &entries)
{
    int next = 0;
    while (next < entries.count()) {
        const int row = insertionRow(entries.at(next)->msecsSinceEpoch());
        // The run takes every following entry that belongs before the same
        // row, which is all of them in the usual case of a page or a live
        // entry at one end of the rows.
        int end = next + 1;
        if (row < m_entries.count()) {
            while (end < entries.count() && precedes(entries.at(end)->msecsSinceEpoch(), m_entries.at(row)))
                ++end;
        } else {
            end = int(entries.count());
        }
        const QList<NewLogEntry *> run = entries.mid(next, end - next);
        beginInsertRows(QModelIndex(), row, row + int(run.count()) - 1);
        m_entries.insert(row, run.count(), nullptr);
        std::copy(run.cbegin(), run.cend(), m_entries.begin() + row);
        endInsertRows();
        emit entriesAdded(row, run);
        next = end;
    }
}

void NewLogsModel::sortEntries(QList<NewLogEntry *> &entries) const
{
    // The server sends its pages in the order asked for; a stable sort keeps
    // that order for entries of the same moment and costs little when sorted.
    const auto inRowOrder = [this](const NewLogEntry *a, const NewLogEntry *b) { return precedes(a->msecsSinceEpoch(), b); };
    if (!std::is_sorted(entries.cbegin(), entries.cend(), inRowOrder))
        std::stable_sort(entries.begin(), entries.end(), inRowOrder);
}

void NewLogsModel::replaceEntries(const QList<NewLogEntry *> &entries)
{
    const QList<NewLogEntry *> old = m_entries;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit entriesRemoved(0, int(old.count()));
    for (NewLogEntry *entry : old)
        entry->deleteLater();

    if (!entries.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(entries.count()) - 1);
        m_entries = entries;
        endInsertRows();
    }
    emit entriesAdded(0, entries);
    emit countChanged();
}

void NewLogsModel::clear()
{
    const int count = int(m_entries.count());
    beginResetModel();
    for (NewLogEntry *entry : qAsConst(m_entries))
        entry->deleteLater();
    m_entries.clear();
    endResetModel();
    m_walkEndTime = QDateTime();
    m_pagedEntries = 0;
    // A reply to a request made before must not fill the emptied rows.
    dropPendingRequest();
    // The rows are to be asked for anew.
    setListState(ListState::Unasked);
    emit countChanged();
    emit entriesRemoved(0, count);
}
