/*
 * Holds the settings of one charger and tells listeners when one of them changes. Except for the
 * raw end time, a setter passes the stored and the new value to assignChanged and emits its signal
 * when that reports a change, so a repeated server value stays silent. The fields are independent:
 * no setter reads or adjusts another field, so they can be filled in any order.
 */
#include "overlay/energy/chargingconfiguration.h"

#include "core/assignchanged.h"

// The charger id comes in here and has no setter, so it can serve as the lookup key for as long as
// the object lives.
ChargingConfiguration::ChargingConfiguration(const QUuid &evChargerThingId, QObject *parent)
    : QObject(parent),
      m_evChargerThingId(evChargerThingId)
{
}

QUuid ChargingConfiguration::evChargerThingId() const
{
    return m_evChargerThingId;
}

QUuid ChargingConfiguration::assignedCarId() const
{
    return m_assignedCarId;
}

void ChargingConfiguration::setAssignedCar(const QUuid &assignedCarId)
{
    // A null id is a value like any other here: going from a car to null emits once, null again
    // emits nothing.
    if (assignChanged(m_assignedCarId, assignedCarId))
        emit assignedCarIdChanged();
}

ZintuEnergyUtils::ChargingMode ChargingConfiguration::chargingMode() const
{
    return m_chargingMode;
}

void ChargingConfiguration::setChargingMode(ZintuEnergyUtils::ChargingMode chargingMode)
{
    if (assignChanged(m_chargingMode, chargingMode))
        emit chargingModeChanged();
}

QDateTime ChargingConfiguration::endDateTime() const
{
    return m_endDateTime;
}

void ChargingConfiguration::setEndDateTime(const QDateTime &endDateTime)
{
    // Date-times compare as instants; an invalid one equals only another
    // invalid one.
    if (assignChanged(m_endDateTime, endDateTime))
        emit endDateTimeChanged();
}

QVariant ChargingConfiguration::receivedEndDateTime() const
{
    return m_receivedEndDateTime;
}

void ChargingConfiguration::setReceivedEndDateTime(const QVariant &seconds)
{
    // Stored without a comparison or a signal. Neither end time setter touches the other's field,
    // so whoever takes in a server value has to call both.
    m_receivedEndDateTime = seconds;
}

QList<int> ChargingConfiguration::repeatDays() const
{
    return m_repeatDays;
}

void ChargingConfiguration::setRepeatDays(const QList<int> &repeatDays)
{
    // Lists compare element by element, so the same days in another order count as a change.
    if (assignChanged(m_repeatDays, repeatDays))
        emit repeatDaysChanged();
}

uint ChargingConfiguration::targetPercentage() const
{
    return m_targetPercentage;
}

void ChargingConfiguration::setTargetPercentage(uint targetPercentage)
{
    // The field starts at 100, so a first value of 100 is silent while 80 is announced.
    if (assignChanged(m_targetPercentage, targetPercentage))
        emit targetPercentageChanged();
}

uint ChargingConfiguration::dischargeFloorPercentage() const
{
    return m_dischargeFloorPercentage;
}

void ChargingConfiguration::setDischargeFloorPercentage(uint dischargeFloorPercentage)
{
    if (assignChanged(m_dischargeFloorPercentage, dischargeFloorPercentage))
        emit dischargeFloorPercentageChanged();
}

bool ChargingConfiguration::lockOnUnplug() const
{
    return m_lockOnUnplug;
}

void ChargingConfiguration::setLockOnUnplug(bool lockOnUnplug)
{
    if (assignChanged(m_lockOnUnplug, lockOnUnplug))
        emit lockOnUnplugChanged();
}

uint ChargingConfiguration::dailySpotMarketPercentage() const
{
    return m_dailySpotMarketPercentage;
}

void ChargingConfiguration::setDailySpotMarketPercentage(uint dailySpotMarketPercentage)
{
    if (assignChanged(m_dailySpotMarketPercentage, dailySpotMarketPercentage))
        emit dailySpotMarketPercentageChanged();
}

bool ChargingConfiguration::stopOnTargetPercentage() const
{
    return m_stopOnTargetPercentage;
}

void ChargingConfiguration::setStopOnTargetPercentage(bool stopOnTargetPercentage)
{
    if (assignChanged(m_stopOnTargetPercentage, stopOnTargetPercentage))
        emit stopOnTargetPercentageChanged();
}
