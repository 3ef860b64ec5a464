/*
 * Plays the air conditioning part of a server from a list of zone maps held in memory. The
 * constructor fills the list with two zones and registers a handler for each method; requests that
 * change an existing zone share one path, editZone(), which finds the zone, lets a small function
 * alter a copy, stores it and answers through changed(). Refusals are decided before the list is
 * touched, so a refused request leaves the zones as they were. Handlers and tests work on the same
 * public list, and a test's edit shows in the next answer.
 */
#include "testairconditioning.h"

#include "testserver.h"

#include <QDateTime>
#include <QPair>

#include <functional>

namespace {

const QString experienceName = QStringLiteral("AirConditioning");
const QString noError = QStringLiteral("AirConditioningErrorNoError");
// The keys of a zone that hold lists of thing ids. The order matters to checkThings(): it stops at
// the first bad id, so a fault under "thermostats" is reported ahead of one under "valves".
const QStringList thingKeys = {QStringLiteral("thermostats"), QStringLiteral("valves"),
                               QStringLiteral("windowSensors"), QStringLiteral("indoorSensors"),
                               QStringLiteral("outdoorSensors"), QStringLiteral("notifications")};

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// A refusal here is still a successful reply on the protocol level, with the outcome in its
// "error" parameter. Accepted changes use the same form with noError; anything in more goes beside
// the error, but an "error" key in it is overwritten.
TestServerReply errorReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("error"), error);
    return TestServerReply::success(params);
}

// An empty map stands for "not found", which callers test with isEmpty() or by finding no values
// in it.
QVariantMap findById(const QVariantList &list, const QUuid &id)
{
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("id")).toUuid() == id)
            return map;
    }
    return {};
}

// Seven day lists in a row: indexes 0 to 4 get the weekday periods, 5 and 6 the weekend ones. A
// day without periods is an empty list, so the week keeps its seven entries.
QVariantList week(const QVariantList &weekday, const QVariantList &weekend)
{
    return {weekday, weekday, weekday, weekday, weekday, weekend, weekend};
}

// A complete zone with plain readings, no override and no things. The fixture overwrites what
// differs, while addZone() keeps these values, so a zone added by a client starts at a setpoint of
// 18 degrees with seven empty days.
QVariantMap zoneMap(const QUuid &id, const QString &name)
{
    QVariantMap zone = {{QStringLiteral("id"), id},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("zoneStatus"), QStringList()},
                        {QStringLiteral("temperature"), 20.0},
                        {QStringLiteral("humidity"), 50.0},
                        {QStringLiteral("voc"), 250},
                        {QStringLiteral("pm25"), 5.0},
                        {QStringLiteral("currentSetpoint"), 18.0},
                        {QStringLiteral("standbySetpoint"), 18.0},
                        {QStringLiteral("setpointOverrideMode"), QStringLiteral("SetpointOverrideModeNone")},
                        {QStringLiteral("setpointOverrideEnd"), 0},
                        {QStringLiteral("setpointOverride"), 18.0},
                        {QStringLiteral("weekSchedule"), week({}, {})}};
    for (const QString &key : thingKeys)
        zone.insert(key, QVariantList());
    return zone;
}

} // namespace

// The handlers registered here hold this object's pointer, and m_server is a plain pointer: both
// objects must be alive whenever a request comes in or a method uses the server. The home must
// already contain the bathroom thermostat, whose id is looked up once, here.
TestAirConditioning::TestAirConditioning(TestServer *server, const QString &version)
    : m_server(server)
{
    const QUuid thermostat = server->home().thingId(QStringLiteral("Bathroom thermostat"));
    QVariantMap bathroom = zoneMap(bathroomZoneId(), QStringLiteral("Bathroom"));
    bathroom.insert(QStringLiteral("zoneStatus"), QStringList{QStringLiteral("ZoneStatusFlagTimeScheduleActive")});
    bathroom.insert(QStringLiteral("temperature"), 22.4);
    bathroom.insert(QStringLiteral("humidity"), 61.0);
    bathroom.insert(QStringLiteral("voc"), 210);
    bathroom.insert(QStringLiteral("pm25"), 4.2);
    bathroom.insert(QStringLiteral("currentSetpoint"), 22.5);
    bathroom.insert(QStringLiteral("weekSchedule"),
                    week({entry(QStringLiteral("06:00"), QStringLiteral("08:00"), 22.5),
                          entry(QStringLiteral("17:30"), QStringLiteral("22:00"), 22.0)},
                         {entry(QStringLiteral("07:30"), QStringLiteral("23:00"), 22.0)}));
    bathroom.insert(QStringLiteral("thermostats"), QVariantList{thermostat});
    bathroom.insert(QStringLiteral("windowSensors"), QVariantList{thermostat});
    bathroom.insert(QStringLiteral("indoorSensors"), QVariantList{thermostat});

    QVariantMap livingRoom = zoneMap(livingRoomZoneId(), QStringLiteral("Living room"));
    livingRoom.insert(QStringLiteral("zoneStatus"), QStringList{QStringLiteral("ZoneStatusFlagSetpointOverrideActive"),
                                                                QStringLiteral("ZoneStatusFlagHighHumidity")});
    livingRoom.insert(QStringLiteral("temperature"), 20.1);
    livingRoom.insert(QStringLiteral("humidity"), 66.0);
    livingRoom.insert(QStringLiteral("voc"), 540);
    livingRoom.insert(QStringLiteral("pm25"), 12.5);
    // The fixture keeps the override consistent by hand: the status flag, the mode, the override
    // value and the current setpoint of 23 degrees must agree, as setSetpointOverride() would
    // leave them. The standby value of 17 is what the zone falls back to when the override is
    // taken away.
    livingRoom.insert(QStringLiteral("currentSetpoint"), 23.0);
    livingRoom.insert(QStringLiteral("standbySetpoint"), 17.0);
    livingRoom.insert(QStringLiteral("setpointOverrideMode"), QStringLiteral("SetpointOverrideModeUnlimited"));
    livingRoom.insert(QStringLiteral("setpointOverride"), 23.0);
    const QVariantList day = {entry(QStringLiteral("16:00"), QStringLiteral("22:30"), 21.5)};
    livingRoom.insert(QStringLiteral("weekSchedule"), week(day, day));

    zones = {bathroom, livingRoom};
    setVersion(version);

    // The list is read when the request comes, not when the handler is set, so direct edits by a
    // test are answered too.
    server->setHandler(QStringLiteral("AirConditioning.GetZones"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("zones"), zones}});
    });
    server->setHandler(QStringLiteral("AirConditioning.AddZone"),
                       [this](const TestServerRequest &request) { return addZone(request); });
    server->setHandler(QStringLiteral("AirConditioning.RemoveZone"),
                       [this](const TestServerRequest &request) { return removeZone(request); });
    // The requests that change one zone, each by its keys.
    const auto copy = [](const QString &key) {
        // The key is captured by value because the returned function runs long after copy() has
        // ended. A request without the key stores an invalid value under it.
        return [key](const QVariantMap &params, QVariantMap &zone) { zone.insert(key, params.value(key)); };
    };
    // Each function only alters the zone it is handed; finding the zone, refusing and notifying
    // are left to editZone(). To add such a request, a line here is enough if it names its zone by
    // "zoneId".
    const QList<QPair<QString, std::function<void(const QVariantMap &, QVariantMap &)>>> edits = {
        {QStringLiteral("AirConditioning.SetZoneName"), copy(QStringLiteral("name"))},
        {QStringLiteral("AirConditioning.SetZoneStandbySetpoint"), copy(QStringLiteral("standbySetpoint"))},
        // Stored as sent, as the server keeps entries this program cannot show.
        {QStringLiteral("AirConditioning.SetZoneWeekSchedule"), copy(QStringLiteral("weekSchedule"))},
        {QStringLiteral("AirConditioning.SetZoneSetpointOverride"), &TestAirConditioning::setSetpointOverride},
        {QStringLiteral("AirConditioning.SetZoneThings"), &TestAirConditioning::copyThings},
    };
    for (const auto &edit : edits) {
        // The handler needs its own copy, as the list of edits is gone once the constructor
        // returns. The inner function may take references, since editZone() calls it before
        // returning.
        const auto apply = edit.second;
        server->setHandler(edit.first, [this, apply](const TestServerRequest &request) {
            return editZone(request, [&request, &apply](QVariantMap &zone) { apply(request.params, zone); });
        });
    }
}

void TestAirConditioning::setVersion(const QString &version)
{
    m_server->setExperience(experienceName, version);
}

QUuid TestAirConditioning::bathroomZoneId()
{
    return QUuid(QStringLiteral("{6a1d2c3b-4e5f-4a7b-8c9d-0e1f2a3b4c01}"));
}

QUuid TestAirConditioning::livingRoomZoneId()
{
    return QUuid(QStringLiteral("{6a1d2c3b-4e5f-4a7b-8c9d-0e1f2a3b4c02}"));
}

QVariantMap TestAirConditioning::entry(const QString &startTime, const QString &endTime, double temperature)
{
    return {{QStringLiteral("startTime"), startTime},
            {QStringLiteral("endTime"), endTime},
            {QStringLiteral("temperature"), temperature}};
}

QVariantMap TestAirConditioning::zone(const QUuid &zoneId) const
{
    const int row = zoneRow(zoneId);
    return row < 0 ? QVariantMap() : zones.at(row).toMap();
}

// Returns false and sends nothing for an unknown zone. This is a change from the server's side, so
// neither errors nor notifyChanges is looked at: the notification goes out even when those after
// requests are turned off. The value is stored unchecked, and a key the zone lacks is added.
bool TestAirConditioning::changeZone(const QUuid &zoneId, const QString &key, const QVariant &value)
{
    const int row = zoneRow(zoneId);
    if (row < 0)
        return false;
    // The list holds values, so the map taken from it is a copy: without writing it back, the
    // notification would show a change that zone() does not.
    QVariantMap zone = zones.at(row).toMap();
    zone.insert(key, value);
    zones[row] = zone;
    m_server->sendNotification(QStringLiteral("AirConditioning.ZoneChanged"), {{QStringLiteral("zone"), zone}});
    return true;
}

TestServerReply TestAirConditioning::addZone(const TestServerRequest &request)
{
    // An error set by the test wins over the checks below. The lookup uses the request's full
    // method name, so the key has to be "AirConditioning.AddZone", not "AddZone".
    if (errors.contains(request.method))
        return errorReply(errors.value(request.method));
    const QString error = checkThings(request.params);
    if (!error.isEmpty())
        return errorReply(error);

    // The id is made here and reaches the client through the reply and the notification, which
    // carry the same map.
    QVariantMap zone = zoneMap(QUuid::createUuid(), request.params.value(QStringLiteral("name")).toString());
    copyThings(request.params, zone);
    zones.append(zone);
    TestServerReply reply = errorReply(noError, {{QStringLiteral("zone"), zone}});
    if (notifyChanges)
        reply = reply.coalescedWith(notification(QStringLiteral("AirConditioning.ZoneAdded"),
                                                 {{QStringLiteral("zone"), zone}}));
    return reply;
}

TestServerReply TestAirConditioning::removeZone(const TestServerRequest &request)
{
    // The id is kept in a variable of its own because the notification still needs it after the
    // row is gone.
    const QUuid zoneId = request.params.value(QStringLiteral("zoneId")).toUuid();
    const int row = zoneRow(zoneId);
    if (errors.contains(request.method))
        return errorReply(errors.value(request.method));
    if (row < 0)
        return errorReply(QStringLiteral("AirConditioningErrorZoneNotFound"));
    zones.removeAt(row);
    TestServerReply reply = errorReply(noError);
    if (notifyChanges)
        reply = reply.coalescedWith(notification(QStringLiteral("AirConditioning.ZoneRemoved"),
                                                 {{QStringLiteral("zoneId"), zoneId}}));
    return reply;
}

// Refusals come in a fixed order: the error set for the method, then an unknown zone, then bad
// things. A method with an error set is thus answered with it even when the zone does not exist.
TestServerReply TestAirConditioning::editZone(const TestServerRequest &request,
                                              const std::function<void(QVariantMap &zone)> &edit)
{
    const int row = zoneRow(request.params.value(QStringLiteral("zoneId")).toUuid());
    if (errors.contains(request.method))
        return errorReply(errors.value(request.method));
    if (row < 0)
        return errorReply(QStringLiteral("AirConditioningErrorZoneNotFound"));
    // Checked before the edit, so that one bad id among several leaves all lists of the zone
    // unchanged.
    if (request.method == QLatin1String("AirConditioning.SetZoneThings")) {
        const QString error = checkThings(request.params);
        if (!error.isEmpty())
            return errorReply(error);
    }
    QVariantMap zone = zones.at(row).toMap();
    edit(zone);
    zones[row] = zone;
    return changed(row);
}

// Works out the fields that depend on each other from the requested mode. Timed with 30 minutes
// and 21 degrees gives an end 1800 seconds from now and a current setpoint of 21. None on the
// fixture's living room drops the override flag, keeps the high humidity flag, sets the end to 0
// and returns the current setpoint to the standby value, 17. The end is only stored: no timer here
// ends the override.
void TestAirConditioning::setSetpointOverride(const QVariantMap &params, QVariantMap &zone)
{
    const QString mode = params.value(QStringLiteral("mode")).toString();
    const double setpoint = params.value(QStringLiteral("setpointOverride")).toDouble();
    QStringList status = zone.value(QStringLiteral("zoneStatus")).toStringList();
    // Removed whatever the mode, so that a second override in a row does not list the flag twice.
    status.removeAll(QStringLiteral("ZoneStatusFlagSetpointOverrideActive"));
    qint64 end = 0;
    if (mode == QLatin1String("SetpointOverrideModeTimed"))
        end = QDateTime::currentSecsSinceEpoch() + 60 * params.value(QStringLiteral("minutes")).toLongLong();
    if (mode != QLatin1String("SetpointOverrideModeNone")) {
        status.append(QStringLiteral("ZoneStatusFlagSetpointOverrideActive"));
        zone.insert(QStringLiteral("currentSetpoint"), setpoint);
    } else {
        zone.insert(QStringLiteral("currentSetpoint"), zone.value(QStringLiteral("standbySetpoint")));
    }
    zone.insert(QStringLiteral("zoneStatus"), status);
    zone.insert(QStringLiteral("setpointOverrideMode"), mode);
    zone.insert(QStringLiteral("setpointOverride"), setpoint);
    zone.insert(QStringLiteral("setpointOverrideEnd"), end);
}

// A key left out keeps the zone's list, while a key with an empty list clears it: {"valves": []}
// removes the valves and leaves the thermostats alone.
void TestAirConditioning::copyThings(const QVariantMap &params, QVariantMap &zone)
{
    for (const QString &key : thingKeys) {
        if (params.contains(key))
            zone.insert(key, params.value(key));
    }
}

// Reads the zone from the list, so the edited map must be stored at that row before this is
// called.
TestServerReply TestAirConditioning::changed(int row) const
{
    TestServerReply reply = errorReply(noError);
    if (notifyChanges)
        reply = reply.coalescedWith(notification(QStringLiteral("AirConditioning.ZoneChanged"),
                                                 {{QStringLiteral("zone"), zones.at(row)}}));
    return reply;
}

QString TestAirConditioning::checkThings(const QVariantMap &params) const
{
    const SampleHome &home = m_server->home();
    for (const QString &key : thingKeys) {
        // A key the request does not carry gives an empty list and passes.
        const QVariantList ids = params.value(key).toList();
        for (const QVariant &id : ids) {
            const QVariantMap thing = findById(home.things, id.toUuid());
            if (thing.isEmpty())
                return QStringLiteral("AirConditioningErrorThingNotFound");
            if (key != QLatin1String("thermostats"))
                continue;
            // A class the home does not list comes back as an empty map without interfaces, and is
            // refused like one that is no thermostat.
            const QVariantMap thingClass =
                    findById(home.thingClasses, thing.value(QStringLiteral("thingClassId")).toUuid());
            if (!thingClass.value(QStringLiteral("interfaces")).toStringList().contains(QStringLiteral("thermostat")))
                return QStringLiteral("AirConditioningErrorInvalidThingType");
        }
    }
    return QString();
}

// Gives -1 when no zone has the id, which callers must test before using the row. A row holds only
// until zones are added or removed by a test or a request.
int TestAirConditioning::zoneRow(const QUuid &zoneId) const
{
    for (int row = 0; row < zones.count(); ++row) {
        if (zones.at(row).toMap().value(QStringLiteral("id")).toUuid() == zoneId)
            return row;
    }
    return -1;
}
