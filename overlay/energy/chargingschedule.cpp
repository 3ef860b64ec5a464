/*
 * Stores one planned window. The times are announced when they really change, the action on every
 * set, and the charger id not at all.
 */
#include "overlay/energy/chargingschedule.h"

#include "core/assignchanged.h"

ChargingSchedule::ChargingSchedule(QObject *parent)
    : QObject(parent)
{
}

QUuid ChargingSchedule::evChargerId() const
{
    return m_evChargerId;
}

void ChargingSchedule::setEvChargerId(const QUuid &evChargerId)
{
    // No signal tells a charger filter about a new id, so set it before the schedule joins a list.
    m_evChargerId = evChargerId;
}

QDateTime ChargingSchedule::startDateTime() const
{
    return m_startDateTime;
}

void ChargingSchedule::setStartDateTime(const QDateTime &startDateTime)
{
    if (assignChanged(m_startDateTime, startDateTime))
        emit startDateTimeChanged();
}

QDateTime ChargingSchedule::endDateTime() const
{
    return m_endDateTime;
}

void ChargingSchedule::setEndDateTime(const QDateTime &endDateTime)
{
    if (assignChanged(m_endDateTime, endDateTime))
        emit endDateTimeChanged();
}

ChargingAction ChargingSchedule::chargingAction() const
{
    return m_chargingAction;
}

void ChargingSchedule::setChargingAction(const ChargingAction &chargingAction)
{
    m_chargingAction = chargingAction;
    // Listeners must expect this signal even when the same action is set again.
    emit chargingActionChanged();
}
