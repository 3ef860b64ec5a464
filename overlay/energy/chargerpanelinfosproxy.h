#ifndef CHARGERPANELINFOSPROXY_H
#define CHARGERPANELINFOSPROXY_H

#include "core/objectlistproxy.h"
#include "overlay/energy/chargerpanelinfos.h"
#include "overlay/energy/chargingaction.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

class ChargingConfiguration;
class ChargingSchedule;
class ChargingSchedules;
class ChargingState;
class ThingsProxy;
class ZintuEnergy;

// The messages of one charger's status panel that apply now, the most
// important first, with their placeholders filled from live values: the
// throttle level, the surplus coverage, the home-storage level, the planned
// windows, the missing time and the power-lock countdown.
//
// The interface adds the messages to chargerPanelInfos once and binds the
// inputs; every change of an input evaluates all messages again. The inputs
// belong to others and are held guarded: one that is destroyed counts as
// set to null. Only a message's real change of text reaches the views.
class ChargerPanelInfosProxy : public ObjectListProxy<ChargerPanelInfo>
{
    Q_OBJECT
    Q_MOC_INCLUDE("overlay/energy/chargingconfiguration.h")
    Q_MOC_INCLUDE("overlay/energy/chargingstate.h")
    Q_MOC_INCLUDE("overlay/energy/zintuenergy.h")
    Q_MOC_INCLUDE("things/thingsproxy.h")
    Q_PROPERTY(ChargerPanelInfos *chargerPanelInfos READ chargerPanelInfos CONSTANT)
    Q_PROPERTY(ChargingState *chargingState READ chargingState WRITE setChargingState NOTIFY chargingStateChanged)
    Q_PROPERTY(ChargingConfiguration *chargingConfiguration READ chargingConfiguration WRITE setChargingConfiguration
                       NOTIFY chargingConfigurationChanged)
    Q_PROPERTY(ZintuEnergy *zintuEnergy READ zintuEnergy WRITE setZintuEnergy NOTIFY zintuEnergyChanged)
    Q_PROPERTY(ThingsProxy *energyStorages READ energyStorages WRITE setEnergyStorages NOTIFY energyStoragesChanged)
    Q_PROPERTY(bool chargerConnected READ chargerConnected WRITE setChargerConnected NOTIFY chargerConnectedChanged)
    Q_PROPERTY(bool carConnected READ carConnected WRITE setCarConnected NOTIFY carConnectedChanged)
    Q_PROPERTY(int powerLockSeconds READ powerLockSeconds NOTIFY powerLockSecondsChanged)

public:
    explicit ChargerPanelInfosProxy(QObject *parent = nullptr);

    ChargerPanelInfos *chargerPanelInfos() const;

    ChargingState *chargingState() const;
    void setChargingState(ChargingState *chargingState);

    ChargingConfiguration *chargingConfiguration() const;
    void setChargingConfiguration(ChargingConfiguration *chargingConfiguration);

    ZintuEnergy *zintuEnergy() const;
    void setZintuEnergy(ZintuEnergy *zintuEnergy);

    ThingsProxy *energyStorages() const;
    void setEnergyStorages(ThingsProxy *energyStorages);

    bool chargerConnected() const;
    void setChargerConnected(bool chargerConnected);

    bool carConnected() const;
    void setCarConnected(bool carConnected);

    // The remaining seconds of the power lock; -1 when there is none.
    int powerLockSeconds() const;

    // The message shown at that row; null out of range.
    Q_INVOKABLE ChargerPanelInfo *get(int index) const;

    // The mean "batteryLevel" of the storages with a valid level, unrounded;
    // -1 when there is none.
    double averageEnergyStorageBatteryLevel() const;
    // This charger's window of that issuer that has not ended yet and starts
    // first (the earlier row on equal starts); null when there is none.
    ChargingSchedule *nextSchedule(ChargingAction::ChargingActionIssuer issuer) const;
    // In local time, in the default locale's short date-and-time format.
    static QString formatTime(const QDateTime &dateTime);
    // A duration as total hours, minutes and seconds ("25:00:00"); under one
    // hour without the hours ("02:05") unless they are always wanted.
    static QString formatDuration(int seconds, bool alwaysWithHours);

    // The countdown's tick, one second unless a test makes it shorter.
    void setCountdownInterval(int milliseconds);
    bool countdownRunning() const;

signals:
    void chargerPanelInfosChanged();
    void chargingStateChanged();
    void chargingConfigurationChanged();
    void zintuEnergyChanged();
    void energyStoragesChanged();
    void chargerConnectedChanged();
    void carConnectedChanged();
    void powerLockSecondsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private slots:
    void performFiltering();
    void onPowerLockSecondsChanged();
    void onTargetTimeOvershotChanged();
    void onBatteryConsiderationLevelChanged();
    void updateDynamicDescriptions();
    void connectEnergyStorageStateSignals();

private:
    // What a setter does after its equality check; also run when an input
    // is destroyed, whose guarded pointer is already null by then.
    void applyChargingState(ChargingState *chargingState);
    void applyChargingConfiguration(ChargingConfiguration *chargingConfiguration);
    void applyZintuEnergy(ZintuEnergy *zintuEnergy);
    void applyEnergyStorages(ThingsProxy *energyStorages);

    void countdownTick();
    void setPowerLockSecondsValue(int seconds);
    void stopCountdown();
    void fillPowerLockText();

    bool hasChargingContext() const;
    bool isEcoChargingMode() const;
    bool isTargetTimeChargingMode() const;
    bool shouldShowNoCarSelected() const;
    bool shouldShowSupplementalInfo(ChargerPanelInfo::Type type) const;
    bool shouldShowWaitingReasonInfo(ChargerPanelInfo::Type type) const;
    bool shouldShowEcoModeInfo(ChargerPanelInfo::Type type) const;
    bool matchesConnectedEcoInfo(ChargerPanelInfo::Type type) const;
    bool matchesDisconnectedEcoInfo(ChargerPanelInfo::Type type) const;
    int sortPriority(const ChargerPanelInfo *info) const;

    ChargerPanelInfos *m_chargerPanelInfos = nullptr;
    QPointer<ChargingState> m_chargingState;
    QPointer<ChargingConfiguration> m_chargingConfiguration;
    QPointer<ZintuEnergy> m_zintuEnergy;
    // Held apart from the manager: its connections must go also while the
    // manager is being destroyed and its pointer already reads null.
    QPointer<ChargingSchedules> m_chargingSchedules;
    QPointer<ThingsProxy> m_energyStorages;
    bool m_chargerConnected = false;
    bool m_carConnected = false;
    int m_powerLockSeconds = -1;
    QTimer m_countdown;
};

#endif // CHARGERPANELINFOSPROXY_H
