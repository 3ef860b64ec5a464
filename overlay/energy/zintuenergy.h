#ifndef ZINTUENERGY_H
#define ZINTUENERGY_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"
#include "overlay/energy/chargingconfigurations.h"
#include "overlay/energy/chargingschedules.h"
#include "overlay/energy/chargingstates.h"
#include "overlay/energy/scoreentries.h"
#include "overlay/energy/spotmarketproviderinfos.h"
#include "overlay/energy/unconfirmedchargingchanges.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

class Engine;
class Thing;

// The client of the server's "ZintuEnergy" experience and of the root meter
// of its "Energy" namespace: the household settings, the chargers'
// configurations, live states and planned windows, and the spot market.
//
// The interface documents create it and hand it an engine. It reads from the
// server's "ZintuEnergy" version which requests the server understands (the
// version texts compare as text, character by character: "0.10" orders below
// "0.4"), fetches everything once, and then follows the notifications of
// both namespaces. Its values change only with what the server reports; the
// setters send a request, return its command id (-1 when nothing was sent)
// and report the server's verdict in their reply signal.
class ZintuEnergy : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // What of the fetch could not be loaded and why, by the method that
    // asks for it ("ZintuEnergy.GetChargingConfigurations"); empty while
    // nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(QUuid rootMeterThingId READ rootMeterThingId NOTIFY rootMeterThingIdChanged)
    Q_PROPERTY(double phasePowerLimit READ phasePowerLimit NOTIFY phasePowerLimitChanged)
    Q_PROPERTY(double acquisitionTolerance READ acquisitionTolerance NOTIFY acquisitionToleranceChanged)
    Q_PROPERTY(bool lockOnUnplug READ lockOnUnplug NOTIFY lockOnUnplugChanged)
    Q_PROPERTY(double batteryLevelConsideration READ batteryLevelConsideration NOTIFY batteryLevelConsiderationChanged)
    Q_PROPERTY(double batteryLevelLowerLimit READ batteryLevelLowerLimit NOTIFY batteryLevelLimitsChanged)
    Q_PROPERTY(double batteryLevelUpperLimit READ batteryLevelUpperLimit NOTIFY batteryLevelLimitsChanged)
    Q_PROPERTY(ChargingStates *chargingStates READ chargingStates CONSTANT)
    Q_PROPERTY(ChargingConfigurations *chargingConfigurations READ chargingConfigurations CONSTANT)
    Q_PROPERTY(SpotMarketProviderInfos *availableSpotMarketProviders READ availableSpotMarketProviders CONSTANT)
    Q_PROPERTY(ScoreEntries *spotMarketScoreEntries READ spotMarketScoreEntries CONSTANT)
    Q_PROPERTY(bool spotMarketEnabled READ spotMarketEnabled NOTIFY spotMarketEnabledChanged)
    Q_PROPERTY(bool spotMarketAvailable READ spotMarketAvailable NOTIFY spotMarketAvailableChanged)
    Q_PROPERTY(QUuid spotMarketProviderId READ spotMarketProviderId NOTIFY spotMarketProviderIdChanged)
    Q_PROPERTY(ChargingSchedules *chargingSchedules READ chargingSchedules CONSTANT)
    Q_PROPERTY(QDateTime schedulerPlanStartDateTime READ schedulerPlanStartDateTime NOTIFY schedulerPlanStartDateTimeChanged)
    Q_PROPERTY(QDateTime schedulerPlanEndDateTime READ schedulerPlanEndDateTime NOTIFY schedulerPlanEndDateTimeChanged)
    Q_PROPERTY(double schedulerPlanHoursCount READ schedulerPlanHoursCount NOTIFY schedulerPlanHoursCountChanged)

public:
    // What one reply may make this program build (see BuildBudget): a home
    // has a few chargers, a week of prices by the quarter hour is 672 entries,
    // and providers and schedules come in dozens. The score entries take some
    // 30 us each (every moment of them is a local time, which the C library
    // checks against the system's time zone file): 50 000 of them held the
    // interface for over a second, 5 000 (seven weeks of quarter hours) take
    // a sixth of it.
    static constexpr BuildBudget SpotMarketProviderBudget{"spot market providers", 20000};
    static constexpr BuildBudget ScoreEntryBudget{"spot market score entries", 5000};
    // A schedule entry costs the interface some 20 us to take in, a
    // charger's configuration some 30 (their moments are local times too):
    // 10 000 entries, a week of a hundred chargers' quarter hours, take a
    // fifth of a second, and 5 000 chargers, a city's car parks, an eighth.
    static constexpr BuildBudget ChargingScheduleBudget{"charging schedules", 10000};
    static constexpr BuildBudget ChargerBudget{"chargers", 5000};

    // Sent by the server as the key name under "energyError". A fixed
    // underlying type, because a missing or unknown name is passed on as -1.
    enum EnergyError : int {
        EnergyErrorNoError = 0,
        EnergyErrorMissingParameter = 1,
        EnergyErrorInvalidParameter = 2
    };
    Q_ENUM(EnergyError)

    explicit ZintuEnergy(QObject *parent = nullptr);
    ~ZintuEnergy() override;

    Engine *engine() const;
    // Binds the server of this engine. Everything held from the previous
    // server is dropped, and replies still to come from it are ignored.
    void setEngine(Engine *engine);

    bool fetchingData() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for what of the fetch could not be loaded.
    Q_INVOKABLE void fetchAgain();

    QUuid rootMeterThingId() const;
    double phasePowerLimit() const;
    double acquisitionTolerance() const;
    bool lockOnUnplug() const;
    // One stored value, read under both names.
    double batteryLevelConsideration() const;
    double batteryLevelLowerLimit() const;
    double batteryLevelUpperLimit() const;

    ChargingStates *chargingStates() const;
    ChargingConfigurations *chargingConfigurations() const;
    SpotMarketProviderInfos *availableSpotMarketProviders() const;
    ScoreEntries *spotMarketScoreEntries() const;
    bool spotMarketEnabled() const;
    bool spotMarketAvailable() const;
    QUuid spotMarketProviderId() const;
    ChargingSchedules *chargingSchedules() const;
    QDateTime schedulerPlanStartDateTime() const;
    QDateTime schedulerPlanEndDateTime() const;
    double schedulerPlanHoursCount() const;

    // The server's version text of the experience; empty when it lacks it.
    QString zintuEnergyVersion() const;

    // Household settings.
    Q_INVOKABLE int setRootMeterThingId(const QUuid &rootMeterThingId);
    // Refuses a negative or non-finite limit (-1).
    Q_INVOKABLE int setPhasePowerLimit(double limit);
    Q_INVOKABLE int refreshPhasePowerLimit();
    Q_INVOKABLE int setAcquisitionTolerance(double acquisitionTolerance);
    Q_INVOKABLE int setBatteryLevelConsideration(double batteryLevelConsideration);
    Q_INVOKABLE int setBatteryLevelLimits(double batteryLevelLowerLimit, double batteryLevelUpperLimit);
    Q_INVOKABLE int setLockOnUnplug(bool lockOnUnplug);

    // One charger's configuration. Each request carries the charger's whole
    // configuration: the local copy, with the changes of its requests the
    // server has not confirmed yet, and the new values. Percentages are
    // clamped to 0..100 (targets to 1..100); -1 for a charger without a
    // configuration, an invalid end time or repeat days outside 1..7.
    Q_INVOKABLE int setChargingModeManual(const QUuid &evChargerThingId);
    Q_INVOKABLE int setChargingModeEco(const QUuid &evChargerThingId);
    Q_INVOKABLE int setChargingModeEcoWithTargetDateTime(const QUuid &evChargerThingId, const QDateTime &endDateTime,
                                                         int targetPercentage,
                                                         const QList<int> &repeatDays = QList<int>());
    Q_INVOKABLE int setChargerSpotMarketSettings(const QUuid &evChargerThingId, int dailySpotMarketPercentage);
    // From experience version "1.1" on; the target stays 5 points above the floor.
    Q_INVOKABLE int setChargerDischargeFloorSettings(const QUuid &evChargerThingId, int targetPercentage,
                                                     int dischargeFloorPercentage);
    Q_INVOKABLE int setLockOnUnplugSettings(const QUuid &evChargerThingId, bool lockOnUnplug);
    Q_INVOKABLE int setStopOnTargetPercentageSettings(const QUuid &evChargerThingId, bool stopOnTargetPercentage);
    Q_INVOKABLE int setTargetPercentageSettings(const QUuid &evChargerThingId, int targetPercentage);
    Q_INVOKABLE int assignCar(const QUuid &evChargerThingId, const QUuid &carThingId);

    // Enabling needs a provider (-1 without one).
    Q_INVOKABLE int setSpotMarketConfiguration(bool spotMarketEnabled, const QUuid &spotMarketProviderId = QUuid());

    // The scheduler plan's time axis.
    Q_INVOKABLE QDateTime schedulerPlanCalculateDateTimeOffset(const QDateTime &startDateTime, int offset) const;
    // Where the time lies on an axis of that length; 0 before the plan exists.
    Q_INVOKABLE double schedulerPlanCalculatePosition(const QDateTime &startDateTime, double totalLength) const;
    Q_INVOKABLE double schedulerPlanCalculateCurrentDateTimeOffset(double totalLength) const;

    // The wire objects of a configuration, before and from experience "1.0".
    QVariantMap packChargingInfo(ChargingConfiguration *configuration) const;
    QVariantMap packChargingConfiguration(ChargingConfiguration *configuration) const;
    void updateChargingInfo(ChargingConfiguration *configuration, const QVariantMap &chargingInfo);
    void updateChargingConfiguration(ChargingConfiguration *configuration, const QVariantMap &chargingConfiguration);
    void updateChargingState(ChargingState *state, const QVariantMap &chargingState);
    void updateChargingSchedules(const QVariantMap &params);
    void updateChargingSchedule(ChargingSchedule *schedule, const QVariantMap &map);
    void updateSpotMarketConfiguration(const QVariantMap &params);
    void updateScoreEntries(const QVariantMap &params);
    void evaluateSchedulerPlanRange();

signals:
    void engineChanged();
    void fetchingDataChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void rootMeterThingIdChanged();
    void phasePowerLimitChanged();
    void acquisitionToleranceChanged();
    void lockOnUnplugChanged();
    void batteryLevelConsiderationChanged();
    void batteryLevelLimitsChanged();
    void setRootMeterReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setPhasePowerLimitReply(int commandId, ZintuEnergy::EnergyError energyError);
    void phasePowerLimitRefreshReply(int commandId, bool success);
    void setAcquisitionToleranceReply(int commandId, ZintuEnergy::EnergyError energyError);
    void assignCarReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setChargingModeReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setChargerSpotMarketSettingsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setChargerDischargeFloorSettingsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setLockOnUnplugSettingsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setStopOnTargetPercentageSettingsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setTargetPercentageSettingsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setBatteryLevelConsiderationReply(int commandId, ZintuEnergy::EnergyError energyError);
    void setBatteryLevelLimitsReply(int commandId, ZintuEnergy::EnergyError energyError);
    void spotMarketEnabledChanged();
    void spotMarketAvailableChanged();
    void spotMarketProviderIdChanged();
    void setSpotMarketConfigurationReply(int commandId, ZintuEnergy::EnergyError energyError);
    void schedulerPlanStartDateTimeChanged();
    void schedulerPlanEndDateTimeChanged();
    void schedulerPlanHoursCountChanged();

private slots:
    void notificationReceived(const QVariantMap &data);
    void getRootMeterResponse(int commandId, const QVariantMap &params);
    void setRootMeterResponse(int commandId, const QVariantMap &params);
    void getPhasePowerLimitResponse(int commandId, const QVariantMap &params);
    void setPhasePowerLimitResponse(int commandId, const QVariantMap &params);
    void getAcquisitionToleranceResponse(int commandId, const QVariantMap &params);
    void setAcquisitionToleranceResponse(int commandId, const QVariantMap &params);
    void getBatteryLevelConsiderationResponse(int commandId, const QVariantMap &params);
    void setBatteryLevelConsiderationResponse(int commandId, const QVariantMap &params);
    void getBatteryLevelLimitsResponse(int commandId, const QVariantMap &params);
    void setBatteryLevelLimitsResponse(int commandId, const QVariantMap &params);
    void getChargingConfigurationsResponse(int commandId, const QVariantMap &params);
    void getChargingConfigurationResponse(int commandId, const QVariantMap &params);
    void setChargingConfigurationResponse(int commandId, const QVariantMap &params);
    void getChargingStatesResponse(int commandId, const QVariantMap &params);
    void getLockOnUnplugResponse(int commandId, const QVariantMap &params);
    void setLockOnUnplugResponse(int commandId, const QVariantMap &params);
    void getAvailableSpotMarketProvidersResponse(int commandId, const QVariantMap &params);
    void getSpotMarketConfigurationResponse(int commandId, const QVariantMap &params);
    void setSpotMarketConfigurationResponse(int commandId, const QVariantMap &params);
    void getSpotMarketScoreEntriesResponse(int commandId, const QVariantMap &params);
    void getChargingSchedulesResponse(int commandId, const QVariantMap &params);
    void getChargingInfosResponse(int commandId, const QVariantMap &params);
    void setChargingInfoResponse(int commandId, const QVariantMap &params);
    void onThingRemoved(Thing *thing);

private:
    enum class ChargingRequestKind {
        CarAssignment,
        ChargingMode,
        SpotMarketSettings,
        DischargeFloorSettings,
        LockOnUnplugSettings,
        StopOnTargetSettings,
        TargetPercentageSettings
    };
    enum class WireGeneration { ChargingInfo, ChargingConfiguration };

    using ReplyMethod = void (ZintuEnergy::*)(int commandId, const QVariantMap &params);

    // Text comparison of the experience version with a literal.
    bool versionAtLeast(const char *literal) const;
    WireGeneration generationByVersion() const;

    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
             const QList<ReplyLists::List> &lists = {});
    int sendFetch(const QString &method, ReplyMethod replyMethod, const QList<ReplyLists::List> &lists = {});
    // That the answer to the fetch's request could not be loaded, in words.
    static QString notLoadedText(const QString &method);
    // Whether the reply being handled is an error or stands for a request
    // lost with the link (its params are no data).
    bool replyFailed() const;
    // The entries of the list under key; none where there is no list.
    static qsizetype listLength(const QVariantMap &params, const char *key);
    // The reply's "energyError"; -1 for a failed request that names no error
    // of its own, and for a missing or unknown key.
    EnergyError replyError(const QVariantMap &params) const;
    void verifyFetchingDataFinished(int commandId);
    void setFetchingData(bool fetchingData);
    void resetServerData();

    // The params of a charging request, or an empty map when the charger has
    // no configuration.
    QVariantMap chargingRequestParams(const QUuid &evChargerThingId, WireGeneration generation,
                                      const QVariantMap &changedKeys) const;
    int sendChargingRequest(const QUuid &evChargerThingId, WireGeneration generation, const QVariantMap &params,
                            const QVariantMap &changedKeys, ChargingRequestKind kind);
    int requestCharging(const QUuid &evChargerThingId, WireGeneration generation, const QVariantMap &changedKeys,
                        ChargingRequestKind kind);
    void handleChargingReply(int commandId, const QVariantMap &params);

    void syncChargingConfigurations(const QVariantList &objects, WireGeneration generation);
    void addOrUpdateChargingConfiguration(const QVariantMap &object, WireGeneration generation);
    void changeChargingConfiguration(const QVariantMap &object, WireGeneration generation);
    void syncChargingStates(const QVariantList &objects);
    void addOrUpdateChargingState(const QVariantMap &object);
    void applyEndDateTime(ChargingConfiguration *configuration, const QVariant &seconds, const char *warning);

    void applyRootMeterThingId(const QUuid &rootMeterThingId);
    void applyPhasePowerLimit(const QVariant &value);
    void applyBatteryLevelLimits(double lower, double upper);
    void applyLockOnUnplug(bool lockOnUnplug);

    EngineBinding m_binding;
    QMetaObject::Connection m_thingRemovedConnection;
    bool m_fetchingData = false;
    QList<int> m_pendingFetchRequests;
    ListFetches m_listFetches{[]() {},
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    QHash<int, ChargingRequestKind> m_pendingChargingRequests;
    UnconfirmedChargingChanges m_unconfirmedChanges;

    QUuid m_rootMeterThingId;
    double m_phasePowerLimit = 0.0;
    double m_acquisitionTolerance = 0.5;
    bool m_lockOnUnplug = false;
    double m_batteryLevelLowerLimit = 0.9;
    double m_batteryLevelUpperLimit = 1.0;

    ChargingStates *m_chargingStates = nullptr;
    ChargingConfigurations *m_chargingConfigurations = nullptr;
    ChargingSchedules *m_chargingSchedules = nullptr;
    SpotMarketProviderInfos *m_availableSpotMarketProviders = nullptr;
    ScoreEntries *m_spotMarketScoreEntries = nullptr;

    bool m_spotMarketEnabled = false;
    bool m_spotMarketAvailable = false;
    QUuid m_spotMarketProviderId;

    QDateTime m_schedulerPlanStartDateTime;
    QDateTime m_schedulerPlanEndDateTime;
    double m_schedulerPlanHoursCount = 0;
};

#endif // ZINTUENERGY_H
