// What a page learns of each request from the reply signal of every manager
// family: while the signal is emitted, ReplyInDelivery tells an answer from
// a refusal (with or without the namespace's error key), a request lost
// with the link and a reply that could not be read, whatever the signal's
// own values fold together.

#include "connection/session/replyindelivery.h"
#include "engine/engine.h"
#include "rules/rulemanager.h"
#include "scripts/scriptmanager.h"
#include "things/thinggroup.h"
#include "things/thingmanager.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"
#include "admin/systemcontroller.h"
#include "admin/usermanager.h"
#include "admin/zintuconfiguration.h"
#include "energy/energymanager.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "network/networkmanager.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/evdash/evdashmanager.h"
#include "experiences/rfid/rfidmanager.h"
#include "overlay/energy/chargingsessions.h"

#include "enginefixture.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Reads the reply in delivery as a page's handler of a reply signal does.
class ReplyWatcher : public QObject
{
    Q_OBJECT

public:
    // Gets one entry per signal received, so its length also shows whether a reply was delivered
    // twice.
    QList<ReplyOutcome> seen;

public slots:
    // Takes no arguments, which lets it connect to a reply signal with whatever parameters. The
    // outcome has to be read here, during the emission: afterwards current() no longer tells of
    // this reply. A queued connection would therefore come too late.
    void replied() { seen.append(ReplyInDelivery::current()); }
};

namespace {

// One manager of a family: how the interface gets it, one request, the
// reply signal it ends in, and the namespace's error key on the wire.
struct Family
{
    // Either hands out an object the engine already has, leaving parent unused, or makes a new one
    // that parent owns.
    std::function<QObject *(EngineFixture &fixture, QObject *parent)> manager;
    // Returns the command id, which the reply signal repeats as its first argument. The function
    // casts the QObject back with static_cast, so it must name the very type that manager
    // supplies; nothing checks this at run time.
    std::function<int(QObject *manager)> request;
    QString method;
    // The bare name without a parameter list, as signalOf() compares it with QMetaMethod::name().
    QByteArray replySignal;
    QString errorKey;
    // The two values the server sends under errorKey. They are variants because most namespaces
    // send a name as text, while System.Reboot sends a success flag, where true is the good value.
    QVariant noError;
    QVariant anError;
};

// A group of the home's lights, as a category page makes it; it goes with
// its proxy, which the parent owns.
QObject *lightsGroup(EngineFixture &fixture, QObject *parent)
{
    auto *lights = new ThingsProxy(parent);
    lights->setEngine(fixture.engine);
    lights->setShownInterfaces({QStringLiteral("light")});
    return fixture.thingManager()->createGroup(fixture.engine->interfaces()->findByName(QStringLiteral("light")),
                                               lights);
}

// Builds the manager function for types that a page makes itself. Manager needs a constructor
// taking a QObject parent and a setEngine(). The result lives as long as the parent, which in the
// test is a local object.
template<typename Manager>
std::function<QObject *(EngineFixture &, QObject *)> created()
{
    return [](EngineFixture &fixture, QObject *parent) -> QObject * {
        auto *manager = new Manager(parent);
        manager->setEngine(fixture.engine);
        return manager;
    };
}

// Searches by name alone, so the table need not spell out each signal's parameters. Inherited
// methods are included, the first match wins, and an invalid method comes back when there is none,
// which the test checks before connecting.
QMetaMethod signalOf(const QObject *object, const QByteArray &name)
{
    const QMetaObject *metaObject = object->metaObject();
    for (int i = 0; i < metaObject->methodCount(); ++i) {
        // The type is checked as well, since a slot or invokable method may bear the same name as
        // a signal.
        if (metaObject->method(i).methodType() == QMetaMethod::Signal && metaObject->method(i).name() == name)
            return metaObject->method(i);
    }
    return QMetaMethod();
}

// Whether the signal's error value says "no error", as the page reads it:
// the namespace's first enum value, its key name, or a success flag.
bool answered(const QVariant &error)
{
    // The flag and the text must be dealt with before the number. A flag of true would turn into 1
    // and count as an error, and a text such as "RuleErrorRuleNotFound" would turn into 0 and
    // count as success. What is left is an enum value, where 0 is the first.
    if (error.typeId() == QMetaType::Bool)
        return error.toBool();
    if (error.typeId() == QMetaType::QString)
        return ReplyOutcome::namesNoError(error.toString());
    return error.toInt() == 0;
}

// What the test server does with the request. The five kinds lead to four outcomes, since both
// refusals must come out as Refused.
enum class Kind { Answer, RefusalWithKey, RefusalWithoutKey, Lost, Unreadable };

} // namespace

// Lets Qt Test keep these types in its data columns. The macro specialises a template of Qt's, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Kind)

class TestReplyOutcomes : public QObject
{
    Q_OBJECT

private slots:
    // Crosses the 17 entries of the table with the five kinds, which makes 85 rows. To cover a
    // further manager, add one entry to the table; its five rows follow from the loop below.
    void eachFamilyDeliversTheOutcome_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<ReplyInDelivery::Outcome>("outcome");
        QTest::addColumn<QString>("serverReason");

        // A random id will do, since the test sets the server's reply itself. The lambdas capture
        // it by value because they run in the test function, after this one has returned.
        const QUuid someId = QUuid::createUuid();
        const auto things = [](EngineFixture &fixture, QObject *) -> QObject * { return fixture.thingManager(); };
        const QList<QPair<const char *, Family>> families = {
                {"things: execute",
                 {things,
                  [someId](QObject *m) { return static_cast<ThingManager *>(m)->executeAction(someId, someId); },
                  "Integrations.ExecuteAction", "executeActionReply", "thingError", "ThingErrorNoError",
                  "ThingErrorHardwareNotAvailable"}},
                {"things: group",
                 {lightsGroup,
                  [](QObject *m) {
                      // The request goes through the group, yet the reply is set for the same wire
                      // method as in the row before. The test expects a single reply signal from
                      // the group, with the id returned here.
                      return static_cast<ThingGroup *>(m)->executeAction(
                              "power", {QVariantMap{{"paramName", "power"}, {"value", false}}});
                  },
                  "Integrations.ExecuteAction", "executeActionReply", "thingError", "ThingErrorNoError",
                  "ThingErrorHardwareNotAvailable"}},
                {"things: add",
                 {things,
                  [someId](QObject *m) { return static_cast<ThingManager *>(m)->addThing(someId, "Lamp", {}); },
                  "Integrations.AddThing", "addThingReply", "thingError", "ThingErrorNoError",
                  "ThingErrorThingClassNotFound"}},
                {"things: remove",
                 {things, [someId](QObject *m) { return static_cast<ThingManager *>(m)->removeThing(someId); },
                  "Integrations.RemoveThing", "removeThingReply", "thingError", "ThingErrorNoError",
                  "ThingErrorThingNotFound"}},
                {"rules",
                 {[](EngineFixture &fixture, QObject *) -> QObject * { return fixture.engine->ruleManager(); },
                  [someId](QObject *m) { return static_cast<RuleManager *>(m)->removeRule(someId); },
                  "Rules.RemoveRule", "removeRuleReply", "ruleError", "RuleErrorNoError", "RuleErrorRuleNotFound"}},
                {"scripts",
                 {[](EngineFixture &fixture, QObject *) -> QObject * { return fixture.engine->scriptManager(); },
                  [someId](QObject *m) { return static_cast<ScriptManager *>(m)->removeScript(someId); },
                  "Scripts.RemoveScript", "removeScriptReply", "scriptError", "ScriptErrorNoError",
                  "ScriptErrorScriptNotFound"}},
                {"configuration",
                 {[](EngineFixture &fixture, QObject *) -> QObject * { return fixture.engine->zintuConfiguration(); },
                  [](QObject *m) { return static_cast<ZintuConfiguration *>(m)->deleteBackupFile("old.tar.gz"); },
                  "Configuration.DeleteBackupFile", "deleteBackupFileFinished", "configurationError",
                  "ConfigurationErrorNoError", "ConfigurationErrorBackupNotFound"}},
                {"system",
                 {[](EngineFixture &fixture, QObject *) -> QObject * { return fixture.engine->systemController(); },
                  [](QObject *m) { return static_cast<SystemController *>(m)->reboot(); }, "System.Reboot",
                  "rebootReply", "success", true, false}},
                {"users",
                 {created<UserManager>(),
                  [](QObject *m) { return static_cast<UserManager *>(m)->removeUser("anna"); }, "Users.RemoveUser",
                  "removeUserReply", "error", "UserErrorNoError", "UserErrorPermissionDenied"}},
                {"energy",
                 {created<EnergyManager>(),
                  [someId](QObject *m) { return static_cast<EnergyManager *>(m)->setRootMeterId(someId); },
                  "Energy.SetRootMeter", "setRootMeterReply", "energyError", "EnergyErrorNoError",
                  "EnergyErrorInvalidParameter"}},
                {"zigbee",
                 {created<ZigbeeManager>(),
                  [someId](QObject *m) { return static_cast<ZigbeeManager *>(m)->removeNetwork(someId); },
                  "Zigbee.RemoveNetwork", "removeNetworkReply", "zigbeeError", "ZigbeeErrorNoError",
                  "ZigbeeErrorNetworkUuidNotFound"}},
                {"modbus",
                 {created<ModbusRtuManager>(),
                  [someId](QObject *m) { return static_cast<ModbusRtuManager *>(m)->removeModbusRtuMaster(someId); },
                  "ModbusRtu.RemoveModbusRtuMaster", "removeModbusRtuMasterReply", "modbusError",
                  "ModbusRtuErrorNoError", "ModbusRtuErrorUuidNotFound"}},
                {"network",
                 {created<NetworkManager>(),
                  [](QObject *m) { return static_cast<NetworkManager *>(m)->enableNetworking(false); },
                  "NetworkManager.EnableNetworking", "enableNetworkingReply", "networkManagerError",
                  "NetworkManagerErrorNoError", "NetworkManagerErrorNetworkingDisabled"}},
                {"air conditioning",
                 {created<AirConditioningManager>(),
                  [someId](QObject *m) { return static_cast<AirConditioningManager *>(m)->removeZone(someId); },
                  "AirConditioning.RemoveZone", "removeZoneReply", "error", "AirConditioningErrorNoError",
                  "AirConditioningErrorZoneNotFound"}},
                {"ev dash",
                 {created<EvDashManager>(),
                  [](QObject *m) { return static_cast<EvDashManager *>(m)->removeUser("anna"); }, "EvDash.RemoveUser",
                  "removeUserReply", "evDashError", "EvDashErrorNoError", "EvDashErrorUserNotFound"}},
                {"rfid",
                 {created<RfidManager>(),
                  [someId](QObject *m) { return static_cast<RfidManager *>(m)->removeTag(someId); }, "Rfid.RemoveTag",
                  "removeTagReply", "rfidError", "RfidErrorNoError", "RfidErrorTagNotFound"}},
                {"charging sessions",
                 {created<ChargingSessions>(),
                  [](QObject *m) { return static_cast<ChargingSessions *>(m)->sendReport(); },
                  "ChargingSessions.SendReport", "sendReportFinished", "chargingSessionsError",
                  "ChargingSessionsErrorNoError", "ChargingSessionsErrorSendEmailFailed"}},
        };

        // The name goes into each row's title, giving for instance "rules: lost with the link", so
        // a failure points to both the family and the kind.
        for (const auto &[name, family] : families) {
            QTest::addRow("%s: an answer", name) << family << Kind::Answer << ReplyInDelivery::Done << QString();
            QTest::addRow("%s: a refusal with the namespace's error", name)
                    << family << Kind::RefusalWithKey << ReplyInDelivery::Refused << QString();
            // The one kind that expects a reason. The text must equal the one the test gives to
            // TestServerReply::error().
            QTest::addRow("%s: a refusal without the namespace's key", name)
                    << family << Kind::RefusalWithoutKey << ReplyInDelivery::Refused << "Permission denied";
            QTest::addRow("%s: lost with the link", name) << family << Kind::Lost << ReplyInDelivery::Lost << QString();
            QTest::addRow("%s: an unreadable reply", name)
                    << family << Kind::Unreadable << ReplyInDelivery::Unreadable << QString();
        }
    }

    // Runs one row: connect, get the manager, prepare the server's reply, listen, send the
    // request, then compare what was seen during the signal with the expected outcome. The reply
    // has to be set and the watcher connected before the request goes out, or the answer could be
    // missed.
    void eachFamilyDeliversTheOutcome()
    {
        QFETCH(Family, family);
        QFETCH(Kind, kind);
        QFETCH(ReplyInDelivery::Outcome, outcome);
        QFETCH(QString, serverReason);

        EngineFixture fixture;
        // Set before connecting, so that the server already has the experience when the client
        // fetches from it.
        fixture.server.setExperience(QStringLiteral("ChargingSessions"), QStringLiteral("1.0"));
        QVERIFY(fixture.connectAndFetch());
        // Declared after the fixture and so destroyed before it: managers made under this owner go
        // while the engine still exists.
        QObject owner;
        QObject *manager = family.manager(fixture, &owner);
        QVERIFY(fixture.sync());

        switch (kind) {
        case Kind::Answer:
            fixture.server.setReply(family.method, TestServerReply::success({{family.errorKey, family.noError}}));
            break;
        case Kind::RefusalWithKey:
            // For the server this is a successful reply; the refusal shows in the error value
            // alone.
            fixture.server.setReply(family.method, TestServerReply::success({{family.errorKey, family.anError}}));
            break;
        case Kind::RefusalWithoutKey:
            // Here the reply carries no error key, so the reason can be had from the recorded
            // outcome and not from the namespace's error.
            fixture.server.setReply(family.method, TestServerReply::error(QStringLiteral("Permission denied")));
            break;
        case Kind::Lost:
            // The server stays silent, which keeps the request open until the connection is closed
            // further down.
            fixture.server.setReply(family.method, TestServerReply::none());
            break;
        case Kind::Unreadable:
            // Needs a handler because the id is known once the request is there. For id 7 the line
            // reads {"id": 7, "params": {}}: it can be matched to its request, but says neither
            // that it succeeded nor that it failed.
            fixture.server.setHandler(family.method, [](const TestServerRequest &request) {
                return TestServerReply::raw("{\"id\": " + QByteArray::number(request.commandId())
                                            + ", \"params\": {}}\n");
            });
            break;
        }

        ReplyWatcher watcher;
        const QMetaMethod replySignal = signalOf(manager, family.replySignal);
        QVERIFY(replySignal.isValid());
        // The signal is known at run time only, so this uses the connect() that takes
        // QMetaMethods. indexOfSlot() wants the full signature, hence the parentheses in the name.
        QVERIFY(connect(manager, replySignal, &watcher,
                        watcher.metaObject()->method(watcher.metaObject()->indexOfSlot("replied()"))));
        QSignalSpy replies(manager, replySignal);

        const int commandId = family.request(manager);
        // A negative id would mean that the request was not sent, and there would be no reply to
        // wait for.
        QVERIFY(commandId >= 0);
        if (kind == Kind::Lost) {
            // The request must have reached the server before the link is cut; otherwise the row
            // could test a request that never left.
            QVERIFY(fixture.server.waitForRequest(family.method));
            fixture.server.closeConnections();
        }
        // Runs the event loop until the signal arrives or the time is up.
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, TestBounds::pageSettles());
        // Relies on the reply signals of the table having the command id as first argument and the
        // error value as second.
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(watcher.seen.count(), 1);
        const ReplyOutcome &reply = watcher.seen.first();
        // Both sources are needed. With the error key in the reply, the link reports success and
        // the second argument holds the refusal; for a lost or unreadable reply the recorded
        // outcome has to decide.
        QCOMPARE(ReplyInDelivery::outcomeOf(reply, answered(replies.first().at(1))), outcome);
        // The text counts for refusals only; the other kinds are compared as empty, in line with
        // their rows.
        QCOMPARE(reply.kind() == ReplyOutcome::Kind::Refused ? reply.errorText() : QString(), serverReason);
        // Outside the reply there is none to tell of.
        QCOMPARE(ReplyInDelivery::current().kind(), ReplyOutcome::Kind::Succeeded);
    }
};

QTEST_MAIN(TestReplyOutcomes)
#include "tst_replyoutcomes.moc"
