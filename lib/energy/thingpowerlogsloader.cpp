#include "energy/thingpowerlogsloader.h"

#include "core/loggablejson.h"
#include "energy/energyexperiencecategories.h"
#include "engine/engine.h"

#include <QTimer>

#include <utility>

ThingPowerLogsLoader::ThingPowerLogsLoader(QObject *parent)
    : QObject(parent),
      m_binding(this, dcEnergyLogs())
{
}

ThingPowerLogsLoader::~ThingPowerLogsLoader() = default;

Engine *ThingPowerLogsLoader::engine() const
{
    return m_binding.engine();
}

void ThingPowerLogsLoader::setEngine(Engine *engine)
{
    if (!m_binding.setEngine(engine, [this]() {
            resetCachedRange();
            dropRequest();
            emit engineChanged();
        })) {
        return;
    }
    // What was asked of the previous server is not held by the models of
    // the next one.
    resetCachedRange();
    dropRequest();
    emit engineChanged();
}

EnergyLogs::SampleRate ThingPowerLogsLoader::sampleRate() const
{
    return m_sampleRate;
}

void ThingPowerLogsLoader::setSampleRate(EnergyLogs::SampleRate sampleRate)
{
    if (m_sampleRate == sampleRate)
        return;
    m_sampleRate = sampleRate;
    emit sampleRateChanged();
    resetCachedRange();
}

QDateTime ThingPowerLogsLoader::startTime() const
{
    return m_startTime;
}

void ThingPowerLogsLoader::setStartTime(const QDateTime &startTime)
{
    if (m_startTime == startTime && m_startTime.isValid() == startTime.isValid())
        return;
    m_startTime = startTime;
    emit startTimeChanged();
}

QDateTime ThingPowerLogsLoader::endTime() const
{
    return m_endTime;
}

void ThingPowerLogsLoader::setEndTime(const QDateTime &endTime)
{
    if (m_endTime == endTime && m_endTime.isValid() == endTime.isValid())
        return;
    m_endTime = endTime;
    emit endTimeChanged();
}

bool ThingPowerLogsLoader::fetchingData() const
{
    return m_fetchingData;
}

void ThingPowerLogsLoader::addThingId(const QUuid &thingId)
{
    if (thingId.isNull() || m_thingIds.contains(thingId))
        return;
    m_thingIds.append(thingId);
    resetCachedRange();
    if (m_fetchingData)
        m_fetchPending = true;
    else if (m_fetchPending && !m_fetchQueued)
        queueFetch();
}

void ThingPowerLogsLoader::resetCachedRange()
{
    m_cachedStart = QDateTime();
    m_cachedEnd = QDateTime();
}

void ThingPowerLogsLoader::queueFetch()
{
    if (m_fetchQueued)
        return;
    m_fetchQueued = true;
    QTimer::singleShot(0, this, [this]() {
        m_fetchQueued = false;
        if (m_fetchPending && !m_fetchingData)
            fetchLogs();
    });
}

QList<QUuid> ThingPowerLogsLoader::thingIds() const
{
    return m_thingIds;
}

void ThingPowerLogsLoader::fetchLogs()
{
    fetch();
}

bool ThingPowerLogsLoader::fetch()
{
    if (!EnergyLogs::experienceAvailable(engine())) {
        qCDebug(dcEnergyLogs()) << "Not fetching logs" << engine();
        return false;
    }
    if (m_thingIds.isEmpty()) {
        qCDebug(dcEnergyLogs()) << "No thing ids registered yet, delaying fetch";
        m_fetchPending = true;
        return false;
    }
    if (m_fetchingData) {
        qCDebug(dcEnergyLogs()) << "Already busy.. queing up call";
        m_fetchPending = true;
        return false;
    }
    m_fetchPending = false;

    QVariantList ids;
    for (const QUuid &id : qAsConst(m_thingIds))
        ids.append(id);
    QVariantMap params{{QStringLiteral("thingIds"), ids},
                       {QStringLiteral("includeCurrent"), true},
                       {QStringLiteral("sampleRate"), EnergyLogs::sampleRateKey(m_sampleRate)}};
    if (m_startTime.isValid() && m_endTime.isValid()) {
        QDateTime from = m_startTime;
        QDateTime to = m_endTime;
        if (!m_cachedStart.isValid() || !m_cachedEnd.isValid()) {
            m_cachedStart = m_startTime;
            m_cachedEnd = m_endTime;
        } else if (m_startTime < m_cachedStart) {
            to = m_cachedStart;
            m_cachedStart = m_startTime;
            // The later gap is asked for once this reply is in, so that
            // each model can meet its rows at both ends in turn.
            m_laterGapPending = m_cachedEnd < m_endTime;
        } else if (m_cachedEnd < m_endTime) {
            from = m_cachedEnd;
            m_cachedEnd = m_endTime;
        } else {
            m_fetchingData = false;
            emit fetchingDataChanged();
            return true;
        }
        params.insert(QStringLiteral("from"), from.toSecsSinceEpoch());
        params.insert(QStringLiteral("to"), to.toSecsSinceEpoch() - 1);
        qCDebug(dcEnergyLogs()) << "Fetching from" << from.toString(Qt::ISODate) << "to" << to.toString(Qt::ISODate)
                                << "with sample rate" << EnergyLogs::sampleRateKey(m_sampleRate);
    }
    m_requestRate = m_sampleRate;
    m_fetchingData = true;
    emit fetchingDataChanged();
    qCDebug(dcEnergyLogs()).noquote() << "Fetching logs" << loggableJson(params);
    m_binding.send(QStringLiteral("Energy.GetThingPowerLogs"), params, &ThingPowerLogsLoader::getLogsResponse);
    return true;
}

void ThingPowerLogsLoader::getLogsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcEnergyLogs()) << "Logs loader response!";
    if (m_binding.replyFailed()) {
        // Nothing of the span arrived: the next fetch asks for all of it.
        qCDebug(dcEnergyLogs()) << "Thing power logs request" << commandId << "failed";
        resetCachedRange();
        m_laterGapPending = false;
    } else if (m_requestRate != m_sampleRate) {
        qCDebug(dcEnergyLogs()) << "Dropping thing power logs of the former sample rate"
                                << EnergyLogs::sampleRateKey(m_requestRate);
    } else {
        emit fetched(commandId, params);
    }
    finishFetch();
}

void ThingPowerLogsLoader::finishFetch()
{
    m_fetchingData = false;
    // The cached span grew with the request, so the next one asks only for
    // what is still missing: the later gap, once, or what was asked for
    // meanwhile.
    const bool laterGap = std::exchange(m_laterGapPending, false);
    if (m_fetchPending || laterGap) {
        m_fetchPending = false;
        if (fetch())
            return;
    }
    emit fetchingDataChanged();
}

void ThingPowerLogsLoader::dropRequest()
{
    m_fetchPending = false;
    m_laterGapPending = false;
    if (!m_fetchingData)
        return;
    m_fetchingData = false;
    emit fetchingDataChanged();
}
