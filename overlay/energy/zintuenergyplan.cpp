// The spot market and the charging schedules with the scheduler plan built
// over both.

#include "overlay/energy/zintuenergy.h"

#include "overlay/energy/energyclock.h"
#include "overlay/energy/energyloggingcategories.h"
#include "overlay/energy/energywire.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

// --- Spot market

SpotMarketProviderInfos *ZintuEnergy::availableSpotMarketProviders() const
{
    return m_availableSpotMarketProviders;
}

ScoreEntries *ZintuEnergy::spotMarketScoreEntries() const
{
    return m_spotMarketScoreEntries;
}

bool ZintuEnergy::spotMarketEnabled() const
{
    return m_spotMarketEnabled;
}

bool ZintuEnergy::spotMarketAvailable() const
{
    return m_spotMarketAvailable;
}

QUuid ZintuEnergy::spotMarketProviderId() const
{
    return m_spotMarketProviderId;
}

// Returns -1 without sending anything when the market is to be enabled with a null provider id;
// otherwise returns what send gives back. The members are left alone here, so the getters keep
// their old answers until updateSpotMarketConfiguration runs.
int ZintuEnergy::setSpotMarketConfiguration(bool spotMarketEnabled, const QUuid &spotMarketProviderId)
{
    qCDebug(dcZintuEnergy()) << "Set spot market configuration:" << spotMarketEnabled
                             << spotMarketProviderId.toString();
    if (spotMarketEnabled && spotMarketProviderId.isNull()) {
        qCWarning(dcZintuEnergy()) << "Refusing to enable the spot market without a provider";
        return -1;
    }
    QVariantMap params = {{QStringLiteral("enabled"), spotMarketEnabled}};
    // The provider travels only with an enabling request. Switching the market off sends enabled =
    // false alone, and a provider id passed along with it is dropped.
    if (spotMarketEnabled)
        params.insert(QStringLiteral("providerId"), spotMarketProviderId);
    return send(QStringLiteral("ZintuEnergy.SetSpotMarketConfiguration"), params,
                &ZintuEnergy::setSpotMarketConfigurationResponse);
}

void ZintuEnergy::getAvailableSpotMarketProvidersResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "GetAvailableSpotMarketProvidersResponse:" << loggableJson(params);
    const QVariantList providers = params.value(QStringLiteral("providers")).toList();
    // A reply that is not admitted, or that failed, leaves the previous provider list standing,
    // because the clear happens only inside this branch. An admitted empty list does clear it.
    if (m_binding.admits(SpotMarketProviderBudget, providers.size()) && !replyFailed()) {
        m_availableSpotMarketProviders->clear();
        for (const QVariant &provider : providers)
            m_availableSpotMarketProviders->addSpotMarketProviderInfo(
                    SpotMarketProviderInfo::fromWire(provider.toMap()));
    }
    // Asked for even when the provider list was not taken, so one bad reply does not end the chain
    // of providers, configuration and score entries. It is issued before
    // verifyFetchingDataFinished is told about this command.
    sendFetch(QStringLiteral("ZintuEnergy.GetSpotMarketConfiguration"),
              &ZintuEnergy::getSpotMarketConfigurationResponse);
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getSpotMarketConfigurationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "GetSpotMarketConfigurationResponse:" << loggableJson(params);
    if (!replyFailed())
        updateSpotMarketConfiguration(params);
    // Tests the member, not the reply. After a failed reply the member still holds its earlier
    // value, so scores are fetched again if the market was enabled before.
    if (m_spotMarketEnabled)
        sendFetch(QStringLiteral("ZintuEnergy.GetSpotMarketScoreEntries"),
                  &ZintuEnergy::getSpotMarketScoreEntriesResponse, {{ScoreEntryBudget, {"spotMarketScoreEntries"}}});
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getSpotMarketScoreEntriesResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "GetSpotMarketScoreEntriesResponse:" << loggableJson(params);
    if (m_binding.admits(ScoreEntryBudget, listLength(params, "spotMarketScoreEntries")) && !replyFailed())
        updateScoreEntries(params);
    verifyFetchingDataFinished(commandId);
}

// A missing key reads as false or as a null provider id, so a partial map resets what it leaves
// out. Each member is compared first and signalled only on a change. The provider id and
// availability are written before the enabled flag, so a slot on spotMarketEnabledChanged already
// sees both new values.
void ZintuEnergy::updateSpotMarketConfiguration(const QVariantMap &params)
{
    const bool available = params.value(QStringLiteral("available"), false).toBool();
    const bool enabled = params.value(QStringLiteral("enabled"), false).toBool();
    const QUuid providerId = params.contains(QStringLiteral("providerId"))
            ? params.value(QStringLiteral("providerId")).toUuid()
            : QUuid();

    if (m_spotMarketProviderId != providerId) {
        m_spotMarketProviderId = providerId;
        emit spotMarketProviderIdChanged();
    }
    if (m_spotMarketAvailable != available) {
        m_spotMarketAvailable = available;
        emit spotMarketAvailableChanged();
    }
    if (m_spotMarketEnabled != enabled) {
        m_spotMarketEnabled = enabled;
        emit spotMarketEnabledChanged();
    }
    // With the market off, getSpotMarketConfigurationResponse requests no score entries. If no
    // other fetch is pending either, this is where the fetching state ends.
    if (!m_spotMarketEnabled && m_pendingFetchRequests.isEmpty() && m_fetchingData) {
        m_fetchingData = false;
        emit fetchingDataChanged();
    }
}

void ZintuEnergy::updateScoreEntries(const QVariantMap &params)
{
    const QVariantList list = params.value(QStringLiteral("spotMarketScoreEntries")).toList();
    if (list.isEmpty()) {
        m_spotMarketScoreEntries->clear();
        return;
    }
    // The list is merged by start time, not swapped in: a start already known gets the new
    // weighting on its existing object, an unknown one gets a new entry. Entries the reply does
    // not mention stay until their end has passed.
    for (const QVariant &element : list) {
        const QVariantMap map = element.toMap();
        const QDateTime start = EnergyWire::dateTimeFromSeconds(map.value(QStringLiteral("startDateTime")));
        const double weighting = map.value(QStringLiteral("weighting")).toDouble();
        ScoreEntry *entry = m_spotMarketScoreEntries->getByStart(start);
        if (entry) {
            entry->setWeighting(weighting);
            continue;
        }
        m_spotMarketScoreEntries->addScoreEntry(
                new ScoreEntry(start, EnergyWire::dateTimeFromSeconds(map.value(QStringLiteral("endDateTime"))),
                               map.value(QStringLiteral("value")).toDouble(), weighting));
    }
    // Pruning comes first, so that the linear weighting and the plan range are worked out over the
    // remaining entries. An ended entry left in the list could otherwise hold the plan start in
    // the past.
    m_spotMarketScoreEntries->removeEndedBefore(EnergyClock::now());
    m_spotMarketScoreEntries->updateLinearWeighting();
    evaluateSchedulerPlanRange();
}

// --- Charging schedules

void ZintuEnergy::getChargingSchedulesResponse(int commandId, const QVariantMap &params)
{
    if (m_binding.admits(ChargingScheduleBudget, listLength(params, "chargingSchedules")) && !replyFailed())
        updateChargingSchedules(params);
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::updateChargingSchedules(const QVariantMap &params)
{
    // Unlike the score entries, schedules are not matched with earlier ones: each reply builds a
    // new set of objects and hands it over in one call. The range is evaluated afterwards because
    // it reads the earliest and latest schedule from that list.
    QList<ChargingSchedule *> schedules;
    const QVariantList list = params.value(QStringLiteral("chargingSchedules")).toList();
    for (const QVariant &element : list) {
        auto *schedule = new ChargingSchedule(m_chargingSchedules);
        updateChargingSchedule(schedule, element.toMap());
        schedules.append(schedule);
    }
    m_chargingSchedules->setSchedules(schedules);
    evaluateSchedulerPlanRange();
}

// Fills the schedule in place from one wire map. A missing key gives a null charger id, charging
// disabled or a current of 0. The action is completed before it is set, so the schedule does not
// pass through a half-filled one.
void ZintuEnergy::updateChargingSchedule(ChargingSchedule *schedule, const QVariantMap &map)
{
    schedule->setEvChargerId(map.value(QStringLiteral("evChargerId")).toUuid());
    schedule->setStartDateTime(EnergyWire::dateTimeFromSeconds(map.value(QStringLiteral("startDateTime"))));
    schedule->setEndDateTime(EnergyWire::dateTimeFromSeconds(map.value(QStringLiteral("endDateTime"))));
    const QVariantMap actionMap = map.value(QStringLiteral("action")).toMap();
    ChargingAction action;
    action.setChargingEnabled(actionMap.value(QStringLiteral("chargingEnabled")).toBool());
    // A current in ampere; 6.5 stays 6.5.
    action.setMaxChargingCurrent(actionMap.value(QStringLiteral("maxChargingCurrent")).toDouble());
    const QString issuer = actionMap.value(QStringLiteral("issuer")).toString();
    action.setIssuer(WireEnum::fromKey<ChargingAction::ChargingActionIssuer>(issuer));
    schedule->setChargingAction(action);
}

// --- Scheduler plan

QDateTime ZintuEnergy::schedulerPlanStartDateTime() const
{
    return m_schedulerPlanStartDateTime;
}

QDateTime ZintuEnergy::schedulerPlanEndDateTime() const
{
    return m_schedulerPlanEndDateTime;
}

double ZintuEnergy::schedulerPlanHoursCount() const
{
    return m_schedulerPlanHoursCount;
}

// Starts from a window of the current full hour plus twelve hours and only widens it, to the
// earliest start and the latest end among schedules and score entries. At 14:25 with both lists
// empty, the window is 14:00 to 02:00, which becomes 13 hours ending at 03:00. Needs to run again
// whenever one of the lists changes.
void ZintuEnergy::evaluateSchedulerPlanRange()
{
    const QDateTime now = EnergyClock::now();
    QDateTime start(now.date(), QTime(now.time().hour(), 0));
    QDateTime end = start.addSecs(43200);

    // Only the default start is cut to the full hour. A schedule that began at 13:40 moves the
    // plan start to exactly 13:40, and the hours are then counted from there.
    if (ChargingSchedule *earliest = m_chargingSchedules->getEarliest()) {
        if (earliest->startDateTime() < start)
            start = earliest->startDateTime();
    }
    if (ScoreEntry *earliest = m_spotMarketScoreEntries->getEarliest()) {
        if (earliest->startDateTime() < start)
            start = earliest->startDateTime();
    }
    if (ChargingSchedule *latest = m_chargingSchedules->getLatest()) {
        if (latest->endDateTime() > end)
            end = latest->endDateTime();
    }
    if (ScoreEntry *latest = m_spotMarketScoreEntries->getLatest()) {
        if (latest->endDateTime() > end)
            end = latest->endDateTime();
    }

    // The start is stored before the end is derived, since the lines below compute from the
    // member. A slot on this signal therefore still reads the old end and hour count.
    if (m_schedulerPlanStartDateTime != start) {
        m_schedulerPlanStartDateTime = start;
        emit schedulerPlanStartDateTimeChanged();
    }
    const qint64 spanMSecs = end.toMSecsSinceEpoch() - m_schedulerPlanStartDateTime.toMSecsSinceEpoch();
    // Whole hours are cut off and one is added, so the plan end lies after the last end even when
    // the span is exact: 12 h gives 13, and 12.5 h also gives 13.
    const quint32 hours = quint32(spanMSecs / 3600000 + 1);
    const QDateTime planEnd = m_schedulerPlanStartDateTime.addSecs(qint64(hours) * 3600);
    if (m_schedulerPlanEndDateTime != planEnd) {
        m_schedulerPlanEndDateTime = planEnd;
        emit schedulerPlanEndDateTimeChanged();
    }
    if (m_schedulerPlanHoursCount != double(hours)) {
        m_schedulerPlanHoursCount = hours;
        emit schedulerPlanHoursCountChanged();
    }
    const QString format = QStringLiteral("yyyy.MM.dd hh:mm:ss");
    qCDebug(dcZintuEnergy()) << "Evaluate plan range" << m_schedulerPlanStartDateTime.toString(format) << "->"
                             << m_schedulerPlanEndDateTime.toString(format) << m_schedulerPlanHoursCount << "hours";
}

// Counts in elapsed hours from the given start, not from the plan start; a negative offset goes
// back in time.
QDateTime ZintuEnergy::schedulerPlanCalculateDateTimeOffset(const QDateTime &startDateTime, int offset) const
{
    return startDateTime.addSecs(offset * 3600);
}

// Maps a time linearly onto a length. In a 13-hour plan from 14:00 with a totalLength of 650,
// 17:15 is 3.25 h in and lands at 162.5. The result is not clamped: a time before the plan gives a
// negative position, one after it a position beyond totalLength.
double ZintuEnergy::schedulerPlanCalculatePosition(const QDateTime &startDateTime, double totalLength) const
{
    const qint64 planSeconds = m_schedulerPlanStartDateTime.secsTo(m_schedulerPlanEndDateTime);
    // No plan yet: nothing to place, and no division by zero.
    if (!m_schedulerPlanStartDateTime.isValid() || !m_schedulerPlanEndDateTime.isValid() || planSeconds <= 0)
        return 0;
    const qint64 seconds = startDateTime.toSecsSinceEpoch() - m_schedulerPlanStartDateTime.toSecsSinceEpoch();
    return totalLength * double(seconds) / double(planSeconds);
}

// Reads the clock on each call, so the result moves on without any signal; a caller that shows the
// current time has to ask again.
double ZintuEnergy::schedulerPlanCalculateCurrentDateTimeOffset(double totalLength) const
{
    return schedulerPlanCalculatePosition(EnergyClock::now(), totalLength);
}
