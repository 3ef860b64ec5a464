// The air-conditioning manager against the test server's zones over a real
// socket: binding to engines, the valves gate, the requests with their wire
// forms and replies, the zone reader through the zones reply and the
// notifications, the edits of a zone's things and the saving of a week that
// holds entries this program cannot show.

#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zoneinfos.h"

#include "enginefixture.h"
#include "signalnamed.h"
#include "testairconditioning.h"

#include <QAbstractItemModelTester>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <functional>
#include <memory>

namespace {

// Override ends are local date-times; in a zone with daylight saving the
// epoch and a summer date lie at different offsets from UTC.
void useViennaTime()
{
    qputenv("TZ", "Europe/Vienna");
    tzset();
}
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

using Request = std::function<int(AirConditioningManager *)>;
using ZoneCheck = std::function<void(const ZoneInfos *)>;

const QString getZones = QStringLiteral("AirConditioning.GetZones");
const QString setZoneThings = QStringLiteral("AirConditioning.SetZoneThings");
const QString setZoneWeekSchedule = QStringLiteral("AirConditioning.SetZoneWeekSchedule");

QUuid bathroom()
{
    return TestAirConditioning::bathroomZoneId();
}

QUuid livingRoom()
{
    return TestAirConditioning::livingRoomZoneId();
}

QUuid thingOfTheHome(const QString &name)
{
    static const SampleHome home;
    return home.thingId(name);
}

QUuid thermostat()
{
    return thingOfTheHome(QStringLiteral("Bathroom thermostat"));
}

QUuid meter()
{
    return thingOfTheHome(QStringLiteral("Grid meter"));
}

QUuid light()
{
    return thingOfTheHome(QStringLiteral("Living room light"));
}

QVariantList wireList(const QList<QUuid> &uuids)
{
    QVariantList list;
    for (const QUuid &uuid : uuids)
        list.append(uuid);
    return list;
}

// As the value travels: uuids without braces, numbers whatever their type.
QJsonValue wire(const QVariant &value)
{
    return QJsonValue::fromVariant(value);
}

QVariantMap entry(const QString &start, const QString &end, double temperature)
{
    return TestAirConditioning::entry(start, end, temperature);
}

QVariantList sameEveryDay(const QVariantList &day, int days = 7)
{
    QVariantList week;
    for (int i = 0; i < days; ++i)
        week.append(QVariant(day));
    return week;
}

// A zone map with only an id and a name, and the values given.
QVariantMap zoneMap(const QUuid &id, const QVariantMap &values = {})
{
    QVariantMap zone = values;
    zone.insert(QStringLiteral("id"), id);
    if (!zone.contains(QStringLiteral("name")))
        zone.insert(QStringLiteral("name"), QStringLiteral("Zone"));
    return zone;
}

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

QList<QTime> startsOf(const TemperatureDaySchedule *day)
{
    QList<QTime> starts;
    for (int row = 0; row < day->count(); ++row)
        starts.append(day->get(row)->startTime());
    return starts;
}

// Zones as the fixture's bathroom, each of its own id and name, as many as
// the list's budget less one: taking them in takes many turns of the event
// loop.
QVariantList manyZones(const TestAirConditioning &airConditioning)
{
    const QVariantMap bathroomZone = airConditioning.zone(TestAirConditioning::bathroomZoneId());
    QVariantList zones;
    for (int i = 0; i < int(AirConditioningManager::ZoneBudget.most) - 1; ++i) {
        QVariantMap zone = bathroomZone;
        zone.insert(QStringLiteral("id"), QUuid(uint(0x20000000 + i), 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0));
        zone.insert(QStringLiteral("name"), QStringLiteral("Zone %1").arg(i));
        zones.append(zone);
    }
    return zones;
}

QUuid idOf(const QVariant &zone)
{
    return zone.toMap().value(QStringLiteral("id")).toUuid();
}

// One server with the zones, an engine that connects to it and a manager.
struct Session
{
    explicit Session(const QString &version = QStringLiteral("1.1"))
        : airConditioning(&fixture.server, version)
    {
    }

    // Connects, binds the manager and waits until the zones reply is handled.
    bool bind()
    {
        if (!fixture.connect())
            return false;
        manager.setEngine(fixture.engine);
        return fixture.server.waitForRequest(getZones) && fixture.sync();
    }

    TestServer &server() { return fixture.server; }
    ZoneInfo *zone(const QUuid &id) const { return manager.zoneInfos()->getZoneInfo(id); }

    EngineFixture fixture;
    TestAirConditioning airConditioning;
    AirConditioningManager manager;
};

} // namespace

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(ZoneCheck)

class TestAirConditioningManager : public QObject
{
    Q_OBJECT

private slots:
    void theSameEngineTwiceFetchesTheZonesOnce()
    {
        Session session;
        QVERIFY(session.fixture.connect());
        QSignalSpy engineChanged(&session.manager, &AirConditioningManager::engineChanged);
        QSignalSpy valvesChanged(&session.manager, &AirConditioningManager::valvesSupportedChanged);

        session.manager.setEngine(session.fixture.engine);
        session.manager.setEngine(session.fixture.engine);
        QTRY_COMPARE(session.manager.zoneInfos()->count(), 2);
        QVERIFY(session.fixture.sync());

        QCOMPARE(session.server().requestCount(getZones), 1);
        QCOMPARE(session.server().lastRequest(getZones).params, QVariantMap());
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(valvesChanged.count(), 1);
        QCOMPARE(session.manager.engine(), session.fixture.engine);
        QCOMPARE(session.manager.zoneInfos()->get(0)->id(), bathroom());
        QCOMPARE(session.manager.zoneInfos()->get(1)->name(), QStringLiteral("Living room"));
        QTRY_VERIFY(session.server()
                            .lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                            .params.value(QStringLiteral("namespaces"))
                            .toStringList()
                            .contains(QStringLiteral("AirConditioning")));
    }

    void aNullEngineKeepsTheZonesAndHearsNoMore()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &AirConditioningManager::engineChanged);
        QSignalSpy valvesChanged(&session.manager, &AirConditioningManager::valvesSupportedChanged);
        const int requests = session.server().requests().count();

        session.manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(valvesChanged.count(), 1);
        QVERIFY(!session.manager.engine());
        QVERIFY(!session.manager.valvesSupported());
        QCOMPARE(session.manager.zoneInfos()->count(), 2);

        session.server().sendNotification(QStringLiteral("AirConditioning.ZoneRemoved"),
                                          {{QStringLiteral("zoneId"), bathroom()}});
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.manager.zoneInfos()->count(), 2);
        QTRY_VERIFY(!session.server()
                             .lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                             .params.value(QStringLiteral("namespaces"))
                             .toStringList()
                             .contains(QStringLiteral("AirConditioning")));
        for (const TestServerRequest &request : session.server().requests().mid(requests))
            QVERIFY2(!request.method.startsWith(QLatin1String("AirConditioning.")), qPrintable(request.method));
    }

    void anotherEngineStartsFromAnEmptyListAndDropsLateReplies()
    {
        Session first;
        QVERIFY(first.bind());
        TestServerRequest pending;
        first.server().setHandler(QStringLiteral("AirConditioning.SetZoneName"), [&pending](const TestServerRequest &r) {
            pending = r;
            return TestServerReply::none();
        });
        QSignalSpy renamed(&first.manager, &AirConditioningManager::setZoneNameReply);
        QVERIFY(first.manager.setZoneName(bathroom(), QStringLiteral("Spa")) >= 0);
        QTRY_VERIFY(pending.isValid());

        Session second;
        second.airConditioning.zones.removeFirst();
        QVERIFY(second.fixture.connect());
        const QPointer<ZoneInfo> previous = first.manager.zoneInfos()->get(0);
        first.manager.setEngine(second.fixture.engine);
        QCOMPARE(first.manager.zoneInfos()->count(), 0);
        QTRY_COMPARE(first.manager.zoneInfos()->count(), 1);
        QCOMPARE(first.manager.zoneInfos()->get(0)->id(), livingRoom());
        QVERIFY(!previous);

        // The first server answers late and announces a zone: neither reaches
        // the manager any more.
        first.server().reply(pending,
                             TestServerReply::success({{QStringLiteral("error"), QStringLiteral("AirConditioningErrorNoError")}})
                                     .coalescedWith(notification(QStringLiteral("AirConditioning.ZoneAdded"),
                                                                 {{QStringLiteral("zone"), zoneMap(QUuid::createUuid())}})));
        QVERIFY(first.fixture.sync());
        QCOMPARE(renamed.count(), 0);
        QCOMPARE(first.manager.zoneInfos()->count(), 1);
        first.manager.setEngine(nullptr);
    }

    void anErrorReplyToTheZonesIsNoList()
    {
        Session session;
        session.server().setReply(getZones, TestServerReply::error(QStringLiteral("Internal error"),
                                                                  {{QStringLiteral("zones"), session.airConditioning.zones}}));
        QTest::ignoreMessage(QtWarningMsg, "The server did not list its zones");
        QVERIFY(session.bind());
        QCOMPARE(session.manager.zoneInfos()->count(), 0);
    }

    void anEngineDestroyedUnderTheManagerIsLetGo()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &AirConditioningManager::engineChanged);
        QSignalSpy valvesChanged(&session.manager, &AirConditioningManager::valvesSupportedChanged);

        delete session.fixture.engine;
        session.fixture.engine = nullptr;
        QVERIFY(!session.manager.engine());
        QVERIFY(!session.manager.valvesSupported());
        QCOMPARE(engineChanged.count(), 0);
        QCOMPARE(valvesChanged.count(), 0);
        QCOMPARE(session.manager.zoneInfos()->count(), 2);
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"AirConditioning.SetZoneName\" without an engine");
        QCOMPARE(session.manager.setZoneName(bathroom(), QStringLiteral("Spa")), -1);

        // A new engine binds as any other.
        session.fixture.engine = new Engine();
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QTRY_COMPARE(session.manager.zoneInfos()->count(), 2);
        QVERIFY(session.manager.valvesSupported());
    }

    void valvesNeedVersionOnePointOne_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");

        QTest::newRow("absent") << QString() << false;
        QTest::newRow("empty text") << QString(QLatin1String("")) << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow("1.0.9") << "1.0.9" << false;
        QTest::newRow("1.1") << "1.1" << true;
        QTest::newRow("1.1.0") << "1.1.0" << true;
        QTest::newRow("1.10 is a version, not a text") << "1.10" << true;
        QTest::newRow("2") << "2" << true;
    }

    void valvesNeedVersionOnePointOne()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);

        Session session(version);
        QVERIFY(session.bind());
        QCOMPARE(session.manager.valvesSupported(), supported);

        QVERIFY(session.manager.addZone(QStringLiteral("Office"), {}, {meter()}, {}, {}, {}) >= 0);
        QVERIFY(session.manager.setZoneThings(bathroom(), {thermostat()}, {meter()}, {}, {}, {}, {}) >= 0);
        QVERIFY(session.server().waitForRequest(setZoneThings));
        for (const QString &method : {QStringLiteral("AirConditioning.AddZone"), setZoneThings}) {
            const QVariantMap params = session.server().lastRequest(method).params;
            QCOMPARE(params.contains(QStringLiteral("valves")), supported);
            if (supported)
                QCOMPARE(wire(params.value(QStringLiteral("valves"))), wire(wireList({meter()})));
        }
        QCOMPARE(session.manager.addZoneValve(bathroom(), meter()) >= 0, supported);
        QCOMPARE(session.manager.removeZoneValve(bathroom(), meter()) >= 0, supported);
    }

    void theValvesGateIsReadAgainAtEveryHandshake()
    {
        Session session(QStringLiteral("1.1"));
        QVERIFY(session.bind());
        QVERIFY(session.manager.valvesSupported());
        QSignalSpy valvesChanged(&session.manager, &AirConditioningManager::valvesSupportedChanged);

        session.airConditioning.setVersion(QStringLiteral("1.0"));
        const int hellos = session.server().requestCount(QStringLiteral("JSONRPC.Hello"));
        session.server().closeConnections();
        QVERIFY(session.server().waitForRequests(QStringLiteral("JSONRPC.Hello"), hellos + 1, 10000));
        QTRY_VERIFY(session.fixture.engine->jsonRpcClient()->connected());
        // At least the new connection and its handshake.
        QVERIFY(valvesChanged.count() >= 2);
        QVERIFY(!session.manager.valvesSupported());
        // The zones are fetched once per engine, not per connection.
        QCOMPARE(session.server().requestCount(getZones), 1);
    }

    void thingEditsSendAllSixLists_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QVariantMap>("serverZone");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QUuid>("zone");
        QTest::addColumn<QUuid>("thing");
        QTest::addColumn<QVariantMap>("sent");

        const QVariantMap bathroomLists = {
            {QStringLiteral("thermostats"), wireList({thermostat()})},
            {QStringLiteral("windowSensors"), wireList({thermostat()})},
            {QStringLiteral("indoorSensors"), wireList({thermostat()})},
            {QStringLiteral("outdoorSensors"), QVariantList()},
            {QStringLiteral("notifications"), QVariantList()},
        };
        const auto bathroomWith = [&](const QString &key, const QList<QUuid> &list) {
            QVariantMap lists = bathroomLists;
            lists.insert(key, wireList(list));
            return lists;
        };

        QTest::newRow("a zone that is not listed") << "1.1" << QVariantMap() << QByteArray("addZoneThermostat")
                                                   << QUuid::createUuid() << thermostat() << QVariantMap();
        QTest::newRow("a thermostat already there goes twice")
                << "1.1" << QVariantMap() << QByteArray("addZoneThermostat") << bathroom() << thermostat()
                << bathroomWith(QStringLiteral("thermostats"), {thermostat(), thermostat()});
        QTest::newRow("every occurrence goes")
                << "1.1"
                << QVariantMap{{QStringLiteral("indoorSensors"), wireList({thermostat(), meter(), thermostat()})}}
                << QByteArray("removeZoneIndoorSensor") << bathroom() << thermostat()
                << bathroomWith(QStringLiteral("indoorSensors"), {meter()});
        QTest::newRow("removing what is not there sends the lists as they are")
                << "1.1" << QVariantMap() << QByteArray("removeZoneOutdoorSensor") << bathroom() << meter()
                << bathroomLists;
        QTest::newRow("a window sensor") << "1.1" << QVariantMap() << QByteArray("addZoneWindowSensor")
                                         << bathroom() << meter()
                                         << bathroomWith(QStringLiteral("windowSensors"), {thermostat(), meter()});
        QTest::newRow("an outdoor sensor") << "1.1" << QVariantMap() << QByteArray("addZoneOutdoorSensor")
                                           << bathroom() << meter()
                                           << bathroomWith(QStringLiteral("outdoorSensors"), {meter()});
        QTest::newRow("a notification thing") << "1.1" << QVariantMap() << QByteArray("addZoneNotification")
                                              << bathroom() << light()
                                              << bathroomWith(QStringLiteral("notifications"), {light()});
        QTest::newRow("a valve") << "1.1" << QVariantMap() << QByteArray("addZoneValve") << bathroom() << meter()
                                 << bathroomWith(QStringLiteral("valves"), {meter()});
        QTest::newRow("a valve before 1.1") << "1.0" << QVariantMap() << QByteArray("addZoneValve") << bathroom()
                                            << meter() << QVariantMap();
        QTest::newRow("removing a valve before 1.1")
                << "1.0" << QVariantMap{{QStringLiteral("valves"), wireList({meter()})}}
                << QByteArray("removeZoneValve") << bathroom() << meter() << QVariantMap();
        QTest::newRow("without valves before 1.1") << "1.0" << QVariantMap() << QByteArray("removeZoneThermostat")
                                                   << bathroom() << thermostat()
                                                   << bathroomWith(QStringLiteral("thermostats"), {});
    }

    void thingEditsSendAllSixLists()
    {
        QFETCH(QString, version);
        QFETCH(QVariantMap, serverZone);
        QFETCH(QByteArray, edit);
        QFETCH(QUuid, zone);
        QFETCH(QUuid, thing);
        QFETCH(QVariantMap, sent);

        Session session(version);
        QVariantMap bathroomZone = session.airConditioning.zones.first().toMap();
        bathroomZone.insert(serverZone);
        session.airConditioning.zones[0] = bathroomZone;
        // The zone on the client changes only with the server's notification.
        session.airConditioning.notifyChanges = false;
        QVERIFY(session.bind());
        ZoneInfo *bathroomInfo = session.zone(bathroom());
        const QList<QUuid> thermostatsBefore = bathroomInfo->thermostats();
        QSignalSpy replies(&session.manager, &AirConditioningManager::setZoneThingsReply);

        int commandId = -2;
        QVERIFY(QMetaObject::invokeMethod(&session.manager, edit.constData(), Q_RETURN_ARG(int, commandId),
                                          Q_ARG(QUuid, zone), Q_ARG(QUuid, thing)));
        QVERIFY(session.fixture.sync());
        if (sent.isEmpty()) {
            QCOMPARE(commandId, -1);
            QCOMPARE(session.server().requestCount(setZoneThings), 0);
            return;
        }
        QVERIFY(commandId >= 0);
        const TestServerRequest request = session.server().lastRequest(setZoneThings);
        QCOMPARE(request.commandId(), commandId);
        QCOMPARE(wire(request.params.value(QStringLiteral("zoneId"))), wire(zone));
        QCOMPARE(request.params.contains(QStringLiteral("valves")), version == QLatin1String("1.1"));
        QVariantMap expected = sent;
        expected.insert(QStringLiteral("zoneId"), zone);
        if (version == QLatin1String("1.1") && !expected.contains(QStringLiteral("valves")))
            expected.insert(QStringLiteral("valves"), QVariantList());
        QCOMPARE(wire(request.params), wire(expected));

        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(bathroomInfo->thermostats(), thermostatsBefore);
    }

    void aSecondEditBeforeTheFirstIsConfirmedCarriesTheFirst()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &AirConditioningManager::setZoneThingsReply);

        QVERIFY(session.manager.addZoneThermostat(livingRoom(), thermostat()) >= 0);
        QVERIFY(session.manager.addZoneWindowSensor(livingRoom(), thermostat()) >= 0);
        QTRY_COMPARE(replies.count(), 2);
        const TestServerRequest second = session.server().lastRequest(setZoneThings);
        QCOMPARE(wire(second.params.value(QStringLiteral("thermostats"))), wire(wireList({thermostat()})));
        QCOMPARE(wire(second.params.value(QStringLiteral("windowSensors"))), wire(wireList({thermostat()})));

        ZoneInfo *zone = session.zone(livingRoom());
        QTRY_COMPARE(zone->windowSensors(), QList<QUuid>{thermostat()});
        QCOMPARE(zone->thermostats(), QList<QUuid>{thermostat()});

        // Confirmed, a further edit starts from the zone.
        QVERIFY(session.manager.removeZoneThermostat(livingRoom(), thermostat()) >= 0);
        QTRY_COMPARE(replies.count(), 3);
        const TestServerRequest third = session.server().lastRequest(setZoneThings);
        QCOMPARE(wire(third.params.value(QStringLiteral("thermostats"))), wire(QVariantList()));
        QCOMPARE(wire(third.params.value(QStringLiteral("windowSensors"))), wire(wireList({thermostat()})));
    }

    void aRefusedEditIsNotCarriedAlong()
    {
        Session session;
        session.server().setReply(setZoneThings, 1,
                                  TestServerReply::success({{QStringLiteral("error"),
                                                             QStringLiteral("AirConditioningErrorInvalidThingType")}}));
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &AirConditioningManager::setZoneThingsReply);

        const int refused = session.manager.addZoneThermostat(livingRoom(), light());
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), refused);
        QCOMPARE(replies.first().at(1).toInt(), int(AirConditioningManager::AirConditioningErrorInvalidThingType));

        QVERIFY(session.manager.addZoneWindowSensor(livingRoom(), thermostat()) >= 0);
        QVERIFY(session.server().waitForRequests(setZoneThings, 2));
        const TestServerRequest second = session.server().lastRequest(setZoneThings);
        QCOMPARE(wire(second.params.value(QStringLiteral("thermostats"))), wire(QVariantList()));
        QCOMPARE(wire(second.params.value(QStringLiteral("windowSensors"))), wire(wireList({thermostat()})));
    }

    void anEditLostWithTheLinkIsNotCarriedAlong()
    {
        Session session;
        session.server().setReply(setZoneThings, 1, TestServerReply::none());
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &AirConditioningManager::setZoneThingsReply);

        const int lost = session.manager.addZoneThermostat(livingRoom(), thermostat());
        QVERIFY(session.server().waitForRequest(setZoneThings));
        session.server().closeConnections();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), lost);
        QCOMPARE(replies.first().at(1).toInt(), -1);

        QTRY_VERIFY_WITH_TIMEOUT(session.fixture.engine->jsonRpcClient()->connected(), TestBounds::pageSettles());
        QVERIFY(session.manager.addZoneWindowSensor(livingRoom(), thermostat()) >= 0);
        QVERIFY(session.server().waitForRequests(setZoneThings, 2));
        const TestServerRequest second = session.server().lastRequest(setZoneThings);
        QCOMPARE(wire(second.params.value(QStringLiteral("thermostats"))), wire(QVariantList()));
        QCOMPARE(wire(second.params.value(QStringLiteral("windowSensors"))), wire(wireList({thermostat()})));
    }

    void requests_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("replySignal");

        QTest::newRow("add a zone")
                << Request([](AirConditioningManager *m) {
                       return m->addZone(QStringLiteral("Office"), {thermostat()}, {meter()}, {thermostat()}, {},
                                         {meter()});
                   })
                << "AirConditioning.AddZone"
                << QVariantMap{{QStringLiteral("name"), QStringLiteral("Office")},
                               {QStringLiteral("thermostats"), wireList({thermostat()})},
                               {QStringLiteral("valves"), wireList({meter()})},
                               {QStringLiteral("windowSensors"), wireList({thermostat()})},
                               {QStringLiteral("indoorSensors"), QVariantList()},
                               {QStringLiteral("outdoorSensors"), wireList({meter()})}}
                << QByteArray("addZoneReply");
        QTest::newRow("remove a zone")
                << Request([](AirConditioningManager *m) { return m->removeZone(livingRoom()); })
                << "AirConditioning.RemoveZone" << QVariantMap{{QStringLiteral("zoneId"), livingRoom()}}
                << QByteArray("removeZoneReply");
        QTest::newRow("rename a zone")
                << Request([](AirConditioningManager *m) { return m->setZoneName(bathroom(), QStringLiteral("Spa")); })
                << "AirConditioning.SetZoneName"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()}, {QStringLiteral("name"), QStringLiteral("Spa")}}
                << QByteArray("setZoneNameReply");
        QTest::newRow("standby setpoint")
                << Request([](AirConditioningManager *m) { return m->setZoneStandbySetpoint(bathroom(), 16.5); })
                << "AirConditioning.SetZoneStandbySetpoint"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()}, {QStringLiteral("standbySetpoint"), 16.5}}
                << QByteArray("setZoneStandbySetpointReply");
        QTest::newRow("override for 120 minutes")
                << Request([](AirConditioningManager *m) {
                       return m->setZoneSetpointOverride(bathroom(), 22, ZoneInfo::SetpointOverrideModeTimed, 120);
                   })
                << "AirConditioning.SetZoneSetpointOverride"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()},
                               {QStringLiteral("setpointOverride"), 22},
                               {QStringLiteral("mode"), QStringLiteral("SetpointOverrideModeTimed")},
                               {QStringLiteral("minutes"), 120}}
                << QByteArray("setZoneSetpointOverrideReply");
        QTest::newRow("an empty week")
                << Request([](AirConditioningManager *m) {
                       TemperatureWeekSchedule week;
                       return m->setZoneWeekSchedule(bathroom(), &week);
                   })
                << "AirConditioning.SetZoneWeekSchedule"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()},
                               {QStringLiteral("weekSchedule"), sameEveryDay({})}}
                << QByteArray("setZoneWeekScheduleReply");
        QVariantList mondayOnly = sameEveryDay({});
        mondayOnly[0] = QVariantList{entry(QStringLiteral("06:00"), QStringLiteral("18:30"), 21.5)};
        QTest::newRow("a period on Monday")
                << Request([](AirConditioningManager *m) {
                       TemperatureWeekSchedule week;
                       week.get(0)->createSchedule(QTime(6, 0), QTime(18, 30), 21.5);
                       return m->setZoneWeekSchedule(bathroom(), &week);
                   })
                << "AirConditioning.SetZoneWeekSchedule"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()}, {QStringLiteral("weekSchedule"), mondayOnly}}
                << QByteArray("setZoneWeekScheduleReply");
        QTest::newRow("the things of a zone")
                << Request([](AirConditioningManager *m) {
                       return m->setZoneThings(bathroom(), {thermostat()}, {}, {thermostat()}, {meter()}, {},
                                               {light()});
                   })
                << "AirConditioning.SetZoneThings"
                << QVariantMap{{QStringLiteral("zoneId"), bathroom()},
                               {QStringLiteral("thermostats"), wireList({thermostat()})},
                               {QStringLiteral("valves"), QVariantList()},
                               {QStringLiteral("windowSensors"), wireList({thermostat()})},
                               {QStringLiteral("indoorSensors"), wireList({meter()})},
                               {QStringLiteral("outdoorSensors"), QVariantList()},
                               {QStringLiteral("notifications"), wireList({light()})}}
                << QByteArray("setZoneThingsReply");
        QTest::newRow("a thing edit")
                << Request([](AirConditioningManager *m) { return m->addZoneThermostat(livingRoom(), thermostat()); })
                << "AirConditioning.SetZoneThings"
                << QVariantMap{{QStringLiteral("zoneId"), livingRoom()},
                               {QStringLiteral("thermostats"), wireList({thermostat()})},
                               {QStringLiteral("valves"), QVariantList()},
                               {QStringLiteral("windowSensors"), QVariantList()},
                               {QStringLiteral("indoorSensors"), QVariantList()},
                               {QStringLiteral("outdoorSensors"), QVariantList()},
                               {QStringLiteral("notifications"), QVariantList()}}
                << QByteArray("setZoneThingsReply");
    }

    void requestsTravelInTheirWireFormAndTheirRepliesArrive_data() { requests_data(); }

    void requestsTravelInTheirWireFormAndTheirRepliesArrive()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, replySignal);

        Session session;
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, signalNamed<AirConditioningManager>(replySignal));
        QVERIFY(replies.isValid());

        const int commandId = request(&session.manager);
        QVERIFY(commandId >= 0);
        QVERIFY(session.server().waitForRequest(method));
        const TestServerRequest sent = session.server().lastRequest(method);
        QCOMPARE(sent.commandId(), commandId);
        QCOMPARE(wire(sent.params), wire(params));

        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), int(AirConditioningManager::AirConditioningErrorNoError));
        if (replySignal == "addZoneReply") {
            const QUuid zoneId = replies.first().at(2).toUuid();
            QVERIFY(!zoneId.isNull());
            QTRY_VERIFY(session.zone(zoneId));
        }
    }

    void aRefusedRequestCarriesTheServersError_data() { requests_data(); }

    void aRefusedRequestCarriesTheServersError()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, replySignal);

        Session session;
        session.airConditioning.errors.insert(method, QStringLiteral("AirConditioningErrorZoneNotFound"));
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, signalNamed<AirConditioningManager>(replySignal));

        const int commandId = request(&session.manager);
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), int(AirConditioningManager::AirConditioningErrorZoneNotFound));
        if (replySignal == "addZoneReply")
            QVERIFY(replies.first().at(2).toUuid().isNull());
        QCOMPARE(session.manager.zoneInfos()->count(), 2);
    }

    void aRequestLostWithTheLinkEndsInItsReplyAsAFailure_data() { requests_data(); }

    void aRequestLostWithTheLinkEndsInItsReplyAsAFailure()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, replySignal);

        Session session;
        session.server().setReply(method, TestServerReply::none());
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, signalNamed<AirConditioningManager>(replySignal));

        const int commandId = request(&session.manager);
        QVERIFY(session.server().waitForRequest(method));
        session.server().closeConnections();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), -1);
    }

    void anErrorReplyIsAFailureWhateverItsParamsSay()
    {
        Session session;
        session.server().setReply(QStringLiteral("AirConditioning.AddZone"),
                                  TestServerReply::error(QStringLiteral("Internal error"),
                                                         {{QStringLiteral("error"),
                                                           QStringLiteral("AirConditioningErrorNoError")},
                                                          {QStringLiteral("zone"),
                                                           QVariantMap{{QStringLiteral("id"), QUuid::createUuid()}}}}));
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &AirConditioningManager::addZoneReply);
        session.manager.addZone(QStringLiteral("Office"), {}, {}, {}, {}, {});
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(1).toInt(), -1);
        QVERIFY(replies.first().at(2).toUuid().isNull());
    }

    void requestsWithoutAnEngineSendNothing_data() { requests_data(); }

    void requestsWithoutAnEngineSendNothing()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);

        // Bound once, so that the zones are there for the thing edits.
        Session session;
        QVERIFY(session.bind());
        session.manager.setEngine(nullptr);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot send \"%1\" without an engine").arg(method)));
        QCOMPARE(request(&session.manager), -1);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server().requestCount(method), 0);
    }

    void aNullWeekIsNotSent()
    {
        Session session;
        QVERIFY(session.bind());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No week schedule given for zone")));
        QCOMPARE(session.manager.setZoneWeekSchedule(bathroom(), nullptr), -1);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server().requestCount(setZoneWeekSchedule), 0);
    }

    void zonesAreReadFromTheReplyAndTheNotifications_data()
    {
        QTest::addColumn<QVariantList>("zones");
        QTest::addColumn<QList<QVariantMap>>("notifications");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<ZoneCheck>("check");

        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        const QString changed = QStringLiteral("AirConditioning.ZoneChanged");
        const QString added = QStringLiteral("AirConditioning.ZoneAdded");

        QTest::newRow("every value of a zone")
                << QVariantList{zoneMap(a, {{QStringLiteral("name"), QStringLiteral("Attic")},
                                            {QStringLiteral("zoneStatus"),
                                             QStringList{QStringLiteral("ZoneStatusFlagTimeScheduleActive")}},
                                            {QStringLiteral("temperature"), 19.5},
                                            {QStringLiteral("humidity"), 44},
                                            {QStringLiteral("voc"), 321},
                                            {QStringLiteral("pm25"), 7.25},
                                            {QStringLiteral("currentSetpoint"), 21},
                                            {QStringLiteral("standbySetpoint"), 16.5},
                                            {QStringLiteral("setpointOverrideMode"),
                                             QStringLiteral("SetpointOverrideModeEventual")},
                                            {QStringLiteral("setpointOverride"), 24},
                                            {QStringLiteral("setpointOverrideEnd"), 1782000000},
                                            {QStringLiteral("thermostats"), wireList({thermostat()})},
                                            {QStringLiteral("valves"), wireList({meter()})},
                                            {QStringLiteral("windowSensors"), wireList({thermostat(), light()})},
                                            {QStringLiteral("indoorSensors"), wireList({meter()})},
                                            {QStringLiteral("outdoorSensors"), wireList({light()})},
                                            {QStringLiteral("notifications"), wireList({light()})}})}
                << QList<QVariantMap>() << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       const ZoneInfo *zone = zones->getZoneInfo(a);
                       QVERIFY(zone);
                       QCOMPARE(zone->name(), QStringLiteral("Attic"));
                       QCOMPARE(int(zone->zoneStatus()), 1);
                       QCOMPARE(zone->temperature(), 19.5);
                       QCOMPARE(zone->humidity(), 44.0);
                       QCOMPARE(zone->voc(), 321u);
                       QCOMPARE(zone->pm25(), 7.25);
                       QCOMPARE(zone->currentSetpoint(), 21.0);
                       QCOMPARE(zone->standbySetpoint(), 16.5);
                       QCOMPARE(zone->setpointOverrideMode(), ZoneInfo::SetpointOverrideModeEventual);
                       QCOMPARE(zone->setpointOverride(), 24.0);
                       // A summer date in local time, two hours from UTC.
                       QCOMPARE(zone->setpointOverrideEnd().toSecsSinceEpoch(), 1782000000);
                       QCOMPARE(zone->setpointOverrideEnd().timeSpec(), Qt::LocalTime);
                       QCOMPARE(zone->setpointOverrideEnd().offsetFromUtc(), 7200);
                       QCOMPARE(zone->thermostats(), QList<QUuid>{thermostat()});
                       // Read whatever the version: this server is at 1.0.
                       QCOMPARE(zone->valves(), QList<QUuid>{meter()});
                       QCOMPARE(zone->windowSensors(), (QList<QUuid>{thermostat(), light()}));
                       QCOMPARE(zone->indoorSensors(), QList<QUuid>{meter()});
                       QCOMPARE(zone->outdoorSensors(), QList<QUuid>{light()});
                       QCOMPARE(zone->notifications(), QList<QUuid>{light()});
                   });
        QTest::newRow("a missing value reads as nothing, a missing end as the epoch")
                << QVariantList{zoneMap(a)} << QList<QVariantMap>() << QString()
                << ZoneCheck([a](const ZoneInfos *zones) {
                       const ZoneInfo *zone = zones->getZoneInfo(a);
                       QCOMPARE(zone->currentSetpoint(), 0.0);
                       QCOMPARE(zone->standbySetpoint(), 0.0);
                       QCOMPARE(int(zone->setpointOverrideMode()), -1);
                       QVERIFY(zone->setpointOverrideEnd().isValid());
                       QCOMPARE(zone->setpointOverrideEnd().toSecsSinceEpoch(), 0);
                       QVERIFY(zone->thermostats().isEmpty());
                   });
        QTest::newRow("an override end of 0 is the epoch")
                << QVariantList{zoneMap(a, {{QStringLiteral("setpointOverrideEnd"), 0}})} << QList<QVariantMap>()
                << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       const QDateTime end = zones->getZoneInfo(a)->setpointOverrideEnd();
                       QVERIFY(end.isValid());
                       QCOMPARE(end.toSecsSinceEpoch(), 0);
                       QCOMPARE(end.timeSpec(), Qt::LocalTime);
                   });
        QTest::newRow("status 48")
                << QVariantList{zoneMap(a, {{QStringLiteral("zoneStatus"),
                                             QStringList{QStringLiteral("ZoneStatusFlagWindowOpen"),
                                                         QStringLiteral("ZoneStatusFlagBadAir")}}})}
                << QList<QVariantMap>() << QString()
                << ZoneCheck([a](const ZoneInfos *zones) { QCOMPARE(int(zones->getZoneInfo(a)->zoneStatus()), 48); });
        QTest::newRow("an empty status")
                << QVariantList{zoneMap(a, {{QStringLiteral("zoneStatus"), QStringList()}})} << QList<QVariantMap>()
                << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       QCOMPARE(zones->getZoneInfo(a)->zoneStatus(), ZoneInfo::ZoneStatus(ZoneInfo::ZoneStatusFlagNone));
                   });
        QTest::newRow("an unknown flag is skipped")
                << QVariantList{zoneMap(a, {{QStringLiteral("zoneStatus"),
                                             QStringList{QStringLiteral("ZoneStatusFlagFrost"),
                                                         QStringLiteral("ZoneStatusFlagHighHumidity")}}})}
                << QList<QVariantMap>() << QString()
                << ZoneCheck([a](const ZoneInfos *zones) { QCOMPARE(int(zones->getZoneInfo(a)->zoneStatus()), 64); });
        QTest::newRow("three day lists refill days 0 to 2")
                << QVariantList{zoneMap(a, {{QStringLiteral("weekSchedule"),
                                             sameEveryDay({entry(QStringLiteral("06:00"), QStringLiteral("07:00"), 20)})}})}
                << QList<QVariantMap>{notification(
                           changed, {{QStringLiteral("zone"),
                                      zoneMap(a, {{QStringLiteral("weekSchedule"),
                                                   sameEveryDay({entry(QStringLiteral("08:00"), QStringLiteral("09:00"), 21),
                                                                 entry(QStringLiteral("10:00"), QStringLiteral("11:00"), 22)},
                                                                3)}})}})}
                << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       const TemperatureWeekSchedule *week = zones->getZoneInfo(a)->weekSchedule();
                       for (int day = 0; day < 7; ++day) {
                           const QList<QTime> expected = day < 3 ? QList<QTime>{QTime(8, 0), QTime(10, 0)}
                                                                 : QList<QTime>{QTime(6, 0)};
                           QCOMPARE(startsOf(week->get(day)), expected);
                       }
                   });
        QVariantList nineDays;
        for (int day = 0; day < 9; ++day)
            nineDays.append(QVariant(QVariantList{entry(QStringLiteral("%1:00").arg(day, 2, 10, QLatin1Char('0')),
                                               QStringLiteral("%1:30").arg(day, 2, 10, QLatin1Char('0')), 20)}));
        QTest::newRow("nine day lists are read up to the seventh")
                << QVariantList{zoneMap(a, {{QStringLiteral("weekSchedule"), nineDays}})} << QList<QVariantMap>()
                << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       const TemperatureWeekSchedule *week = zones->getZoneInfo(a)->weekSchedule();
                       for (int day = 0; day < 7; ++day)
                           QCOMPARE(startsOf(week->get(day)), QList<QTime>{QTime(day, 0)});
                   });
        QTest::newRow("a change of an unknown zone only warns")
                << QVariantList{zoneMap(a)}
                << QList<QVariantMap>{notification(changed, {{QStringLiteral("zone"), zoneMap(b)}})}
                << QStringLiteral("Received a zone changed notification for a zone we don't know")
                << ZoneCheck([a](const ZoneInfos *zones) {
                       QCOMPARE(zones->count(), 1);
                       QCOMPARE(zones->get(0)->id(), a);
                   });
        QTest::newRow("a zone added twice is listed once")
                << QVariantList{zoneMap(a), zoneMap(b)}
                << QList<QVariantMap>{notification(
                           added, {{QStringLiteral("zone"), zoneMap(a, {{QStringLiteral("name"), QStringLiteral("Spa")}})}})}
                << QString() << ZoneCheck([a](const ZoneInfos *zones) {
                       QCOMPARE(zones->count(), 2);
                       QCOMPARE(zones->get(0)->id(), a);
                       QCOMPARE(zones->get(0)->name(), QStringLiteral("Spa"));
                   });
        QTest::newRow("a zone twice in the reply is listed once")
                << QVariantList{zoneMap(a), zoneMap(a, {{QStringLiteral("name"), QStringLiteral("Spa")}})}
                << QList<QVariantMap>() << QString() << ZoneCheck([](const ZoneInfos *zones) {
                       QCOMPARE(zones->count(), 1);
                       QCOMPARE(zones->get(0)->name(), QStringLiteral("Spa"));
                   });
        QTest::newRow("an added zone comes last")
                << QVariantList{zoneMap(a)}
                << QList<QVariantMap>{notification(added, {{QStringLiteral("zone"), zoneMap(b)}})} << QString()
                << ZoneCheck([b](const ZoneInfos *zones) {
                       QCOMPARE(zones->count(), 2);
                       QCOMPARE(zones->get(1)->id(), b);
                   });
        QTest::newRow("a removed zone goes")
                << QVariantList{zoneMap(a), zoneMap(b)}
                << QList<QVariantMap>{notification(QStringLiteral("AirConditioning.ZoneRemoved"),
                                                   {{QStringLiteral("zoneId"), a}})}
                << QString() << ZoneCheck([b](const ZoneInfos *zones) {
                       QCOMPARE(zones->count(), 1);
                       QCOMPARE(zones->get(0)->id(), b);
                   });
        QTest::newRow("another notification changes nothing")
                << QVariantList{zoneMap(a)}
                << QList<QVariantMap>{notification(QStringLiteral("AirConditioning.Rebooted"),
                                                   {{QStringLiteral("zoneId"), a}})}
                << QString() << ZoneCheck([](const ZoneInfos *zones) { QCOMPARE(zones->count(), 1); });
    }

    void zonesAreReadFromTheReplyAndTheNotifications()
    {
        QFETCH(QVariantList, zones);
        QFETCH(QList<QVariantMap>, notifications);
        QFETCH(QString, warning);
        QFETCH(ZoneCheck, check);

        Session session(QStringLiteral("1.0"));
        session.airConditioning.zones = zones;
        QAbstractItemModelTester tester(session.manager.zoneInfos(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(session.bind());
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^") + warning));
        if (!notifications.isEmpty())
            session.server().sendMessages(notifications);
        QVERIFY(session.fixture.sync());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        check(session.manager.zoneInfos());
    }

    void changesAnnouncedWhileALongListIsTakenInEndAsTheServerMeantThem()
    {
        Session session;
        const QVariantList zones = manyZones(session.airConditioning);
        const int count = int(zones.size());
        QVariantMap first = zones.first().toMap();
        first.insert(QStringLiteral("name"), QStringLiteral("First, renamed"));
        QVariantMap last = zones.last().toMap();
        last.insert(QStringLiteral("name"), QStringLiteral("Last, renamed"));
        const QUuid added = QUuid::createUuid();
        // What the server changed right after it listed the zones, sent
        // behind the list while it is taken in: the last zone is not in yet.
        session.server().setReply(
                getZones, TestServerReply::success({{QStringLiteral("zones"), zones}})
                                  .coalescedWith(QList<QVariantMap>{
                                          notification(QStringLiteral("AirConditioning.ZoneChanged"),
                                                       {{QStringLiteral("zone"), last}}),
                                          notification(QStringLiteral("AirConditioning.ZoneRemoved"),
                                                       {{QStringLiteral("zoneId"), idOf(zones.at(count - 2))}}),
                                          notification(QStringLiteral("AirConditioning.ZoneAdded"),
                                                       {{QStringLiteral("zone"), zoneMap(added)}}),
                                          notification(QStringLiteral("AirConditioning.ZoneChanged"),
                                                       {{QStringLiteral("zone"), first}})}));
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        // The zones are loading until the last one and the changes held
        // behind it are in, not only until the first slice.
        QVERIFY(session.manager.loading());
        int changesSeenNotLoading = 0;
        connect(session.manager.zoneInfos(), &ZoneInfos::countChanged, this,
                [&session, &changesSeenNotLoading]() { changesSeenNotLoading += session.manager.loading() ? 0 : 1; });

        QTRY_VERIFY_WITH_TIMEOUT(session.zone(added), TestBounds::allowing(5000));
        QTRY_VERIFY(!session.manager.loading());
        QCOMPARE(changesSeenNotLoading, 0);
        const ZoneInfos *listed = session.manager.zoneInfos();
        QCOMPARE(listed->count(), count);
        QCOMPARE(listed->get(0)->name(), QStringLiteral("First, renamed"));
        QCOMPARE(listed->get(1)->id(), idOf(zones.at(1)));
        QCOMPARE(listed->get(count - 3)->id(), idOf(zones.at(count - 3)));
        QCOMPARE(listed->get(count - 2)->name(), QStringLiteral("Last, renamed"));
        QVERIFY(!session.zone(idOf(zones.at(count - 2))));
        QCOMPARE(listed->get(count - 1)->id(), added);
    }

    void anotherEngineOrTheManagersEndAbandonsALongList()
    {
        Session first;
        first.airConditioning.zones = manyZones(first.airConditioning);
        const int count = int(first.airConditioning.zones.size());
        QVERIFY(first.fixture.connect());
        auto manager = std::make_unique<AirConditioningManager>();
        manager->setEngine(first.fixture.engine);
        QTRY_VERIFY_WITH_TIMEOUT(manager->zoneInfos()->count() > 0, TestBounds::allowing(5000));
        QVERIFY2(manager->zoneInfos()->count() < count, "the list was taken in within one turn");

        Session second;
        QVERIFY(second.fixture.connect());
        manager->setEngine(second.fixture.engine);
        QTRY_COMPARE(manager->zoneInfos()->count(), 2);
        // Turns enough for the rest of the first list, had it gone on.
        QVERIFY(second.fixture.sync());
        QVERIFY(second.fixture.sync());
        QCOMPARE(manager->zoneInfos()->count(), 2);
        QCOMPARE(manager->zoneInfos()->get(0)->id(), bathroom());

        // The manager goes in the middle of a list.
        manager->setEngine(first.fixture.engine);
        QTRY_VERIFY_WITH_TIMEOUT(manager->zoneInfos()->count() > 0, TestBounds::allowing(5000));
        QVERIFY(manager->zoneInfos()->count() < count);
        manager.reset();
        QVERIFY(first.fixture.sync());
        QVERIFY(first.fixture.sync());
    }

    void aDayWithEntriesThatCannotBeShownGoesBackAsItCame_data()
    {
        QTest::addColumn<QVariantList>("friday");
        QTest::addColumn<QList<QTime>>("shown");

        QTest::newRow("a period that ends before it starts")
                << QVariantList{entry(QStringLiteral("17:00"), QStringLiteral("22:00"), 21),
                                entry(QStringLiteral("23:00"), QStringLiteral("22:30"), 19)}
                << QList<QTime>{QTime(17, 0)};
        QTest::newRow("overlapping periods")
                << QVariantList{entry(QStringLiteral("06:00"), QStringLiteral("09:00"), 21),
                                entry(QStringLiteral("08:00"), QStringLiteral("10:00"), 19)}
                << QList<QTime>{QTime(6, 0)};
        QTest::newRow("a time that is no time")
                << QVariantList{entry(QStringLiteral("6 o'clock"), QStringLiteral("09:00"), 21),
                                entry(QStringLiteral("18:00"), QStringLiteral("20:00"), 19)}
                << QList<QTime>{QTime(18, 0)};
        QTest::newRow("an entry that is no entry") << QVariantList{QStringLiteral("06:00")} << QList<QTime>();
    }

    void aDayWithEntriesThatCannotBeShownGoesBackAsItCame()
    {
        QFETCH(QVariantList, friday);
        QFETCH(QList<QTime>, shown);

        Session session;
        QVariantMap bathroomZone = session.airConditioning.zones.first().toMap();
        QVariantList week = bathroomZone.value(QStringLiteral("weekSchedule")).toList();
        week[4] = friday;
        bathroomZone.insert(QStringLiteral("weekSchedule"), week);
        session.airConditioning.zones[0] = bathroomZone;
        QVERIFY(session.bind());
        ZoneInfo *zone = session.zone(bathroom());
        QCOMPARE(zone->incompleteDays(), QList<int>{4});
        QCOMPARE(startsOf(zone->weekSchedule()->get(4)), shown);

        // An edit of another day is saved with Friday as the server sent it.
        std::unique_ptr<TemperatureWeekSchedule> edited(zone->weekSchedule()->clone());
        QVERIFY(edited->get(0)->createSchedule(QTime(12, 0), QTime(13, 0), 20));
        QSignalSpy saved(&session.manager, &AirConditioningManager::setZoneWeekScheduleReply);
        QVERIFY(session.manager.setZoneWeekSchedule(bathroom(), edited.get()) >= 0);
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(1).toInt(), int(AirConditioningManager::AirConditioningErrorNoError));
        const QVariantList sentWeek =
                session.server().lastRequest(setZoneWeekSchedule).params.value(QStringLiteral("weekSchedule")).toList();
        QCOMPARE(sentWeek.count(), 7);
        QCOMPARE(wire(sentWeek.at(4)), wire(friday));
        QCOMPARE(sentWeek.at(0).toList().count(), 3);
        // The server's notification brings the week back, Friday still marked.
        QTRY_COMPARE(zone->weekSchedule()->get(0)->count(), 3);
        QCOMPARE(zone->incompleteDays(), QList<int>{4});

        // An edit of Friday itself is refused, and nothing is sent.
        std::unique_ptr<TemperatureWeekSchedule> fridayEdited(zone->weekSchedule()->clone());
        QVERIFY(fridayEdited->get(4)->createSchedule(QTime(1, 0), QTime(2, 0), 20));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not setting the week schedule of zone .* day 4")));
        QCOMPARE(session.manager.setZoneWeekSchedule(bathroom(), fridayEdited.get()), -1);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server().requestCount(setZoneWeekSchedule), 1);

        // A Friday that can be read in full clears the mark.
        QVariantList serverWeek =
                session.airConditioning.zone(bathroom()).value(QStringLiteral("weekSchedule")).toList();
        serverWeek[4] = QVariantList{entry(QStringLiteral("17:00"), QStringLiteral("22:00"), 21)};
        QVERIFY(session.airConditioning.changeZone(bathroom(), QStringLiteral("weekSchedule"), serverWeek));
        QTRY_VERIFY(zone->incompleteDays().isEmpty());
        QVERIFY(zone->receivedEntries(4).isEmpty());
    }
};

QTEST_MAIN(TestAirConditioningManager)
#include "tst_airconditioningmanager.moc"
