// The overlay manager as a whole: the engine binding, the version-gated first
// fetch, the household settings and the notification dispatch. Charging,
// schedules and the spot market are in the other zintuenergy*.cpp files.

#include "overlay/energy/zintuenergy.h"

#include "overlay/energy/energyloggingcategories.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "things/thingmanager.h"

#include <QtMath>

#include <algorithm>
#include <initializer_list>

namespace {
const QString experienceName = QStringLiteral("ZintuEnergy");

// A phase power limit that the server can mean: a number, not negative.
bool readPhasePowerLimit(const QVariant &value, double *limit)
{
    // The conversion clears ok for a missing value or for text that is no number, and the finite
    // check keeps out NaN, which would slip past the test for negative numbers. So 0 and 25.5 are
    // accepted, while -1 and infinity leave *limit untouched.
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !qIsFinite(number) || number < 0)
        return false;
    *limit = number;
    return true;
}
}

// The binding gets the name of the notification handler as text, so renaming
// notificationReceived() means changing the string too. The lists are children of this object;
// setEngine() empties them through resetServerData() and does not replace them, so pointers from
// the getters stay valid when the server changes.
ZintuEnergy::ZintuEnergy(QObject *parent)
    : QObject(parent),
      m_binding(this, dcZintuEnergy(), {QStringLiteral("Energy"), experienceName}, "notificationReceived"),
      m_chargingStates(new ChargingStates(this)),
      m_chargingConfigurations(new ChargingConfigurations(this)),
      m_chargingSchedules(new ChargingSchedules(this)),
      m_availableSpotMarketProviders(new SpotMarketProviderInfos(this)),
      m_spotMarketScoreEntries(new ScoreEntries(this))
{
    // Tied to the signal and not to a reply, so the line also appears for a server without the
    // experience, where setEngine() signals with the flag at false.
    connect(this, &ZintuEnergy::fetchingDataChanged, this, [this]() {
        if (!m_fetchingData)
            qCDebug(dcZintuEnergy()) << "--> Fetching data finished. Zintu energy initialized...";
    });
}

ZintuEnergy::~ZintuEnergy() = default;

Engine *ZintuEnergy::engine() const
{
    return m_binding.engine();
}

// Switches servers in a fixed order: bind the engine, clear what the previous server sent,
// announce the change, then fetch what the new server's version offers. The binding has to come
// first, because zintuEnergyVersion(), and with it each version test, reads the engine from it. A
// null engine stops after the announcement and leaves everything cleared.
void ZintuEnergy::setEngine(Engine *engine)
{
    Engine *previous = m_binding.engine();
    if (previous == engine)
        return;
    if (previous)
        qCritical() << "Already have an engine:" << previous;

    // Without this, removals at the previous engine's thing manager would still reach
    // onThingRemoved() and could clear the root meter of the new server.
    disconnect(m_thingRemovedConnection);
    m_binding.setEngine(engine, [this]() {
        resetServerData();
        emit engineChanged();
    });
    // Cleared before the signal, so that whoever reads the properties in answer to engineChanged
    // sees reset values and nothing of the previous server.
    resetServerData();
    emit engineChanged();
    if (!engine)
        return;

    JsonRpcClient *client = engine->jsonRpcClient();

    if (!client->experiences().contains(experienceName)) {
        // Nothing to fetch: the documents tell the missing feature from the
        // session's experiences, not from an endless fetch.
        qCInfo(dcZintuEnergy()) << "The server has no" << experienceName << "experience";
        m_fetchingData = false;
        emit fetchingDataChanged();
    } else {
        // Raised before the first request, so the closures in sendFetch() find it set and do not
        // signal it again.
        m_fetchingData = true;
        emit fetchingDataChanged();
        qCInfo(dcZintuEnergy()) << "Energy manager version:" << zintuEnergyVersion();
        // For a server below this version the fetch ends here: no request goes out and no
        // notifications are registered. setFetchingData() only stores the flag, hence the signal
        // after it.
        if (!versionAtLeast("0.4")) {
            setFetchingData(false);
            emit fetchingDataChanged();
            return;
        }
        m_binding.registerNotifications();

        // These three go to every server that gets this far; the rest depends on the version. A
        // server at "0.6" is also asked for providers, schedules, charging infos and the lock
        // setting, but for no battery level. One at "1.0" is asked for providers, schedules, the
        // single battery level, configurations and states.
        sendFetch(QStringLiteral("Energy.GetRootMeter"), &ZintuEnergy::getRootMeterResponse);
        sendFetch(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), &ZintuEnergy::getPhasePowerLimitResponse);
        sendFetch(QStringLiteral("ZintuEnergy.GetAcquisitionTolerance"), &ZintuEnergy::getAcquisitionToleranceResponse);
        if (versionAtLeast("0.6")) {
            sendFetch(QStringLiteral("ZintuEnergy.GetAvailableSpotMarketProviders"),
                      &ZintuEnergy::getAvailableSpotMarketProvidersResponse, {{SpotMarketProviderBudget, {"providers"}}});
            sendFetch(QStringLiteral("ZintuEnergy.GetChargingSchedules"), &ZintuEnergy::getChargingSchedulesResponse,
                      {{ChargingScheduleBudget, {"chargingSchedules"}}});
        }
        if (versionAtLeast("1.1")) {
            sendFetch(QStringLiteral("ZintuEnergy.GetBatteryLevelLimits"), &ZintuEnergy::getBatteryLevelLimitsResponse);
        } else if (versionAtLeast("0.7")) {
            sendFetch(QStringLiteral("ZintuEnergy.GetBatteryLevelConsideration"),
                      &ZintuEnergy::getBatteryLevelConsiderationResponse);
        }
        // Before "1.0" the chargers come as charging infos, with lock on unplug as one value
        // beside them; from then on configurations and states are two lists with a reply each.
        if (!versionAtLeast("1.0")) {
            sendFetch(QStringLiteral("ZintuEnergy.GetChargingInfos"), &ZintuEnergy::getChargingInfosResponse,
                      {{ChargerBudget, {"chargingInfos"}}});
            sendFetch(QStringLiteral("ZintuEnergy.GetLockOnUnplug"), &ZintuEnergy::getLockOnUnplugResponse);
        } else {
            sendFetch(QStringLiteral("ZintuEnergy.GetChargingConfigurations"),
                      &ZintuEnergy::getChargingConfigurationsResponse, {{ChargerBudget, {"chargingConfigurations"}}});
            sendFetch(QStringLiteral("ZintuEnergy.GetChargingStates"), &ZintuEnergy::getChargingStatesResponse,
                      {{ChargerBudget, {"chargingStates"}}});
        }
    }

    // Kept so that the next setEngine() can cut exactly this connection. It is also made when the
    // server lacks the experience.
    m_thingRemovedConnection =
            connect(engine->thingManager(), &ThingManager::thingRemoved, this, &ZintuEnergy::onThingRemoved);
}

// Brings the object back to its state without a server. Values are compared with their reset value
// first, so a property signal goes out only where something changes: a phase power limit of 16
// falls to 0 and is announced, one already at 0 is passed over in silence.
void ZintuEnergy::resetServerData()
{
    // With the request ids gone, handleChargingReply() ignores a late answer to a charger request
    // of the previous server, and the unconfirmed changes cannot be laid over the configurations
    // of the new one.
    m_listFetches.clear();
    m_pendingFetchRequests.clear();
    m_pendingChargingRequests.clear();
    m_unconfirmedChanges.clear();

    m_chargingConfigurations->clear();
    m_chargingStates->clear();
    m_chargingSchedules->clear();
    m_availableSpotMarketProviders->clear();
    m_spotMarketScoreEntries->clear();

    if (!m_rootMeterThingId.isNull())
        applyRootMeterThingId(QUuid());
    if (m_phasePowerLimit != 0.0) {
        m_phasePowerLimit = 0.0;
        emit phasePowerLimitChanged();
    }
    if (m_acquisitionTolerance != 0.5) {
        m_acquisitionTolerance = 0.5;
        emit acquisitionToleranceChanged();
    }
    if (m_lockOnUnplug)
        applyLockOnUnplug(false);
    if (m_batteryLevelLowerLimit != 0.9 || m_batteryLevelUpperLimit != 1.0)
        applyBatteryLevelLimits(0.9, 1.0);
    if (m_spotMarketEnabled || m_spotMarketAvailable || !m_spotMarketProviderId.isNull())
        updateSpotMarketConfiguration(QVariantMap());
    if (m_schedulerPlanStartDateTime.isValid()) {
        m_schedulerPlanStartDateTime = QDateTime();
        emit schedulerPlanStartDateTimeChanged();
    }
    if (m_schedulerPlanEndDateTime.isValid()) {
        m_schedulerPlanEndDateTime = QDateTime();
        emit schedulerPlanEndDateTimeChanged();
    }
    if (m_schedulerPlanHoursCount != 0) {
        m_schedulerPlanHoursCount = 0;
        emit schedulerPlanHoursCountChanged();
    }
    // The fetch in progress, if any, ends with the server it was asking.
    verifyFetchingDataFinished(-1);
}

bool ZintuEnergy::fetchingData() const
{
    return m_fetchingData;
}

void ZintuEnergy::setFetchingData(bool fetchingData)
{
    m_fetchingData = fetchingData;
}

// Without an engine, or with a server that lacks the experience, the text is empty. It then orders
// below each version asked for, so versionAtLeast() says no and generationByVersion() falls to the
// older generation.
QString ZintuEnergy::zintuEnergyVersion() const
{
    if (!engine())
        return QString();
    return engine()->jsonRpcClient()->experiences().value(experienceName).toString();
}

bool ZintuEnergy::versionAtLeast(const char *literal) const
{
    // Text, not numbers: the server's versions have always been compared so,
    // and "0.10" orders below "0.4".
    return QString::compare(zintuEnergyVersion(), QLatin1String(literal), Qt::CaseSensitive) >= 0;
}

ZintuEnergy::WireGeneration ZintuEnergy::generationByVersion() const
{
    return versionAtLeast("1.0") ? WireGeneration::ChargingConfiguration : WireGeneration::ChargingInfo;
}

// The requests in this file all go through here to the binding, together with the method that
// takes the reply. The returned id is the one the reply signals carry; sendFetch() reads a
// negative one as nothing sent.
int ZintuEnergy::send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                      const QList<ReplyLists::List> &lists)
{
    return m_binding.send(method, params, replyMethod, lists);
}

// Wraps a request in a closure and leaves the sending to m_listFetches, which also answers
// loadFailures() and listStates(). The closure captures by value, since it may run again long
// after this call has returned.
int ZintuEnergy::sendFetch(const QString &method, ReplyMethod replyMethod, const QList<ReplyLists::List> &lists)
{
    return m_listFetches.fetch(method, notLoadedText(method), [this, method, replyMethod, lists]() {
        const int commandId = send(method, QVariantMap(), replyMethod, lists);
        // Only a request that really went out is waited for; a negative id in the list would match
        // no reply and keep fetchingData true.
        if (commandId >= 0) {
            m_pendingFetchRequests.append(commandId);
            // Asked again: the fetch is on its way once more.
            if (!m_fetchingData) {
                m_fetchingData = true;
                emit fetchingDataChanged();
            }
        }
        return commandId;
    });
}

// Picks the text for a failed fetch by its method name. The last line serves the root meter, the
// phase power limit, the acquisition tolerance and the battery levels, and also a newly added
// method until it is named in one of the groups.
QString ZintuEnergy::notLoadedText(const QString &method)
{
    if (method == QLatin1String("ZintuEnergy.GetChargingConfigurations")
        || method == QLatin1String("ZintuEnergy.GetChargingInfos")
        || method == QLatin1String("ZintuEnergy.GetChargingStates")
        || method == QLatin1String("ZintuEnergy.GetLockOnUnplug"))
        return tr("The chargers' settings could not be loaded.");
    if (method == QLatin1String("ZintuEnergy.GetChargingSchedules"))
        return tr("The charging schedules could not be loaded.");
    if (method == QLatin1String("ZintuEnergy.GetAvailableSpotMarketProviders"))
        return tr("The spot-market providers could not be loaded.");
    return tr("The energy settings could not be loaded.");
}

QVariantMap ZintuEnergy::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ZintuEnergy::listStates() const
{
    return m_listFetches.states();
}

void ZintuEnergy::fetchAgain()
{
    m_listFetches.fetchAgain();
}

qsizetype ZintuEnergy::listLength(const QVariantMap &params, const char *key)
{
    return params.value(QLatin1String(key)).toList().size();
}

// Takes no command id: it speaks for the reply the binding is handling, so it has to be asked from
// within a reply handler. The same holds for replyError().
bool ZintuEnergy::replyFailed() const
{
    return m_binding.replyFailed();
}

ZintuEnergy::EnergyError ZintuEnergy::replyError(const QVariantMap &params) const
{
    return m_binding.reply().error<EnergyError>(params, u"energyError");
}

// Marks one fetch as answered and ends the whole fetch with the last one. With 5, 6 and 7 pending,
// the reply to 6 leaves 5 and 7 and signals nothing; once these are in too, fetchingData turns
// false with one signal. After emptying the list, resetServerData() passes -1, which names no
// request. An id that is not in the list, such as that of refreshPhasePowerLimit(), removes
// nothing.
void ZintuEnergy::verifyFetchingDataFinished(int commandId)
{
    // Said as failed, or taken in, before the fetch may end.
    m_listFetches.ending(commandId).endAsDelivered();
    if (commandId >= 0)
        m_pendingFetchRequests.removeAll(commandId);
    if (m_pendingFetchRequests.isEmpty() && m_fetchingData) {
        m_fetchingData = false;
        emit fetchingDataChanged();
    }
}

QUuid ZintuEnergy::rootMeterThingId() const
{
    return m_rootMeterThingId;
}

double ZintuEnergy::phasePowerLimit() const
{
    return m_phasePowerLimit;
}

double ZintuEnergy::acquisitionTolerance() const
{
    return m_acquisitionTolerance;
}

bool ZintuEnergy::lockOnUnplug() const
{
    return m_lockOnUnplug;
}

// Servers below "1.1" report a single level, which is held as the lower limit; this property and
// batteryLevelLowerLimit therefore read the same field.
double ZintuEnergy::batteryLevelConsideration() const
{
    return m_batteryLevelLowerLimit;
}

double ZintuEnergy::batteryLevelLowerLimit() const
{
    return m_batteryLevelLowerLimit;
}

double ZintuEnergy::batteryLevelUpperLimit() const
{
    return m_batteryLevelUpperLimit;
}

ChargingStates *ZintuEnergy::chargingStates() const
{
    return m_chargingStates;
}

ChargingConfigurations *ZintuEnergy::chargingConfigurations() const
{
    return m_chargingConfigurations;
}

ChargingSchedules *ZintuEnergy::chargingSchedules() const
{
    return m_chargingSchedules;
}

// --- Household setters

int ZintuEnergy::setRootMeterThingId(const QUuid &rootMeterThingId)
{
    // Like the other household setters, this only sends. The reply handler stores nothing either,
    // so the held value stays until a notification or a fetch brings the new one.
    qCDebug(dcZintuEnergy()) << "Setting root meter" << rootMeterThingId;
    return send(QStringLiteral("Energy.SetRootMeter"), {{QStringLiteral("rootMeterThingId"), rootMeterThingId}},
                &ZintuEnergy::setRootMeterResponse);
}

int ZintuEnergy::setPhasePowerLimit(double limit)
{
    double checked = 0;
    // The same check as for values from the server. A refused limit returns -1 and no
    // setPhasePowerLimitReply follows, so a caller must not wait for one.
    if (!readPhasePowerLimit(limit, &checked)) {
        qCWarning(dcZintuEnergy()) << "Refusing the phase power limit" << limit;
        return -1;
    }
    const QVariantMap params = {{QStringLiteral("phasePowerLimit"), checked}};
    qCDebug(dcZintuEnergy()).noquote() << "Setting phase power limit:" << loggableJson(params);
    return send(QStringLiteral("ZintuEnergy.SetPhasePowerLimit"), params, &ZintuEnergy::setPhasePowerLimitResponse);
}

// Goes past sendFetch(), so a refresh neither turns fetchingData on nor joins the pending fetches.
// Its outcome comes as phasePowerLimitRefreshReply with the id returned here.
int ZintuEnergy::refreshPhasePowerLimit()
{
    return send(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), QVariantMap(),
                &ZintuEnergy::getPhasePowerLimitResponse);
}

int ZintuEnergy::setAcquisitionTolerance(double acquisitionTolerance)
{
    return send(QStringLiteral("ZintuEnergy.SetAcquisitionTolerance"),
                {{QStringLiteral("acquisitionTolerance"), acquisitionTolerance}},
                &ZintuEnergy::setAcquisitionToleranceResponse);
}

// One call for both kinds of server. From "1.1" on the level becomes the lower limit and the held
// upper limit goes along unchanged: 0.4 beside an upper limit of 1.0 is sent as 0.4 and 1.0. Both
// requests are answered with setBatteryLevelConsiderationReply, so the caller need not know the
// version.
int ZintuEnergy::setBatteryLevelConsideration(double batteryLevelConsideration)
{
    if (!versionAtLeast("1.1")) {
        return send(QStringLiteral("ZintuEnergy.SetBatteryLevelConsideration"),
                    {{QStringLiteral("batteryLevelConsideration"), batteryLevelConsideration}},
                    &ZintuEnergy::setBatteryLevelConsiderationResponse);
    }
    return send(QStringLiteral("ZintuEnergy.SetBatteryLevelLimits"),
                {{QStringLiteral("batteryLevelLowerLimit"), batteryLevelConsideration},
                 {QStringLiteral("batteryLevelUpperLimit"), m_batteryLevelUpperLimit}},
                &ZintuEnergy::setBatteryLevelConsiderationResponse);
}

int ZintuEnergy::setBatteryLevelLimits(double batteryLevelLowerLimit, double batteryLevelUpperLimit)
{
    return send(QStringLiteral("ZintuEnergy.SetBatteryLevelLimits"),
                {{QStringLiteral("batteryLevelLowerLimit"), batteryLevelLowerLimit},
                 {QStringLiteral("batteryLevelUpperLimit"), batteryLevelUpperLimit}},
                &ZintuEnergy::setBatteryLevelLimitsResponse);
}

// The reply to this request is only logged, so no signal tells the caller the outcome; the new
// value shows when LockOnUnplugChanged arrives.
int ZintuEnergy::setLockOnUnplug(bool lockOnUnplug)
{
    return send(QStringLiteral("ZintuEnergy.SetLockOnUnplug"), {{QStringLiteral("lockOnUnplug"), lockOnUnplug}},
                &ZintuEnergy::setLockOnUnplugResponse);
}

// --- Applying household values

void ZintuEnergy::applyRootMeterThingId(const QUuid &rootMeterThingId)
{
    // A null id stands for no root meter. The signal goes out without a comparison, so a repeated
    // id is announced as well.
    m_rootMeterThingId = rootMeterThingId;
    emit rootMeterThingIdChanged();
}

void ZintuEnergy::applyPhasePowerLimit(const QVariant &value)
{
    double limit = 0;
    if (!readPhasePowerLimit(value, &limit)) {
        qCWarning(dcZintuEnergy()) << "Ignoring the phase power limit" << value;
        return;
    }
    m_phasePowerLimit = limit;
    emit phasePowerLimitChanged();
}

void ZintuEnergy::applyBatteryLevelLimits(double lower, double upper)
{
    // Both fields are written before either signal, so no listener sees a new lower limit beside
    // an old upper one. Two signals are needed because batteryLevelConsideration is read from the
    // lower limit too.
    m_batteryLevelLowerLimit = lower;
    m_batteryLevelUpperLimit = upper;
    emit batteryLevelConsiderationChanged();
    emit batteryLevelLimitsChanged();
}

void ZintuEnergy::applyLockOnUnplug(bool lockOnUnplug)
{
    m_lockOnUnplug = lockOnUnplug;
    emit lockOnUnplugChanged();
}

// --- Household replies. An error reply carries no values: the held ones stay.

void ZintuEnergy::getRootMeterResponse(int commandId, const QVariantMap &params)
{
    if (!replyFailed())
        applyRootMeterThingId(params.value(QStringLiteral("rootMeterThingId")).toUuid());
    // Called for an error reply as well, here and in the other fetch handlers: otherwise the
    // failed request would stay pending and fetchingData would not end.
    verifyFetchingDataFinished(commandId);
}

// Serves the first fetch and refreshPhasePowerLimit() alike, so phasePowerLimitRefreshReply is
// also emitted for the fetch; a listener tells its own request by the command id. The flag is
// false for an error reply and for a number the check refuses, and the held limit then stays.
void ZintuEnergy::getPhasePowerLimitResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Get phase power limit response" << loggableJson(params);
    double limit = 0;
    const bool stored = !replyFailed() && readPhasePowerLimit(params.value(QStringLiteral("phasePowerLimit")), &limit);
    if (stored) {
        m_phasePowerLimit = limit;
        emit phasePowerLimitChanged();
    }
    emit phasePowerLimitRefreshReply(commandId, stored);
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getAcquisitionToleranceResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Acquisition tolerance:" << loggableJson(params);
    if (!replyFailed()) {
        m_acquisitionTolerance = params.value(QStringLiteral("acquisitionTolerance")).toDouble();
        emit acquisitionToleranceChanged();
    }
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getBatteryLevelConsiderationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Battery level consideration:" << loggableJson(params);
    // The single level fills the lower limit; the upper one is passed back in as held, which is
    // 1.0 after a reset.
    if (!replyFailed())
        applyBatteryLevelLimits(params.value(QStringLiteral("batteryLevelConsideration")).toDouble(),
                                m_batteryLevelUpperLimit);
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getBatteryLevelLimitsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Battery level limits:" << loggableJson(params);
    if (!replyFailed())
        applyBatteryLevelLimits(params.value(QStringLiteral("batteryLevelLowerLimit")).toDouble(),
                                params.value(QStringLiteral("batteryLevelUpperLimit")).toDouble());
    verifyFetchingDataFinished(commandId);
}

void ZintuEnergy::getLockOnUnplugResponse(int commandId, const QVariantMap &params)
{
    if (!replyFailed())
        applyLockOnUnplug(params.value(QStringLiteral("lockOnUnplug")).toBool());
    verifyFetchingDataFinished(commandId);
}

// Passes the result on and stores nothing; commandId is the number setRootMeterThingId() returned,
// by which the caller matches answer and request. The handlers of the other household setters work
// the same way, apart from the one for lock on unplug.
void ZintuEnergy::setRootMeterResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Set root meter reply:" << loggableJson(params);
    emit setRootMeterReply(commandId, replyError(params));
}

void ZintuEnergy::setPhasePowerLimitResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Set phase power limit respone:" << loggableJson(params);
    emit setPhasePowerLimitReply(commandId, replyError(params));
}

void ZintuEnergy::setAcquisitionToleranceResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Set acquisition tolerance response:" << loggableJson(params);
    emit setAcquisitionToleranceReply(commandId, replyError(params));
}

void ZintuEnergy::setBatteryLevelConsiderationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Set battery level consideration response data:" << loggableJson(params);
    emit setBatteryLevelConsiderationReply(commandId, replyError(params));
}

void ZintuEnergy::setBatteryLevelLimitsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "Set battery level limits response data:" << loggableJson(params);
    emit setBatteryLevelLimitsReply(commandId, replyError(params));
}

void ZintuEnergy::setLockOnUnplugResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcZintuEnergy()).noquote() << "SetLockOnUnplugResponse:" << loggableJson(params);
}

void ZintuEnergy::setSpotMarketConfigurationResponse(int commandId, const QVariantMap &params)
{
    emit setSpotMarketConfigurationReply(commandId, replyError(params));
}

// Shared end of the charger requests of both wire generations. The id leads to the kind of request
// noted for it, the unconfirmed change is updated, and only then does the signal for that kind go
// out, so a listener that sends the next request at once builds on the updated state.
void ZintuEnergy::handleChargingReply(int commandId, const QVariantMap &params)
{
    const auto it = m_pendingChargingRequests.constFind(commandId);
    if (it == m_pendingChargingRequests.constEnd())
        return;
    // Copied before the entry is erased, because erasing makes the iterator invalid.
    const ChargingRequestKind kind = *it;
    m_pendingChargingRequests.erase(it);

    const EnergyError energyError = replyError(params);
    // A refusal drops the change, so later requests no longer carry it; a success only marks it,
    // and it stays in force until a changed notification of the charger arrives.
    if (energyError != EnergyErrorNoError)
        m_unconfirmedChanges.replyFailed(commandId);
    else
        m_unconfirmedChanges.replySucceeded(commandId);

    // Each kind has its own reply signal, so a new kind needs a case here, or its caller hears
    // nothing.
    switch (kind) {
    case ChargingRequestKind::CarAssignment:
        emit assignCarReply(commandId, energyError);
        break;
    case ChargingRequestKind::ChargingMode:
        emit setChargingModeReply(commandId, energyError);
        break;
    case ChargingRequestKind::SpotMarketSettings:
        emit setChargerSpotMarketSettingsReply(commandId, energyError);
        break;
    case ChargingRequestKind::DischargeFloorSettings:
        emit setChargerDischargeFloorSettingsReply(commandId, energyError);
        break;
    case ChargingRequestKind::LockOnUnplugSettings:
        emit setLockOnUnplugSettingsReply(commandId, energyError);
        break;
    case ChargingRequestKind::StopOnTargetSettings:
        emit setStopOnTargetPercentageSettingsReply(commandId, energyError);
        break;
    case ChargingRequestKind::TargetPercentageSettings:
        emit setTargetPercentageSettingsReply(commandId, energyError);
        break;
    }
}

void ZintuEnergy::setChargingConfigurationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "setChargingConfigurationResponse:" << loggableJson(params);
    handleChargingReply(commandId, params);
}

void ZintuEnergy::setChargingInfoResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuEnergy()).noquote() << "setChargingInfoResponse:" << loggableJson(params);
    handleChargingReply(commandId, params);
}

void ZintuEnergy::onThingRemoved(Thing *thing)
{
    // Clears the id locally as soon as the thing is gone, without a request to the server. While
    // no root meter is set, the held id is null and a thing with a real id does not match.
    if (thing && thing->id() == m_rootMeterThingId)
        applyRootMeterThingId(QUuid());
}

// --- Notifications of both namespaces

void ZintuEnergy::notificationReceived(const QVariantMap &data)
{
    // One chain sorts the notifications of both namespaces by their full name. Single values are
    // applied and then reported through takenWhole(); charger objects go to the add, change or
    // remove step of their list.
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    // These belong to the Energy namespace but are not used here; leaving early keeps them out of
    // the debug line for unhandled notifications at the end.
    if (notification == QLatin1String("Energy.PowerBalanceChanged")
        || notification == QLatin1String("Energy.ThingPowerLogEntryAdded")
        || notification == QLatin1String("Energy.PowerBalanceLogEntryAdded")) {
        return;
    }
    // A notification that carries a household value whole brings what its
    // fetch would: that value is in, also where the fetch failed.
    const auto takenWhole = [this, &params](const QString &method, std::initializer_list<const char *> keys) {
        // All keys have to be there: a notification with only batteryLevelLowerLimit does not
        // count as the pair that GetBatteryLevelLimits would bring.
        const bool whole = std::all_of(keys.begin(), keys.end(),
                                       [&params](const char *key) { return params.contains(QLatin1String(key)); });
        if (whole)
            m_listFetches.takenWhole(method);
    };
    if (notification == QLatin1String("Energy.RootMeterChanged")) {
        applyRootMeterThingId(params.value(QStringLiteral("rootMeterThingId")).toUuid());
        takenWhole(QStringLiteral("Energy.GetRootMeter"), {"rootMeterThingId"});
    } else if (notification == QLatin1String("ZintuEnergy.PhasePowerLimitChanged")) {
        applyPhasePowerLimit(params.value(QStringLiteral("phasePowerLimit")));
        takenWhole(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), {"phasePowerLimit"});
    } else if (notification == QLatin1String("ZintuEnergy.AcquisitionToleranceChanged")) {
        m_acquisitionTolerance = params.value(QStringLiteral("acquisitionTolerance")).toDouble();
        emit acquisitionToleranceChanged();
        takenWhole(QStringLiteral("ZintuEnergy.GetAcquisitionTolerance"), {"acquisitionTolerance"});
    } else if (notification == QLatin1String("ZintuEnergy.BatteryLevelConsiderationChanged")) {
        applyBatteryLevelLimits(params.value(QStringLiteral("batteryLevelConsideration")).toDouble(),
                                m_batteryLevelUpperLimit);
        takenWhole(QStringLiteral("ZintuEnergy.GetBatteryLevelConsideration"), {"batteryLevelConsideration"});
    } else if (notification == QLatin1String("ZintuEnergy.BatteryLevelLimitsChanged")) {
        applyBatteryLevelLimits(params.value(QStringLiteral("batteryLevelLowerLimit")).toDouble(),
                                params.value(QStringLiteral("batteryLevelUpperLimit")).toDouble());
        takenWhole(QStringLiteral("ZintuEnergy.GetBatteryLevelLimits"), {"batteryLevelLowerLimit", "batteryLevelUpperLimit"});
    } else if (notification == QLatin1String("ZintuEnergy.ChargingInfoAdded")) {
        // Both generations fill the same list; the last argument tells which one the object
        // belongs to. No takenWhole() follows, because one charger is not the whole list that
        // GetChargingInfos brings.
        addOrUpdateChargingConfiguration(params.value(QStringLiteral("chargingInfo")).toMap(),
                                         WireGeneration::ChargingInfo);
    } else if (notification == QLatin1String("ZintuEnergy.ChargingInfoRemoved")) {
        m_chargingConfigurations->removeChargingConfiguration(params.value(QStringLiteral("evChargerThingId")).toUuid());
    } else if (notification == QLatin1String("ZintuEnergy.ChargingInfoChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Charging info changed:" << loggableJson(data);
        changeChargingConfiguration(params.value(QStringLiteral("chargingInfo")).toMap(), WireGeneration::ChargingInfo);
    } else if (notification == QLatin1String("ZintuEnergy.LockOnUnplugChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Lock on unplug changed:" << loggableJson(data);
        applyLockOnUnplug(params.value(QStringLiteral("lockOnUnplug")).toBool());
        takenWhole(QStringLiteral("ZintuEnergy.GetLockOnUnplug"), {"lockOnUnplug"});
    } else if (notification == QLatin1String("ZintuEnergy.ChargingConfigurationAdded")) {
        addOrUpdateChargingConfiguration(params.value(QStringLiteral("chargingConfiguration")).toMap(),
                                         WireGeneration::ChargingConfiguration);
    } else if (notification == QLatin1String("ZintuEnergy.ChargingConfigurationRemoved")) {
        m_chargingConfigurations->removeChargingConfiguration(params.value(QStringLiteral("evChargerThingId")).toUuid());
    } else if (notification == QLatin1String("ZintuEnergy.ChargingConfigurationChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Charging configuration changed:" << loggableJson(data);
        changeChargingConfiguration(params.value(QStringLiteral("chargingConfiguration")).toMap(),
                                    WireGeneration::ChargingConfiguration);
    } else if (notification == QLatin1String("ZintuEnergy.ChargingStateAdded")) {
        qCDebug(dcZintuEnergy()).noquote() << "Charging state added:" << loggableJson(data);
        addOrUpdateChargingState(params.value(QStringLiteral("chargingState")).toMap());
    } else if (notification == QLatin1String("ZintuEnergy.ChargingStateRemoved")) {
        // The removal names the charger as evChargerThingId, whereas the state object read in the
        // next branch carries it as evChargerId.
        m_chargingStates->removeChargingState(params.value(QStringLiteral("evChargerThingId")).toUuid());
    } else if (notification == QLatin1String("ZintuEnergy.ChargingStateChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Charging state changed:" << loggableJson(data);
        const QVariantMap object = params.value(QStringLiteral("chargingState")).toMap();
        ChargingState *state =
                m_chargingStates->getChargingState(object.value(QStringLiteral("evChargerId")).toUuid());
        // A change for a charger without a held state is only logged and creates no entry.
        if (state)
            updateChargingState(state, object);
        else
            qCWarning(dcZintuEnergy())
                    << "Received a charging state changed notification for a charging state we don't know";
    } else if (notification == QLatin1String("ZintuEnergy.SpotMarketConfigurationChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Spot market configuration changed:" << loggableJson(data);
        updateSpotMarketConfiguration(params);
    } else if (notification == QLatin1String("ZintuEnergy.SpotMarketScoreEntriesChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Spot market score entries changed:" << loggableJson(data);
        // A list beyond the budget is dropped, as a notification that cannot
        // be read is.
        if (ScoreEntryBudget.admits(listLength(params, "spotMarketScoreEntries"), dcZintuEnergy()))
            updateScoreEntries(params);
    } else if (notification == QLatin1String("ZintuEnergy.ChargingSchedulesChanged")) {
        qCDebug(dcZintuEnergy()).noquote() << "Charging schedules changed:" << loggableJson(data);
        // The whole list of schedules, as the fetch brings it.
        if (ChargingScheduleBudget.admits(listLength(params, "chargingSchedules"), dcZintuEnergy())) {
            // Only an admitted list marks the fetch as in; a dropped one leaves the held schedules
            // and the state of the fetch as they were.
            updateChargingSchedules(params);
            takenWhole(QStringLiteral("ZintuEnergy.GetChargingSchedules"), {"chargingSchedules"});
        }
    } else {
        // Names not handled above, such as those a newer server may add, are only logged and
        // change nothing.
        qCDebug(dcZintuEnergy()).noquote() << "Unhandled energy notification received:" << loggableJson(data);
    }
}
