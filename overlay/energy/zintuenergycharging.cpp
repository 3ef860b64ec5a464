// The chargers' configurations in both wire generations, their states, and
// the requests that change a charger's configuration.

#include "overlay/energy/zintuenergy.h"

#include "overlay/energy/energyclock.h"
#include "overlay/energy/energyloggingcategories.h"
#include "overlay/energy/energywire.h"

#include "core/idhash.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

#include <QSet>
#include <QVersionNumber>

namespace {
// An absent key or a value that is no list gives an empty list, and an entry that is no number
// becomes 0. The days are taken as they come; the range 1 to 7 is tested only on the way out, in
// setChargingModeEcoWithTargetDateTime.
QList<int> repeatDaysFrom(const QVariant &list)
{
    QList<int> days;
    const QVariantList values = list.toList();
    for (const QVariant &value : values)
        days.append(value.toInt());
    return days;
}

// The reverse of repeatDaysFrom. No days give an empty list, which still goes out under its key,
// so clearing the days reaches the server as a value and not as a gap.
QVariantList repeatDaysToWire(const QList<int> &days)
{
    QVariantList list;
    for (int day : days)
        list.append(day);
    return list;
}

// The end time as received, in one numeric type, so that it goes back as it came.
QVariant receivedSeconds(const QVariantMap &object)
{
    // ok tells a missing or unreadable value from a real 0: the first gives an invalid QVariant,
    // which the pack methods leave out of the request, while a received 0 stays valid and is sent
    // back as 0.
    bool ok = false;
    const qint64 seconds = object.value(QStringLiteral("endDateTime")).toLongLong(&ok);
    return ok ? QVariant(seconds) : QVariant();
}

// A missing or malformed id comes out as the null id, so callers look up and list such an object
// under the null id.
QUuid chargerIdOf(const QVariantMap &object)
{
    return object.value(QStringLiteral("evChargerId")).toUuid();
}
}

// --- Wire objects

QVariantMap ZintuEnergy::packChargingInfo(ChargingConfiguration *configuration) const
{
    // The object is the bottom layer of a request: chargingRequestParams lays the unconfirmed and
    // the new values over it by key. A key renamed here must also be renamed in the setters'
    // changedKeys, or both spellings would go out, one with the old value.
    QVariantMap object;
    object.insert(QStringLiteral("evChargerId"), configuration->evChargerThingId());
    object.insert(QStringLiteral("chargingMode"), WireEnum::toKey(configuration->chargingMode()));
    object.insert(QStringLiteral("targetPercentage"), configuration->targetPercentage());
    // What the server sent, never a local stand-in for an end time it could
    // not express.
    if (configuration->receivedEndDateTime().isValid())
        object.insert(QStringLiteral("endDateTime"), configuration->receivedEndDateTime());
    object.insert(QStringLiteral("repeatDays"), repeatDaysToWire(configuration->repeatDays()));
    object.insert(QStringLiteral("assignedCarId"), configuration->assignedCarId());
    // spotMarketChargingEnabled is the household's single switch copied into each charger's
    // object. updateChargingInfo does not read it back, so a charger's own value for it is not
    // kept here.
    if (versionAtLeast("0.6")) {
        object.insert(QStringLiteral("spotMarketChargingEnabled"), m_spotMarketEnabled);
        object.insert(QStringLiteral("dailySpotMarketPercentage"), configuration->dailySpotMarketPercentage());
    }
    return object;
}

// Differs from packChargingInfo in carrying lockOnUnplug, stopOnTargetPercentage and the discharge
// floor, and in having no spot market switch. It serves both the requests and the comparison
// object that changeChargingConfiguration passes on.
QVariantMap ZintuEnergy::packChargingConfiguration(ChargingConfiguration *configuration) const
{
    QVariantMap object;
    object.insert(QStringLiteral("evChargerId"), configuration->evChargerThingId());
    object.insert(QStringLiteral("assignedCarId"), configuration->assignedCarId());
    object.insert(QStringLiteral("chargingMode"), WireEnum::toKey(configuration->chargingMode()));
    object.insert(QStringLiteral("targetPercentage"), configuration->targetPercentage());
    if (configuration->receivedEndDateTime().isValid())
        object.insert(QStringLiteral("endDateTime"), configuration->receivedEndDateTime());
    object.insert(QStringLiteral("repeatDays"), repeatDaysToWire(configuration->repeatDays()));
    object.insert(QStringLiteral("lockOnUnplug"), configuration->lockOnUnplug());
    // updateChargingConfiguration assumes a floor of 30 when the server names none. Without this
    // gate that assumed value would be sent to a server older than the setting.
    if (versionAtLeast("1.1"))
        object.insert(QStringLiteral("dischargeFloorPercentage"), configuration->dischargeFloorPercentage());
    object.insert(QStringLiteral("dailySpotMarketPercentage"), configuration->dailySpotMarketPercentage());
    object.insert(QStringLiteral("stopOnTargetPercentage"), configuration->stopOnTargetPercentage());
    return object;
}

void ZintuEnergy::applyEndDateTime(ChargingConfiguration *configuration, const QVariant &seconds,
                                   const char *warning)
{
    configuration->setReceivedEndDateTime(seconds);
    configuration->setEndDateTime(EnergyWire::dateTimeFromSeconds(seconds));
    if (!configuration->endDateTime().isValid()) {
        qCWarning(dcZintuEnergy()) << warning;
        // The day is counted by the calendar, not as 24 hours: at 23:50 on 3 March this gives 4
        // March 07:00, and twenty minutes later, at 00:10 on 4 March, it gives 5 March 07:00.
        const QDateTime tomorrow(EnergyClock::now().date().addDays(1), QTime(7, 0));
        configuration->setEndDateTime(tomorrow);
    }
}

// Expects a whole object, not just the changed keys. A missing key does not keep the old value:
// the target becomes 0, the assigned car the null id and the repeat days an empty list.
void ZintuEnergy::updateChargingInfo(ChargingConfiguration *configuration, const QVariantMap &chargingInfo)
{
    const QString chargingMode = chargingInfo.value(QStringLiteral("chargingMode")).toString();
    configuration->setChargingMode(WireEnum::fromKey<ZintuEnergyUtils::ChargingMode>(chargingMode));
    applyEndDateTime(configuration, receivedSeconds(chargingInfo),
                     "Received invalid charging info end datetime from core. Working around it by setting to "
                     "tomorrow 7AM");
    configuration->setRepeatDays(repeatDaysFrom(chargingInfo.value(QStringLiteral("repeatDays"))));
    configuration->setTargetPercentage(chargingInfo.value(QStringLiteral("targetPercentage")).toUInt());
    configuration->setAssignedCar(chargingInfo.value(QStringLiteral("assignedCarId")).toUuid());
    // The same gate as in packChargingInfo, so the percentage is read from exactly those versions
    // to which it is sent. For the others the configuration keeps the value it has.
    if (versionAtLeast("0.6"))
        configuration->setDailySpotMarketPercentage(
                chargingInfo.value(QStringLiteral("dailySpotMarketPercentage"), 0).toUInt());
}

// Like updateChargingInfo this overwrites everything from a whole object. Absent switches turn
// false and an absent daily percentage becomes 0.
void ZintuEnergy::updateChargingConfiguration(ChargingConfiguration *configuration,
                                              const QVariantMap &chargingConfiguration)
{
    const QVariantMap &map = chargingConfiguration;
    configuration->setAssignedCar(map.value(QStringLiteral("assignedCarId")).toUuid());
    configuration->setChargingMode(
            WireEnum::fromKey<ZintuEnergyUtils::ChargingMode>(map.value(QStringLiteral("chargingMode")).toString()));
    applyEndDateTime(configuration, receivedSeconds(map),
                     "Received invalid charging configuration end datetime from core. Working around it by "
                     "setting to tomorrow 7AM");
    configuration->setRepeatDays(repeatDaysFrom(map.value(QStringLiteral("repeatDays"))));
    configuration->setTargetPercentage(map.value(QStringLiteral("targetPercentage")).toUInt());
    // The floor is the one percentage whose default is not 0: an object without the key gives 30.
    // The value is held even for versions to which packChargingConfiguration does not send it.
    configuration->setDischargeFloorPercentage(map.value(QStringLiteral("dischargeFloorPercentage"), 30).toUInt());
    configuration->setLockOnUnplug(map.value(QStringLiteral("lockOnUnplug"), false).toBool());
    configuration->setStopOnTargetPercentage(map.value(QStringLiteral("stopOnTargetPercentage")).toBool());
    configuration->setDailySpotMarketPercentage(map.value(QStringLiteral("dailySpotMarketPercentage"), 0).toUInt());
}

// The caller names the generation; it is not derived from the object. A charger listed twice in
// one reply yields one configuration, because the second object finds the entry made for the first
// and overwrites its values.
void ZintuEnergy::addOrUpdateChargingConfiguration(const QVariantMap &object, WireGeneration generation)
{
    const QUuid chargerId = chargerIdOf(object);
    ChargingConfiguration *configuration = m_chargingConfigurations->getChargingConfiguration(chargerId);
    // Has to be remembered before configuration is pointed at a new object, since the pointer no
    // longer tells afterwards whether the charger was in the list.
    const bool known = configuration;
    if (!known)
        configuration = new ChargingConfiguration(chargerId, this);
    if (generation == WireGeneration::ChargingInfo)
        updateChargingInfo(configuration, object);
    else
        updateChargingConfiguration(configuration, object);
    // Adding comes after filling, so that whoever reacts to the new entry in the list finds its
    // values in place and not the defaults of a fresh object.
    if (!known) {
        qCDebug(dcZintuEnergy()) << (generation == WireGeneration::ChargingInfo ? "Adding charging info (config)"
                                                                                 : "Adding charging configuration");
        m_chargingConfigurations->addChargingConfiguration(configuration);
    }
}

// Handles a change the server announces for one charger. Besides updating the local copy, it tells
// m_unconfirmedChanges what the server now holds, which concerns requests still waiting for their
// confirmation.
void ZintuEnergy::changeChargingConfiguration(const QVariantMap &object, WireGeneration generation)
{
    ChargingConfiguration *configuration = m_chargingConfigurations->getChargingConfiguration(chargerIdOf(object));
    // A change does not create an entry: an unknown charger is logged and dropped. New
    // configurations come in through addOrUpdateChargingConfiguration.
    if (!configuration) {
        if (generation == WireGeneration::ChargingInfo)
            qCWarning(dcZintuEnergy())
                    << "Received a charging info changed notification for a charging info we don't know";
        else
            qCWarning(dcZintuEnergy()) << "Received a charging configuration changed notification for a charging "
                                          "configuration we don't know";
        return;
    }
    // Packed from the updated configuration instead of taken from the received object, so that it
    // has the same keys and value forms as the requests it is set against. Packing before the
    // update would report the old values.
    QVariantMap reported;
    if (generation == WireGeneration::ChargingInfo) {
        updateChargingInfo(configuration, object);
        reported = packChargingInfo(configuration);
    } else {
        updateChargingConfiguration(configuration, object);
        reported = packChargingConfiguration(configuration);
    }
    m_unconfirmedChanges.changeNotified(configuration->evChargerThingId(), reported);
}

void ZintuEnergy::syncChargingConfigurations(const QVariantList &objects, WireGeneration generation)
{
    // The reply lists every charger: known ones are updated in place, and
    // those it no longer lists are gone from the server.
    IdSet listed;
    // An object goes through the same update whether its charger is known or new, so existing
    // configuration objects survive a repeated fetch and pointers held to them stay valid as long
    // as the charger is listed.
    for (const QVariant &object : objects) {
        listed.insert(chargerIdOf(object.toMap()));
        addOrUpdateChargingConfiguration(object.toMap(), generation);
    }
    // Must follow the loop, when listed is complete. An empty list from the server therefore
    // clears all configurations, which is why the callers keep failed replies away from here.
    m_chargingConfigurations->removeUnlisted(listed);
}

void ZintuEnergy::getChargingConfigurationsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Get charging configurations response" << loggableJson(params);
    // A failed reply carries no list, and syncing from it would look like a server without
    // chargers and remove them all. A list of more than 5000 entries is likewise left unapplied,
    // and the configurations stay as they were.
    if (m_binding.admits(ChargerBudget, listLength(params, "chargingConfigurations")) && !replyFailed())
        syncChargingConfigurations(params.value(QStringLiteral("chargingConfigurations")).toList(),
                                   WireGeneration::ChargingConfiguration);
    // Called for refused and failed replies too, because the fetch waits for an answer to each of
    // its requests and not for usable data.
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getChargingInfosResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Get charging infos response" << loggableJson(params);
    // Guarded like the newer reply: neither a failure nor an oversized list may reach the sync,
    // which would take missing entries for removed chargers.
    if (m_binding.admits(ChargerBudget, listLength(params, "chargingInfos")) && !replyFailed())
        syncChargingConfigurations(params.value(QStringLiteral("chargingInfos")).toList(),
                                   WireGeneration::ChargingInfo);
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getChargingConfigurationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Get charging configuration response" << loggableJson(params);
    verifyFetchingDataFinished(commandId);
}

// --- Charging states

void ZintuEnergy::updateChargingState(ChargingState *state, const QVariantMap &chargingState)
{
    // Overwrites the whole state. Absent switches turn false and absent durations 0; only the two
    // fractions and the waiting reason have a marked value for not being reported.
    const QVariantMap &map = chargingState;
    // Separates not reported from a real zero: an absent or null value gives -1.0, a received 0
    // gives 0.0 and 0.25 stays 0.25. Readers must test for a negative value before using the
    // number as a share.
    const auto fraction = [&map](const QString &key) {
        const QVariant value = map.value(key);
        return value.isNull() ? -1.0 : value.toDouble();
    };
    state->setMode(WireEnum::fromKey<ChargingState::Mode>(map.value(QStringLiteral("mode")).toString()));
    state->setOverloadProtectionActive(map.value(QStringLiteral("overloadProtectionActive")).toBool());
    state->setOverloadProtectionThrottle(fraction(QStringLiteral("overloadProtectionThrottle")));
    state->setTargetTimeOvershot(map.value(QStringLiteral("targetTimeOvershot")).toInt());
    state->setTargetPercentageReached(map.value(QStringLiteral("targetPercentageReached")).toBool());
    state->setPowerLockDuration(map.value(QStringLiteral("powerLockDuration")).toInt());
    state->setPowerLockSeconds(map.value(QStringLiteral("powerLockSeconds")).toInt());
    state->setBatteryLevelConsiderationActive(map.value(QStringLiteral("batteryLevelConsiderationActive")).toBool());
    state->setSurplusCoverage(fraction(QStringLiteral("surplusCoverage")));

    // This gate compares version numbers: servers from 1.1 on send the reason.
    const QVersionNumber version = QVersionNumber::fromString(zintuEnergyVersion());
    // By numbers "1.1", "1.10" and "2.0" pass, while "1.0" and "0.10" do not. An empty version
    // text counts as 0 and does not pass either.
    const bool knowsWaitingReason = version.majorVersion() > 1
            || (version.majorVersion() == 1 && version.segmentCount() >= 2 && version.minorVersion() >= 1);
    // Starts from none and is set in every case, so a reason from an earlier report does not
    // linger once the server stops sending one.
    ChargingState::WaitingReason waitingReason = ChargingState::WaitingReasonNone;
    if (knowsWaitingReason && map.contains(QStringLiteral("waitingReason"))) {
        const auto value =
                WireEnum::fromKey<ChargingState::WaitingReason>(map.value(QStringLiteral("waitingReason")).toString());
        // A name this program does not know converts to a negative value. It is then treated as no
        // reason instead of being stored as a number outside the enum.
        if (int(value) >= 0)
            waitingReason = value;
    }
    state->setWaitingReason(waitingReason);
}

// Unlike a configuration change, a state for an unknown charger creates its entry. The lookup by
// id keeps it to one state for each charger.
void ZintuEnergy::addOrUpdateChargingState(const QVariantMap &object)
{
    const QUuid chargerId = chargerIdOf(object);
    ChargingState *state = m_chargingStates->getChargingState(chargerId);
    if (state) {
        updateChargingState(state, object);
        return;
    }
    state = new ChargingState(chargerId, this);
    // Filled before it joins the list, so the list's users do not see a state with default values
    // first.
    updateChargingState(state, object);
    qCDebug(dcZintuEnergy()) << "Adding charging state";
    m_chargingStates->addChargingState(state);
}

// Works like syncChargingConfigurations: states are updated in place, and those whose charger was
// not in the list are removed after the loop.
void ZintuEnergy::syncChargingStates(const QVariantList &objects)
{
    IdSet listed;
    for (const QVariant &object : objects) {
        listed.insert(chargerIdOf(object.toMap()));
        addOrUpdateChargingState(object.toMap());
    }
    m_chargingStates->removeUnlisted(listed);
}

void ZintuEnergy::getChargingStatesResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Get charging states response" << loggableJson(params);
    // The same guard as for the configurations: params of a failed reply would read as an empty
    // list and drop every state.
    if (m_binding.admits(ChargerBudget, listLength(params, "chargingStates")) && !replyFailed())
        syncChargingStates(params.value(QStringLiteral("chargingStates")).toList());
    verifyFetchingDataFinished(commandId);
}

// --- Requests for one charger

QVariantMap ZintuEnergy::chargingRequestParams(const QUuid &evChargerThingId, WireGeneration generation,
                                               const QVariantMap &changedKeys) const
{
    // Builds the request in three layers, each overriding the one before: the local copy, the
    // changes still unconfirmed, then the new values. It only reads; nothing is recorded until the
    // request has been sent.
    ChargingConfiguration *configuration = m_chargingConfigurations->getChargingConfiguration(evChargerThingId);
    if (!configuration) {
        if (generation == WireGeneration::ChargingInfo)
            qCWarning(dcZintuEnergy()) << "Unable to find chargingInfo for ev charger" << evChargerThingId;
        else
            qCWarning(dcZintuEnergy()) << "Unable to find chargingConfiguration for EV charger" << evChargerThingId;
        return QVariantMap();
    }
    QVariantMap object = generation == WireGeneration::ChargingInfo ? packChargingInfo(configuration)
                                                                    : packChargingConfiguration(configuration);
    // The local copy lags behind requests on their way. Say it holds a target of 80 and a request
    // for 60 is unconfirmed: a request for another mode must carry 60, or it would set the target
    // back to 80.
    m_unconfirmedChanges.applyTo(evChargerThingId, object);
    // Comes last so that the newest wish wins: with 60 unconfirmed and 70 asked for now, 70 is
    // sent.
    for (auto it = changedKeys.constBegin(); it != changedKeys.constEnd(); ++it)
        object.insert(it.key(), it.value());
    const QString key = generation == WireGeneration::ChargingInfo ? QStringLiteral("chargingInfo")
                                                                   : QStringLiteral("chargingConfiguration");
    // The object sits under its key, so the result is never empty for a known charger. The callers
    // rely on this when they take an empty map to mean that there is no configuration.
    return {{key, object}};
}

// The one place where charging requests go out and are recorded. params and changedKeys must
// belong together: the first is what is sent, the second what later requests have to carry along
// until the server confirms it.
int ZintuEnergy::sendChargingRequest(const QUuid &evChargerThingId, WireGeneration generation,
                                     const QVariantMap &params, const QVariantMap &changedKeys,
                                     ChargingRequestKind kind)
{
    if (params.isEmpty())
        return -1;
    const int commandId = generation == WireGeneration::ChargingInfo
            ? send(QStringLiteral("ZintuEnergy.SetChargingInfo"), params, &ZintuEnergy::setChargingInfoResponse)
            : send(QStringLiteral("ZintuEnergy.SetChargingConfiguration"), params,
                   &ZintuEnergy::setChargingConfigurationResponse);
    // Without a command id no reply can be matched, so nothing is recorded. A change noted here
    // would otherwise slip into later requests although it was never sent.
    if (commandId < 0)
        return -1;
    // Seven kinds of request share two reply methods, so the kind is kept under the command id to
    // tell later which setter is being answered. The id exists only once send has returned, so the
    // reply must not be handled inside that call.
    m_pendingChargingRequests.insert(commandId, kind);
    // Only the changed keys are noted, not the whole object. The copied values would otherwise
    // override newer ones from the server in the next request.
    m_unconfirmedChanges.add(commandId, evChargerThingId, changedKeys);
    return commandId;
}

// The common path of the setters: build the params, then send them. An unknown charger passes
// through as empty params and comes back as -1.
int ZintuEnergy::requestCharging(const QUuid &evChargerThingId, WireGeneration generation,
                                 const QVariantMap &changedKeys, ChargingRequestKind kind)
{
    if (!engine()) {
        qCWarning(dcZintuEnergy()) << "Cannot change the charging configuration without an engine";
        return -1;
    }
    const QVariantMap params = chargingRequestParams(evChargerThingId, generation, changedKeys);
    return sendChargingRequest(evChargerThingId, generation, params, changedKeys, kind);
}

// Changes the mode alone. End time, repeat days and target go along as they stand, so they are not
// lost by switching to manual.
int ZintuEnergy::setChargingModeManual(const QUuid &evChargerThingId)
{
    return requestCharging(evChargerThingId, generationByVersion(),
                           {{QStringLiteral("chargingMode"), WireEnum::toKey(ZintuEnergyUtils::ChargingModeNormal)}},
                           ChargingRequestKind::ChargingMode);
}

// Eco without a target time still sends an end time the server had reported; the mode is what
// differs, not the presence of the other keys.
int ZintuEnergy::setChargingModeEco(const QUuid &evChargerThingId)
{
    return requestCharging(evChargerThingId, generationByVersion(),
                           {{QStringLiteral("chargingMode"), WireEnum::toKey(ZintuEnergyUtils::ChargingModeEco)}},
                           ChargingRequestKind::ChargingMode);
}

// Takes the two steps of requestCharging itself, because it logs the finished params between
// building and sending. That is why it also needs its own engine check.
int ZintuEnergy::setChargingModeEcoWithTargetDateTime(const QUuid &evChargerThingId, const QDateTime &endDateTime,
                                                      int targetPercentage, const QList<int> &repeatDays)
{
    if (!engine()) {
        qCWarning(dcZintuEnergy()) << "Cannot change the charging configuration without an engine";
        return -1;
    }
    if (!endDateTime.isValid()) {
        qCWarning(dcZintuEnergy()) << "Refusing an invalid charging end time";
        return -1;
    }
    // One bad day refuses the whole request instead of being left out. An empty list passes and
    // replaces the days set before, which makes the charge a single one.
    for (int day : repeatDays) {
        if (day < 1 || day > 7) {
            qCWarning(dcZintuEnergy()) << "Refusing the repeat days" << repeatDays;
            return -1;
        }
    }
    qCDebug(dcZintuEnergy()) << "RepeatDays:" << repeatDays;
    const WireGeneration generation = generationByVersion();
    // All four values travel in one request, so the mode does not reach the server without its end
    // time. The time goes as whole seconds since the epoch, independent of the time zone. A target
    // of 0 becomes 1 and one of 150 becomes 100.
    const QVariantMap changedKeys = {
        {QStringLiteral("chargingMode"), WireEnum::toKey(ZintuEnergyUtils::ChargingModeEcoWithTargetTime)},
        {QStringLiteral("endDateTime"), endDateTime.toSecsSinceEpoch()},
        {QStringLiteral("repeatDays"), repeatDaysToWire(repeatDays)},
        {QStringLiteral("targetPercentage"), uint(qBound(1, targetPercentage, 100))},
    };
    const QVariantMap params = chargingRequestParams(evChargerThingId, generation, changedKeys);
    // sendChargingRequest would return -1 as well; leaving here keeps an empty request out of the
    // log.
    if (params.isEmpty())
        return -1;
    qCDebug(dcZintuEnergy()).noquote() << (generation == WireGeneration::ChargingInfo
                                                   ? "Setting chargin info:"
                                                   : "Setting charging configuration:")
                                       << loggableJson(params);
    return sendChargingRequest(evChargerThingId, generation, params, changedKeys, ChargingRequestKind::ChargingMode);
}

int ZintuEnergy::setChargerSpotMarketSettings(const QUuid &evChargerThingId, int dailySpotMarketPercentage)
{
    const WireGeneration generation = generationByVersion();
    // The clamp works on the signed value and the cast follows: -5 becomes 0 and 130 becomes 100.
    // Cast first, -5 would turn into a huge number and end up as 100.
    QVariantMap changedKeys = {
        {QStringLiteral("dailySpotMarketPercentage"), uint(qBound(0, dailySpotMarketPercentage, 100))}};
    // Setting a charger's share also turns its spot market charging on. As a changed key, this
    // overrides the household switch that packChargingInfo puts under the same name.
    if (generation == WireGeneration::ChargingInfo)
        changedKeys.insert(QStringLiteral("spotMarketChargingEnabled"), true);
    return requestCharging(evChargerThingId, generation, changedKeys, ChargingRequestKind::SpotMarketSettings);
}

int ZintuEnergy::setChargerDischargeFloorSettings(const QUuid &evChargerThingId, int targetPercentage,
                                                  int dischargeFloorPercentage)
{
    if (!versionAtLeast("1.1"))
        return -1;
    // The floor stops at 95 to leave room for the 5 points below the highest target of 100. A
    // floor of 98 becomes 95 and forces the target to 100.
    const int floor = qBound(0, dischargeFloorPercentage, 95);
    int target = qBound(0, targetPercentage, 100);
    // The target gives way, not the floor: floor 30 with target 20 sends 30 and 35, floor 30 with
    // target 80 stays as given, and 0 with 0 sends 0 and 5.
    if (floor + 5 > target)
        target = floor + 5;
    return requestCharging(evChargerThingId, WireGeneration::ChargingConfiguration,
                           {{QStringLiteral("dischargeFloorPercentage"), uint(floor)},
                            {QStringLiteral("targetPercentage"), uint(target)}},
                           ChargingRequestKind::DischargeFloorSettings);
}

// The key exists only in the ChargingConfiguration object, so that generation is fixed here
// instead of being derived from the version. This is the charger's own setting, separate from the
// household's setLockOnUnplug.
int ZintuEnergy::setLockOnUnplugSettings(const QUuid &evChargerThingId, bool lockOnUnplug)
{
    return requestCharging(evChargerThingId, WireGeneration::ChargingConfiguration,
                           {{QStringLiteral("lockOnUnplug"), lockOnUnplug}}, ChargingRequestKind::LockOnUnplugSettings);
}

// Fixed to the ChargingConfiguration generation as well, since packChargingInfo has no such key.
// The local configuration keeps its value until the server reports the new one.
int ZintuEnergy::setStopOnTargetPercentageSettings(const QUuid &evChargerThingId, bool stopOnTargetPercentage)
{
    qCDebug(dcZintuEnergy()) << "Set stop on target percentage" << stopOnTargetPercentage;
    return requestCharging(evChargerThingId, WireGeneration::ChargingConfiguration,
                           {{QStringLiteral("stopOnTargetPercentage"), stopOnTargetPercentage}},
                           ChargingRequestKind::StopOnTargetSettings);
}

int ZintuEnergy::setTargetPercentageSettings(const QUuid &evChargerThingId, int targetPercentage)
{
    // Clamped before logging, so the log shows the value that is sent: 0 appears as 1.
    const uint target = uint(qBound(1, targetPercentage, 100));
    qCDebug(dcZintuEnergy()) << "Set target percentage" << target;
    return requestCharging(evChargerThingId, WireGeneration::ChargingConfiguration,
                           {{QStringLiteral("targetPercentage"), target}},
                           ChargingRequestKind::TargetPercentageSettings);
}

// Neither id is checked for being null here. An unknown charger ends in -1 further down, while the
// car's id is sent as given.
int ZintuEnergy::assignCar(const QUuid &evChargerThingId, const QUuid &carThingId)
{
    qCDebug(dcZintuEnergy()) << "Assigning car" << evChargerThingId << carThingId;
    return requestCharging(evChargerThingId, generationByVersion(), {{QStringLiteral("assignedCarId"), carThingId}},
                           ChargingRequestKind::CarAssignment);
}
