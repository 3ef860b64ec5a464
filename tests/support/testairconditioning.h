#ifndef TESTAIRCONDITIONING_H
#define TESTAIRCONDITIONING_H

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "AirConditioning" experience on a TestServer: zones with
// their readings, setpoints, assigned things and week schedules. Made on a
// server, it lists the experience in the handshake (setVersion) and answers
//   "AirConditioning.GetZones"                 {"zones"}
//   "AirConditioning.AddZone"                  {"error", "zone"}
//   "AirConditioning.RemoveZone", "SetZoneName", "SetZoneStandbySetpoint",
//   "SetZoneSetpointOverride", "SetZoneWeekSchedule", "SetZoneThings"
//                                              {"error"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply:
// "AirConditioning.ZoneAdded" {"zone"}, "ZoneRemoved" {"zoneId"} and
// "ZoneChanged" {"zone"} with the whole zone.
//
// Errors: "AirConditioningErrorZoneNotFound" for an unknown zone,
// "AirConditioningErrorThingNotFound" for a thing the home does not have,
// "AirConditioningErrorInvalidThingType" for a thermostat whose class lacks
// the "thermostat" interface. A key of errors answers that method with that
// error (such as "AirConditioningErrorInvalidTimeSpec") and changes
// nothing. A week schedule is stored as sent, whatever its entries hold;
// "valves" are stored only when a request carries them.
//
// The fixture: the zone "Bathroom" (bathroomZoneId()) with the sample
// home's "Bathroom thermostat" as thermostat, window and indoor sensor, a
// schedule on every day (two periods on weekdays, one at the weekend) and no
// override; the zone "Living room" (livingRoomZoneId()) with no things, one
// period on each day and an unlimited override to 23 degrees.
class TestAirConditioning
{
public:
    explicit TestAirConditioning(TestServer *server, const QString &version = QStringLiteral("1.1"));

    // Lists "AirConditioning" at this version in the handshake's
    // experiences, beside the others; a null text takes it out. Takes
    // effect with the next handshake.
    void setVersion(const QString &version);

    // The zones in the wire form; tests may edit them.
    QVariantList zones;
    // Method name to the error key it is answered with.
    QHash<QString, QString> errors;
    // Whether accepted changes are followed by their notification.
    bool notifyChanges = true;

    static QUuid bathroomZoneId();
    static QUuid livingRoomZoneId();
    // One schedule entry in the wire form.
    static QVariantMap entry(const QString &startTime, const QString &endTime, double temperature);

    // The listed zone with that id; empty when there is none.
    QVariantMap zone(const QUuid &zoneId) const;
    // Sets a key of a zone and sends "AirConditioning.ZoneChanged" to all.
    bool changeZone(const QUuid &zoneId, const QString &key, const QVariant &value);

private:
    TestServerReply addZone(const TestServerRequest &request);
    TestServerReply removeZone(const TestServerRequest &request);
    // Applies edit to the requested zone and answers as the server does.
    TestServerReply editZone(const TestServerRequest &request, const std::function<void(QVariantMap &zone)> &edit);
    static void setSetpointOverride(const QVariantMap &params, QVariantMap &zone);
    static void copyThings(const QVariantMap &params, QVariantMap &zone);

    // The reply to an accepted change of the zone at that row.
    TestServerReply changed(int row) const;
    // The error of things a request lists, or empty.
    QString checkThings(const QVariantMap &params) const;
    int zoneRow(const QUuid &zoneId) const;

    TestServer *m_server;
};

#endif // TESTAIRCONDITIONING_H
