#ifndef CHARGINGCONFIGURATION_H
#define CHARGINGCONFIGURATION_H

#include "overlay/energy/zintuenergyutils.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariant>

// How the server charges at one EV charger: the mode, the assigned car, the
// target and its time, and the per-charger options. Filled from the server's
// wire objects only; the setters store what they are given and announce real
// changes.
class ChargingConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid evChargerThingId READ evChargerThingId CONSTANT)
    Q_PROPERTY(QUuid assignedCarId READ assignedCarId NOTIFY assignedCarIdChanged)
    Q_PROPERTY(ZintuEnergyUtils::ChargingMode chargingMode READ chargingMode NOTIFY chargingModeChanged)
    Q_PROPERTY(QDateTime endDateTime READ endDateTime NOTIFY endDateTimeChanged)
    Q_PROPERTY(QList<int> repeatDays READ repeatDays NOTIFY repeatDaysChanged)
    Q_PROPERTY(uint targetPercentage READ targetPercentage NOTIFY targetPercentageChanged)
    Q_PROPERTY(uint dischargeFloorPercentage READ dischargeFloorPercentage NOTIFY dischargeFloorPercentageChanged)
    Q_PROPERTY(bool lockOnUnplug READ lockOnUnplug WRITE setLockOnUnplug NOTIFY lockOnUnplugChanged)
    Q_PROPERTY(uint dailySpotMarketPercentage READ dailySpotMarketPercentage NOTIFY dailySpotMarketPercentageChanged)
    Q_PROPERTY(bool stopOnTargetPercentage READ stopOnTargetPercentage WRITE setStopOnTargetPercentage NOTIFY stopOnTargetPercentageChanged)

public:
    explicit ChargingConfiguration(const QUuid &evChargerThingId, QObject *parent = nullptr);

    QUuid evChargerThingId() const;

    QUuid assignedCarId() const;
    void setAssignedCar(const QUuid &assignedCarId);

    ZintuEnergyUtils::ChargingMode chargingMode() const;
    void setChargingMode(ZintuEnergyUtils::ChargingMode chargingMode);

    QDateTime endDateTime() const;
    void setEndDateTime(const QDateTime &endDateTime);

    // The end time exactly as the server last sent it (whole seconds since
    // the epoch), invalid when it sent none. Requests send this back rather
    // than endDateTime, which may hold a local stand-in for a value the
    // server could not express.
    QVariant receivedEndDateTime() const;
    void setReceivedEndDateTime(const QVariant &seconds);

    QList<int> repeatDays() const;
    void setRepeatDays(const QList<int> &repeatDays);

    uint targetPercentage() const;
    void setTargetPercentage(uint targetPercentage);

    uint dischargeFloorPercentage() const;
    void setDischargeFloorPercentage(uint dischargeFloorPercentage);

    bool lockOnUnplug() const;
    void setLockOnUnplug(bool lockOnUnplug);

    uint dailySpotMarketPercentage() const;
    void setDailySpotMarketPercentage(uint dailySpotMarketPercentage);

    bool stopOnTargetPercentage() const;
    void setStopOnTargetPercentage(bool stopOnTargetPercentage);

signals:
    void assignedCarIdChanged();
    void chargingModeChanged();
    void endDateTimeChanged();
    void repeatDaysChanged();
    void targetPercentageChanged();
    void dischargeFloorPercentageChanged();
    void lockOnUnplugChanged();
    void dailySpotMarketPercentageChanged();
    void stopOnTargetPercentageChanged();

private:
    QUuid m_evChargerThingId;
    QUuid m_assignedCarId;
    ZintuEnergyUtils::ChargingMode m_chargingMode = ZintuEnergyUtils::ChargingModeNormal;
    QDateTime m_endDateTime;
    QVariant m_receivedEndDateTime;
    QList<int> m_repeatDays;
    uint m_targetPercentage = 100;
    uint m_dischargeFloorPercentage = 30;
    bool m_lockOnUnplug = false;
    uint m_dailySpotMarketPercentage = 0;
    bool m_stopOnTargetPercentage = false;
};

#endif // CHARGINGCONFIGURATION_H
