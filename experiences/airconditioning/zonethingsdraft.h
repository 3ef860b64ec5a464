#ifndef ZONETHINGSDRAFT_H
#define ZONETHINGSDRAFT_H

#include "experiences/airconditioning/zonethinglists.h"

#include <QList>
#include <QObject>
#include <QUuid>

// The things a new zone is to start with, by role, as the person picks
// them before the zone is asked for. A thing is in a role's list once.
class ZoneThingsDraft : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QUuid> thermostats READ thermostats NOTIFY changed)
    Q_PROPERTY(QList<QUuid> valves READ valves NOTIFY changed)
    Q_PROPERTY(QList<QUuid> windowSensors READ windowSensors NOTIFY changed)
    Q_PROPERTY(QList<QUuid> indoorSensors READ indoorSensors NOTIFY changed)
    Q_PROPERTY(QList<QUuid> outdoorSensors READ outdoorSensors NOTIFY changed)

public:
    // The roles a new zone takes things in.
    enum Role {
        RoleThermostats = ZoneThingLists::Thermostats,
        RoleValves = ZoneThingLists::Valves,
        RoleWindowSensors = ZoneThingLists::WindowSensors,
        RoleIndoorSensors = ZoneThingLists::IndoorSensors,
        RoleOutdoorSensors = ZoneThingLists::OutdoorSensors
    };
    Q_ENUM(Role)

    explicit ZoneThingsDraft(QObject *parent = nullptr);

    QList<QUuid> thermostats() const { return m_lists[ZoneThingLists::Thermostats]; }
    QList<QUuid> valves() const { return m_lists[ZoneThingLists::Valves]; }
    QList<QUuid> windowSensors() const { return m_lists[ZoneThingLists::WindowSensors]; }
    QList<QUuid> indoorSensors() const { return m_lists[ZoneThingLists::IndoorSensors]; }
    QList<QUuid> outdoorSensors() const { return m_lists[ZoneThingLists::OutdoorSensors]; }

    Q_INVOKABLE void add(Role role, const QUuid &thingId);
    Q_INVOKABLE void remove(Role role, const QUuid &thingId);
    Q_INVOKABLE void clear();

signals:
    void changed();

private:
    static bool isRole(Role role);

    ZoneThingLists m_lists;
};

#endif // ZONETHINGSDRAFT_H
