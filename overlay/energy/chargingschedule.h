/*
 * Describes one charging window as an object with properties: whose it is, when it runs and what
 * the charger does in it. Lists and filters read these values and follow the three change signals.
 */
#ifndef CHARGINGSCHEDULE_H
#define CHARGINGSCHEDULE_H

#include "overlay/energy/chargingaction.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>

// One charging window that the server planned for a charger.
class ChargingSchedule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid evChargerId READ evChargerId WRITE setEvChargerId)
    Q_PROPERTY(QDateTime startDateTime READ startDateTime NOTIFY startDateTimeChanged)
    Q_PROPERTY(QDateTime endDateTime READ endDateTime NOTIFY endDateTimeChanged)
    Q_PROPERTY(ChargingAction chargingAction READ chargingAction WRITE setChargingAction NOTIFY chargingActionChanged)

public:
    explicit ChargingSchedule(QObject *parent = nullptr);

    QUuid evChargerId() const;
    // Changes the id silently; the property has no notify signal.
    void setEvChargerId(const QUuid &evChargerId);

    QDateTime startDateTime() const;
    void setStartDateTime(const QDateTime &startDateTime);

    QDateTime endDateTime() const;
    void setEndDateTime(const QDateTime &endDateTime);

    // Returns a copy, so editing it does not change the schedule; pass it back through
    // setChargingAction.
    ChargingAction chargingAction() const;
    // Always announced: the action has no equality.
    void setChargingAction(const ChargingAction &chargingAction);

signals:
    void startDateTimeChanged();
    void endDateTimeChanged();
    void chargingActionChanged();

private:
    QUuid m_evChargerId;
    // Invalid until set, and ChargingSchedules sorts an invalid time before every valid one.
    QDateTime m_startDateTime;
    QDateTime m_endDateTime;
    ChargingAction m_chargingAction;
};

#endif // CHARGINGSCHEDULE_H
