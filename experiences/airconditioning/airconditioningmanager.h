#ifndef AIRCONDITIONINGMANAGER_H
#define AIRCONDITIONINGMANAGER_H

#include "experiences/airconditioning/unconfirmedzonethings.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zonethinglists.h"

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

class Engine;
class JsonRpcClient;
class SlicedIntake;
class TemperatureWeekSchedule;
class ZoneInfos;

// The client of the server's "AirConditioning" experience: the zones with
// their readings, setpoints, assigned things and week schedules, kept live
// from the notifications, and the requests that change them.
//
// The interface creates it and hands it an engine. It fetches the zones once
// per engine; another engine starts over with an empty list, and replies
// still to come from the previous one are dropped. A request returns its
// command id, or -1 when nothing was sent (no engine, or a request that
// cannot be right); its reply signal carries that id. A request lost with
// the link ends in its reply signal with the error -1. Zones change only
// with the server's notifications, never because of a reply.
//
// A long list of zones is taken in a slice per turn of the event loop (see
// SlicedIntake): a zone with its week schedule is a few dozen objects.
class AirConditioningManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("experiences/airconditioning/zoneinfos.h")
    Q_MOC_INCLUDE("experiences/airconditioning/temperatureweekschedule.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ZoneInfos *zoneInfos READ zoneInfos CONSTANT)
    Q_PROPERTY(bool valvesSupported READ valvesSupported NOTIFY valvesSupportedChanged)
    // From the request for the zones until they are taken in, or the
    // request failed or was lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the zones could not be loaded, in words, under the key "zones";
    // empty once they are (see ListFetches).
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the rooms of any home (a zone is a room, or rooms under one
    // schedule: a large house has dozens, a hotel some hundreds). A zone with
    // its week schedule is a few dozen objects, some 25 KB with its share of
    // the reply: 5 000 of them take about 130 MB, more would pass the memory
    // that a list may take.
    static constexpr BuildBudget ZoneBudget{"air-conditioning zones", 5000};

    // The server sends the key name under "error". A fixed underlying type,
    // because a missing or unknown name, and a request lost with the link,
    // are passed on as -1.
    enum AirConditioningError : int {
        AirConditioningErrorNoError = 0,
        AirConditioningErrorZoneNotFound = 1,
        AirConditioningErrorInvalidTimeSpec = 2,
        AirConditioningErrorThingNotFound = 3,
        AirConditioningErrorInvalidThingType = 4
    };
    Q_ENUM(AirConditioningError)

    explicit AirConditioningManager(QObject *parent = nullptr);
    ~AirConditioningManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    ZoneInfos *zoneInfos() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the zones, should their request have failed.
    Q_INVOKABLE void fetchAgain();

    // Whether the server's experience is at least version 1.1, compared as
    // a version number; read anew each time.
    bool valvesSupported() const;

    Q_INVOKABLE int addZone(const QString &name, const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                            const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                            const QList<QUuid> &outdoorSensors);
    Q_INVOKABLE int removeZone(const QUuid &zoneId);
    Q_INVOKABLE int setZoneName(const QUuid &zoneId, const QString &name);
    Q_INVOKABLE int setZoneStandbySetpoint(const QUuid &zoneId, double standbySetpoint);
    Q_INVOKABLE int setZoneSetpointOverride(const QUuid &zoneId, double setpointOverride,
                                            ZoneInfo::SetpointOverrideMode mode, uint minutes);
    // Replaces all seven days of the zone's week. -1 for a null week, and for
    // a week that changed a day of which the zone holds entries it could not
    // read (see ZoneInfo::incompleteDays).
    Q_INVOKABLE int setZoneWeekSchedule(const QUuid &zoneId, TemperatureWeekSchedule *weekSchedule);
    // "valves" goes only to a server that supports them.
    Q_INVOKABLE int setZoneThings(const QUuid &zoneId, const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                                  const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                                  const QList<QUuid> &outdoorSensors, const QList<QUuid> &notificationIds);

    // Each edits one list of a listed zone and sends all six with
    // setZoneThings(): an add appends (also a thing already there), a remove
    // takes out every occurrence. The lists edited are the zone's, or those
    // of the zone's latest request the server has not confirmed. -1 for a
    // zone that is not listed, and for valves while they are not supported.
    Q_INVOKABLE int addZoneThermostat(const QUuid &zoneId, const QUuid &thermostat);
    Q_INVOKABLE int removeZoneThermostat(const QUuid &zoneId, const QUuid &thermostat);
    Q_INVOKABLE int addZoneValve(const QUuid &zoneId, const QUuid &valve);
    Q_INVOKABLE int removeZoneValve(const QUuid &zoneId, const QUuid &valve);
    Q_INVOKABLE int addZoneWindowSensor(const QUuid &zoneId, const QUuid &windowSensor);
    Q_INVOKABLE int removeZoneWindowSensor(const QUuid &zoneId, const QUuid &windowSensor);
    Q_INVOKABLE int addZoneIndoorSensor(const QUuid &zoneId, const QUuid &indoorSensor);
    Q_INVOKABLE int removeZoneIndoorSensor(const QUuid &zoneId, const QUuid &indoorSensor);
    Q_INVOKABLE int addZoneOutdoorSensor(const QUuid &zoneId, const QUuid &outdoorSensor);
    Q_INVOKABLE int removeZoneOutdoorSensor(const QUuid &zoneId, const QUuid &outdoorSensor);
    Q_INVOKABLE int addZoneNotification(const QUuid &zoneId, const QUuid &notification);
    Q_INVOKABLE int removeZoneNotification(const QUuid &zoneId, const QUuid &notification);

    // The zone reader: applies the server's zone map to zone, or to a new
    // zone without a parent when zone is null.
    ZoneInfo *unpack(const QVariantMap &zoneMap, ZoneInfo *zone = nullptr);

signals:
    void engineChanged();
    void valvesSupportedChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void addZoneReply(int commandId, AirConditioningManager::AirConditioningError error, const QUuid &zoneId);
    void removeZoneReply(int commandId, AirConditioningManager::AirConditioningError error);
    void setZoneNameReply(int commandId, AirConditioningManager::AirConditioningError error);
    void setZoneStandbySetpointReply(int commandId, AirConditioningManager::AirConditioningError error);
    void setZoneSetpointOverrideReply(int commandId, AirConditioningManager::AirConditioningError error);
    void setZoneThingsReply(int commandId, AirConditioningManager::AirConditioningError error);
    void setZoneWeekScheduleReply(int commandId, AirConditioningManager::AirConditioningError error);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    void applyNotification(const QVariantMap &data);
    void addZoneResponse(int commandId, const QVariantMap &params);
    void removeZoneResponse(int commandId, const QVariantMap &params);
    void getZonesResponse(int commandId, const QVariantMap &params);
    void setZoneNameResponse(int commandId, const QVariantMap &params);
    void setZoneStandbySetpointResponse(int commandId, const QVariantMap &params);
    void setZoneSetpointOverrideResponse(int commandId, const QVariantMap &params);
    void setZoneWeekScheduleResponse(int commandId, const QVariantMap &params);
    void setZoneThingsResponse(int commandId, const QVariantMap &params);

    QVariantMap thingParams(const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                            const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                            const QList<QUuid> &outdoorSensors) const;
    JsonRpcClient *client() const;
    // The reply's "error"; -1 for a failed request that names no error of
    // its own, and for a missing or unknown key.
    AirConditioningError errorOf(const QVariantMap &params) const;
    int editZoneThings(const QUuid &zoneId, ZoneThingLists::Kind kind, const QUuid &thingId, bool add);
    // A list of the zones asked for again replaces the one shown: the zones
    // it does not hold go.
    void dropZonesNotIn(const QVariantList &zones);
    // A zone of the server is applied to the listed zone of its id, or added.
    void addOrUpdateZone(const QVariantMap &zoneMap);

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    ZoneInfos *m_zoneInfos = nullptr;
    SlicedIntake *m_zonesIntake = nullptr;
    UnconfirmedZoneThings m_unconfirmedThings;
};

#endif // AIRCONDITIONINGMANAGER_H
