#include "energy/energylogs.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "energy/energyexperiencecategories.h"
#include "engine/engine.h"

#include <utility>

EnergyLogs::EnergyLogs(QObject *parent)
    : QAbstractListModel(parent),
      m_binding(this, dcEnergyLogs(), {QStringLiteral("Energy")}, "notificationReceivedInternal")
{
}

EnergyLogs::~EnergyLogs() = default;

bool EnergyLogs::experienceAvailable(const Engine *engine)
{
    if (!engine)
        return false;
    const QString version = engine->jsonRpcClient()->experiences().value(QStringLiteral("Energy")).toString();
    return version.compare(QLatin1String("1.0"), Qt::CaseSensitive) >= 0;
}

QString EnergyLogs::sampleRateKey(SampleRate sampleRate)
{
    return WireEnum::toKey(sampleRate);
}

qint64 EnergyLogs::sampleSeconds(SampleRate sampleRate)
{
    return qint64(sampleRate) * 60;
}

Engine *EnergyLogs::engine() const
{
    return m_binding.engine();
}

void EnergyLogs::setEngine(Engine *engine)
{
    Engine *previous = m_binding.engine();
    if (!m_binding.setEngine(engine, [this]() {
            emit engineChanged();
            engineLeft();
        })) {
        return;
    }
    emit engineChanged();
    // The previous server's rows would count as covering the window, and
    // its live entries would join them.
    if (previous)
        engineLeft();
    if (experienceAvailable(engine))
        m_binding.registerNotifications();
}

void EnergyLogs::engineLeft()
{
    dropRequest();
    clear();
}

EnergyLogs::SampleRate EnergyLogs::sampleRate() const
{
    return m_sampleRate;
}

void EnergyLogs::setSampleRate(SampleRate sampleRate)
{
    if (m_sampleRate == sampleRate)
        return;
    m_sampleRate = sampleRate;
    emit sampleRateChanged();
    clear();
}

QDateTime EnergyLogs::startTime() const
{
    return m_startTime;
}

void EnergyLogs::setStartTime(const QDateTime &startTime)
{
    if (m_startTime == startTime && m_startTime.isValid() == startTime.isValid())
        return;
    m_startTime = startTime;
    emit startTimeChanged();
}

QDateTime EnergyLogs::endTime() const
{
    return m_endTime;
}

void EnergyLogs::setEndTime(const QDateTime &endTime)
{
    if (m_endTime == endTime && m_endTime.isValid() == endTime.isValid())
        return;
    m_endTime = endTime;
    emit endTimeChanged();
}

bool EnergyLogs::live() const
{
    return m_live;
}

void EnergyLogs::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    emit liveChanged();
}

bool EnergyLogs::fetchingData() const
{
    return m_fetchingData;
}

bool EnergyLogs::loadingInhibited() const
{
    return m_loadingInhibited;
}

void EnergyLogs::setLoadingInhibited(bool loadingInhibited)
{
    if (m_loadingInhibited == loadingInhibited)
        return;
    m_loadingInhibited = loadingInhibited;
    emit loadingInhibitedChanged();
}

double EnergyLogs::minValue() const
{
    return m_minValue;
}

double EnergyLogs::maxValue() const
{
    return m_maxValue;
}

int EnergyLogs::count() const
{
    return int(m_entries.count());
}

int EnergyLogs::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_entries.count());
}

QVariant EnergyLogs::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

void EnergyLogs::classBegin()
{
}

void EnergyLogs::componentComplete()
{
    m_componentCompleted = true;
}

EnergyLogEntry *EnergyLogs::get(int index) const
{
    if (index < 0 || index >= m_entries.count())
        return nullptr;
    return m_entries.at(index);
}

int EnergyLogs::indexOf(const QDateTime &timestamp) const
{
    if (m_entries.isEmpty() || !timestamp.isValid())
        return -1;
    const qint64 target = timestamp.toMSecsSinceEpoch();
    auto msecsAt = [this](int index) { return m_entries.at(index)->msecsSinceEpoch(); };
    if (target < msecsAt(0) || target > msecsAt(int(m_entries.count()) - 1))
        return -1;
    int low = 0;
    int high = int(m_entries.count()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const qint64 msecs = msecsAt(middle);
        if (msecs < target)
            low = middle + 1;
        else if (msecs == target)
            return middle;
        else
            high = middle - 1;
    }
    // low is the first later entry, low - 1 the last earlier one.
    return msecsAt(low) - target < target - msecsAt(low - 1) ? low : low - 1;
}

EnergyLogEntry *EnergyLogs::find(const QDateTime &timestamp) const
{
    return get(indexOf(timestamp));
}

QList<EnergyLogEntry *> EnergyLogs::entries() const
{
    return m_entries;
}

void EnergyLogs::clear()
{
    const int oldCount = int(m_entries.count());
    beginResetModel();
    for (EnergyLogEntry *entry : qAsConst(m_entries))
        entry->deleteLater();
    m_entries.clear();
    endResetModel();
    emit countChanged();
    emit entriesRemoved(0, oldCount);
    m_minValue = 0;
    emit minValueChanged();
    m_maxValue = 0;
    emit maxValueChanged();
}

QVariantMap EnergyLogs::fetchParams() const
{
    return {};
}

void EnergyLogs::fetchLogs()
{
    fetch(Gap::Any);
}

void EnergyLogs::fetch(Gap gap)
{
    if (m_loadingInhibited || !m_componentCompleted || !engine())
        return;
    if (!experienceAvailable(engine()))
        return;
    if (m_fetchingData) {
        qCDebug(dcEnergyLogs()) << "Already busy.. queing up call";
        m_fetchPending = true;
        return;
    }

    QVariantMap params = fetchParams();
    params.insert(QStringLiteral("sampleRate"), sampleRateKey(m_sampleRate));
    if (m_startTime.isValid() && m_endTime.isValid()) {
        const qint64 sample = sampleSeconds(m_sampleRate);
        QDateTime from = m_startTime;
        QDateTime to = m_endTime;
        qCDebug(dcEnergyLogs()) << "request timeframe: " << m_startTime.toString(Qt::ISODate) << " - "
                                << m_endTime.toString(Qt::ISODate);
        if (!m_entries.isEmpty()) {
            const QDateTime first = m_entries.first()->timestamp();
            const QDateTime last = m_entries.last()->timestamp();
            qCDebug(dcEnergyLogs()) << "existing timeframe:" << first.toString(Qt::ISODate) << " - "
                                    << last.toString(Qt::ISODate);
            if (gap == Gap::Any && m_startTime < first) {
                to = qMin(m_endTime, first.addSecs(-sample));
                // The later gap is asked for once this reply is in: one
                // request for the whole window would ask again for all
                // that is held in between.
                m_laterGapPending = last < m_endTime;
            } else if (last < m_endTime) {
                from = qMax(m_startTime, last.addSecs(sample));
            } else {
                return;
            }
        }
        params.insert(QStringLiteral("from"), from.toSecsSinceEpoch());
        params.insert(QStringLiteral("to"), to.toSecsSinceEpoch());
        qCDebug(dcEnergyLogs()) << "Fetching from" << from.toString(Qt::ISODate) << "to" << to.toString(Qt::ISODate)
                                << "with sample rate" << sampleRateKey(m_sampleRate);
    }

    qCDebug(dcEnergyLogs()).noquote() << "Fetching energy logs:" << loggableJson(params);
    m_requestRate = m_sampleRate;
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_binding.send(QStringLiteral("Energy.Get") + logsName(), params, &EnergyLogs::ownLogsReply);
}

void EnergyLogs::ownLogsReply(int commandId, const QVariantMap &params)
{
    if (m_binding.replyFailed()) {
        qCDebug(dcEnergyLogs()) << "Energy logs request" << commandId << "failed";
        // The next fetch of the page asks for both gaps again.
        m_laterGapPending = false;
        finishFetch();
        return;
    }
    if (m_requestRate != m_sampleRate) {
        // Its entries would count as covering the window at the new rate.
        qCDebug(dcEnergyLogs()) << "Dropping energy logs of the former sample rate" << sampleRateKey(m_requestRate);
        m_laterGapPending = false;
        finishFetch();
        return;
    }
    getLogsResponse(commandId, params);
}

void EnergyLogs::getLogsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcEnergyLogs()).noquote() << "Logs response:" << loggableJson(params);
    double min = 0;
    double max = 0;
    const QList<EnergyLogEntry *> entries = unpackEntries(params, &min, &max);
    qCDebug(dcEnergyLogs()) << "Energy logs received" << entries.count();
    if (entries.isEmpty())
        qCDebug(dcEnergyLogs()) << "Received empty log entries set.";
    else
        mergeEntries(entries, min, max);
    finishFetch();
}

void EnergyLogs::mergeEntries(QList<EnergyLogEntry *> entries, double min, double max)
{
    if (m_entries.isEmpty()) {
        setEntries(entries, min, max);
        return;
    }
    const qint64 sample = sampleSeconds(m_sampleRate);
    const QDateTime firstNew = entries.first()->timestamp();
    const QDateTime lastNew = entries.last()->timestamp();
    const QDateTime firstHeld = m_entries.first()->timestamp();
    const QDateTime lastHeld = m_entries.last()->timestamp();

    if (firstNew < firstHeld) {
        if (lastNew.addSecs(sample) == firstHeld) {
            insertEntries(0, entries);
            widen(min, max);
            return;
        }
        qCDebug(dcEnergyLogs()) << "End of fetched entrie does not line up with start of existing entries. Discarding existing entries"
                                << lastNew.addSecs(sample).toString(Qt::ISODate) << " - " << firstHeld.toString(Qt::ISODate);
        clear();
        if (firstNew <= m_startTime && lastNew >= m_endTime) {
            setEntries(entries, min, max);
        } else {
            qDeleteAll(entries);
            // Still fetching, so this only marks the whole window for after
            // this reply.
            fetchLogs();
        }
        return;
    }
    if (firstNew.addSecs(-sample) == lastHeld) {
        insertEntries(int(m_entries.count()), entries);
        widen(min, max);
        return;
    }
    clear();
    setEntries(entries, min, max);
}

void EnergyLogs::insertEntries(int index, const QList<EnergyLogEntry *> &entries)
{
    beginInsertRows(QModelIndex(), index, index + int(entries.count()) - 1);
    for (int i = 0; i < entries.count(); ++i)
        m_entries.insert(index + i, entries.at(i));
    endInsertRows();
    emit countChanged();
    announceAdded(index, entries);
}

void EnergyLogs::setEntries(const QList<EnergyLogEntry *> &entries, double min, double max)
{
    insertEntries(0, entries);
    m_minValue = min;
    emit minValueChanged();
    m_maxValue = max;
    emit maxValueChanged();
}

void EnergyLogs::widen(double min, double max)
{
    if (min < m_minValue) {
        m_minValue = min;
        emit minValueChanged();
    }
    if (max > m_maxValue) {
        m_maxValue = max;
        emit maxValueChanged();
    }
}

void EnergyLogs::finishFetch()
{
    m_fetchingData = false;
    // A fetch asked for meanwhile chooses its gaps anew; otherwise the later
    // gap of a window that lacked both follows, once: whatever its reply
    // holds, nothing more is asked until the page fetches again, so a
    // window reaching past the server's newest sample ends here.
    const bool laterGap = std::exchange(m_laterGapPending, false);
    if (m_fetchPending || laterGap) {
        if (m_fetchPending) {
            qCDebug(dcEnergyLogs()) << "Fetching again...";
            m_fetchPending = false;
            fetch(Gap::Any);
        } else {
            fetch(Gap::Later);
        }
        if (!m_fetchingData)
            emit fetchingDataChanged();
        return;
    }
    emit fetchingDataChanged();
}

void EnergyLogs::dropRequest()
{
    m_fetchPending = false;
    m_laterGapPending = false;
    if (!m_fetchingData)
        return;
    m_fetchingData = false;
    emit fetchingDataChanged();
}

void EnergyLogs::appendEntry(EnergyLogEntry *entry, double min, double max)
{
    if (!m_entries.isEmpty() && entry->timestamp() <= m_entries.last()->timestamp()) {
        qCDebug(dcEnergyLogs()) << "Dropping live entry of" << entry->timestamp().toString(Qt::ISODate)
                                << "not after the last row";
        delete entry;
        return;
    }
    entry->setParent(this);
    const int index = int(m_entries.count());
    beginInsertRows(QModelIndex(), index, index);
    m_entries.append(entry);
    endInsertRows();
    emit countChanged();
    emit entryAdded(index, entry);
    announceAdded(index, {entry});
    widen(min, max);
}

void EnergyLogs::appendEntries(const QList<EnergyLogEntry *> &entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(m_entries.count());
    beginInsertRows(QModelIndex(), first, first + int(entries.count()) - 1);
    for (EnergyLogEntry *entry : entries) {
        entry->setParent(this);
        m_entries.append(entry);
        emit entryAdded(int(m_entries.count()) - 1, entry);
    }
    endInsertRows();
    announceAdded(first, entries);
    emit countChanged();
}

void EnergyLogs::announceAdded(int index, const QList<EnergyLogEntry *> &entries)
{
    // Views that count rows rely on the second right after the first, also
    // when they listen to both.
    emit entriesAdded(index, entries);
    emit entriesAddedIdx(index, int(entries.count()));
}

void EnergyLogs::notificationReceivedInternal(const QVariantMap &data)
{
    if (!m_live)
        return;
    if (data.value(QStringLiteral("notification")).toString().contains(QLatin1String("Log")))
        notificationReceived(data);
}
