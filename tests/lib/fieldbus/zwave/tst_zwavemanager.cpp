/*
 * Drives a ZWaveManager through a real Engine against a test server and checks what it fetches,
 * what it sends, what it takes over from notifications and how it reports failures. Setting an
 * engine asks for availability, serial ports and networks, and the networks then lead to one node
 * request each. Replies to operations come back as signals, while the lists themselves change
 * through notifications. Tests with a server connect it first and then hand its engine to the
 * manager. Since answers arrive asynchronously, they wait for a state before comparing, and sync
 * with the server before checking that something did not happen.
 */
#include "connection/session/jsonrpcclient.h"
#include "connection/session/liststate.h"
#include "engine/engine.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"

#include "connection/session/requestwindow.h"

#include "deferredanswers.h"
#include "enginefixture.h"
#include "listlengthrows.h"
#include "testzwave.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QUuid home = TestZWave::homeNetworkUuid();
// The uuid as it stands in request parameters, without braces. Constants of one source file are
// initialized in their order, so this has to come after home.
const QString homeText = home.toString(QUuid::WithoutBraces);
const QUuid second(QStringLiteral("{7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9e4}"));

// A server with the "ZWave" namespace, and an engine that can connect to it.
struct ZWaveServer
{
    TestServer &server() { return fixture.server; }
    Engine *engine() const { return fixture.engine; }

    // The Z-Wave requests the server received since the given one.
    QStringList zwaveMethods(int from = 0) const
    {
        // Requests outside the "ZWave." namespace are left out, so other traffic of the engine
        // does not disturb the comparisons. A count taken earlier serves as the starting index.
        QStringList methods;
        for (const TestServerRequest &request : fixture.server.requests().mid(from)) {
            if (request.method.startsWith(QLatin1String("ZWave.")))
                methods.append(request.method);
        }
        return methods;
    }

    // A second network, on the other port, with its controller and a device.
    void addSecondNetwork()
    {
        // Changes what the server will answer and announces nothing, so call it before the manager
        // fetches. The new network has the nodes 1 and 3.
        zwave.networks.append(TestZWave::networkMap(second, QStringLiteral("/dev/ttyUSB0"), 0x0100ABCDu));
        zwave.nodes.insert(second, {TestZWave::nodeMap(second, 1, QStringLiteral("Controller"),
                                                       QStringLiteral("StaticController"),
                                                       QStringLiteral("CentralController"),
                                                       QStringLiteral("CentralController")),
                                    TestZWave::nodeMap(second, 3, QStringLiteral("Siren"),
                                                       QStringLiteral("RoutingSlave"), QStringLiteral("AlwaysOnSlabe"),
                                                       QStringLiteral("Siren"))});
    }

    // Has to be declared before zwave, whose initializer takes the address of its server. It is
    // also destroyed after zwave for the same reason.
    EngineFixture fixture;
    TestZWave zwave{&fixture.server};
};

ZWaveNetwork *homeNetwork(const ZWaveManager &manager)
{
    // Callers that use the result directly rely on the network being listed; fetched() is the one
    // that checks for null.
    return manager.networks()->getNetwork(home);
}

// Waits until the whole fetch, the home network's devices included, is in.
bool fetched(const ZWaveManager &manager)
{
    // The end of fetchingData is not enough, because it comes with the network list while the
    // nodes are still on their way. The four are the nodes 1, 5, 7 and 12 of the home network. A
    // test that gives that network other nodes has to wait in its own way. Gives false after ten
    // seconds.
    return QTest::qWaitFor([&manager]() {
        const ZWaveNetwork *network = homeNetwork(manager);
        return !manager.fetchingData() && network && network->nodes()->count() == 4;
    }, 10000);
}

// A manager on a connected server whose fetch is complete.
bool start(ZWaveServer &zwave, ZWaveManager &manager)
{
    // The link has to be up before the engine is set, because setting it is what starts the fetch
    // and the manager does not fetch again by itself after a reconnect.
    if (!zwave.fixture.connect())
        return false;
    manager.setEngine(zwave.engine());
    return fetched(manager);
}

QJsonDocument json(const QVariantMap &map)
{
    // Brings both sides of a comparison into JSON. Parameters that went over the wire may hold
    // other number types than those written in a test row, and a direct comparison of the variants
    // could fail over that alone.
    return QJsonDocument::fromVariant(map);
}

QList<int> nodeIds(const ZWaveNetwork *network)
{
    // Keeps the order of the list, so comparisons with it check the order as well.
    QList<int> ids;
    for (const ZWaveNode *node : network->nodes()->items())
        ids.append(node->nodeId());
    return ids;
}

// A request of the manager; the command id it returned, or 0 for one that
// returns none.
using Request = std::function<int(ZWaveManager *manager)>;
// What a notification left in the manager, checked with QCOMPARE and
// QVERIFY so that a failure names what differs.
using Check = std::function<void(ZWaveManager *manager)>;

} // namespace

// These three types are used as test columns, which requires them to be known as meta types. The
// macro has to be used outside the anonymous namespace that holds the aliases.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(TestServerReply)
Q_DECLARE_METATYPE(Check)

class TestZWaveManager : public QObject
{
    Q_OBJECT

private slots:
    // The lists exist from construction on, as empty children of the manager, so they can be bound
    // to or watched before there is an engine.
    void aNewManagerKnowsNothing()
    {
        ZWaveManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.fetchingData());
        QVERIFY(!manager.zwaveAvailable());
        QCOMPARE(manager.serialPorts()->parent(), &manager);
        QCOMPARE(manager.networks()->parent(), &manager);
        QCOMPARE(manager.serialPorts()->count(), 0);
        QCOMPARE(manager.networks()->count(), 0);
    }

    // Stops the fetch halfway by holding the node requests, so that the state between the network
    // list and the node lists can be looked at, and then lets the answers in.
    void givenAnEngineItFetchesAvailabilityPortsNetworksThenTheDevicesOfEach()
    {
        ZWaveServer zwave;
        zwave.addSecondNetwork();
        // Without this the nodes could arrive before the checks on the empty networks run.
        zwave.zwave.holdNodeRequests();
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        QAbstractItemModelTester portsTester(manager.serialPorts(),
                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester tester(manager.networks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy engineChanged(&manager, &ZWaveManager::engineChanged);
        // The lambdas below store the value of the flag at each signal. Comparing the sequence
        // shows the order of the changes, which a mere count of signals would not.
        QList<bool> fetching;
        QList<bool> available;
        connect(&manager, &ZWaveManager::fetchingDataChanged, this,
                [&]() { fetching.append(manager.fetchingData()); });
        connect(&manager, &ZWaveManager::zwaveAvailableChanged, this,
                [&]() { available.append(manager.zwaveAvailable()); });
        // Connecting already sent requests of its own; what follows is counted from here.
        const int before = zwave.server().requests().count();

        manager.setEngine(zwave.engine());
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(manager.engine(), zwave.engine());
        // The start of the fetch is announced inside setEngine, before any answer can have come.
        QCOMPARE(fetching, QList<bool>({true}));
        // The flag was false before, and the announcement still comes.
        QCOMPARE(available, QList<bool>({false}));

        // The networks end the fetch while their devices are still asked for.
        QVERIFY(QTest::qWaitFor([&]() { return zwave.zwave.heldNodeRequestCount() == 2; }, 10000));
        QTRY_COMPARE(fetching, QList<bool>({true, false}));
        QCOMPARE(available, QList<bool>({false, true}));
        QCOMPARE(manager.networks()->count(), 2);
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 0);

        // Sorts the requests since setEngine: those for nodes give up their network uuid, and the
        // remaining Z-Wave requests have to go out without parameters.
        QList<QUuid> nodesOf;
        for (const TestServerRequest &request : zwave.server().requests().mid(before)) {
            if (request.method == QLatin1String("ZWave.GetNodes"))
                nodesOf.append(request.params.value(QStringLiteral("networkUuid")).toUuid());
            else if (request.method.startsWith(QLatin1String("ZWave.")))
                QVERIFY2(request.params.isEmpty(), qPrintable(request.method));
        }
        // Fixes the order of the whole fetch. The two node requests follow the order of the
        // network list, home first.
        QCOMPARE(zwave.zwaveMethods(before), QStringList({"ZWave.IsZWaveAvailable", "ZWave.GetSerialPorts",
                                                          "ZWave.GetNetworks", "ZWave.GetNodes", "ZWave.GetNodes"}));
        QCOMPARE(nodesOf, QList<QUuid>({home, second}));
        QVERIFY(zwave.fixture.notificationNamespaces().contains(QStringLiteral("ZWave")));

        // Answered last first, each list still lands in its own network.
        zwave.zwave.answerNodeRequestsInReverse();
        QVERIFY(fetched(manager));
        // A manager that paired answers with networks by arrival would have put nodes 1 and 3
        // here.
        QCOMPARE(nodeIds(homeNetwork(manager)), QList<int>({1, 5, 7, 12}));
        // fetched() waits for the home network alone, so this list may need a moment more.
        QTRY_COMPARE(nodeIds(manager.networks()->getNetwork(second)), QList<int>({1, 3}));
        // Still the two changes from above: the arrival of nodes does not move fetchingData.
        QCOMPARE(fetching.count(), 2);

        QCOMPARE(manager.serialPorts()->count(), 2);
        const SerialPort *stick = manager.serialPorts()->get(0);
        QCOMPARE(stick->systemLocation(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(stick->description(), QStringLiteral("Z-Wave USB stick"));
        // Items belong to their list, as this and the parent checks on the network and the sensor
        // below show. A pointer to one must not be kept beyond its removal.
        QCOMPARE(stick->parent(), manager.serialPorts());

        const ZWaveNetwork *network = homeNetwork(manager);
        QCOMPARE(manager.networks()->get(0), network);
        QCOMPARE(network->parent(), manager.networks());
        QCOMPARE(network->serialPort(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(network->homeId(), 0xE3A1C7F2u);
        QCOMPARE(network->networkState(), ZWaveNetwork::ZWaveNetworkStateOnline);
        QVERIFY(network->isPrimaryController());
        QVERIFY(!network->isBridgeController());
        const ZWaveNode *sensor = network->nodes()->getNode(TestZWave::SensorId);
        QCOMPARE(sensor->parent(), network->nodes());
        QVERIFY(sensor->sleeping());
        QCOMPARE(sensor->roleString(), QStringLiteral("ReportingSleepingSlave"));
        QVERIFY(network->nodes()->getNode(TestZWave::FailedId)->failed());
        QCOMPARE(network->nodes()->getNode(TestZWave::SwitchId)->deviceTypeString(),
                 QStringLiteral("OnOffPowerSwitch"));
    }

    // Both flags signal twice for one fetch, at the start and at the answer, even when the value
    // stays the same. Here availability is false before, during and after, and the count is still
    // 2.
    void everyFetchAnnouncesBothFlagsAlsoWhenNothingChanged()
    {
        ZWaveServer zwave;
        // Set before connecting, so that the first answer already says no.
        zwave.zwave.available = false;
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        QSignalSpy available(&manager, &ZWaveManager::zwaveAvailableChanged);
        QSignalSpy fetching(&manager, &ZWaveManager::fetchingDataChanged);
        manager.setEngine(zwave.engine());
        QTRY_VERIFY(!manager.fetchingData());
        QTRY_COMPARE(available.count(), 2);
        QVERIFY(!manager.zwaveAvailable());
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(manager.networks()->count(), 0);
        QCOMPARE(manager.serialPorts()->count(), 0);
        // A request sent in error would have reached the server by the end of this round trip, so
        // the zero below means that none was sent.
        QVERIFY(zwave.fixture.sync());
        QCOMPARE(zwave.server().requestCount(QStringLiteral("ZWave.GetNodes")), 0);
    }

    // Each row names a call, the method and parameters it has to produce, the reply the server
    // gives and the signal arguments expected from it.
    void requestsGoOutInTheirWireFormAndTheirRepliesComeBack_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<QByteArray>("replySignal");
        // The number of the ZWaveError. The rows fix 0 for no error, 1 for in use, 2 for an
        // unknown network, 3 for an unknown node, 4 for a timeout and 5 for the backend. A reply
        // that is itself an error, has no zwaveError or names an unknown one gives -1.
        QTest::addColumn<int>("error");
        // Looked at for addNetworkReply alone, the one reply signal here with a third argument.
        QTest::addColumn<QUuid>("networkUuid");

        const QVariantMap homeParams = {{"networkUuid", homeText}};
        const QUuid added = QUuid::createUuid();
        // Builds a reply that succeeds as a message and carries the outcome of the operation in
        // its zwaveError entry. These are two levels: a request can be answered properly and still
        // have failed.
        const auto answer = [](const QString &error, const QVariantMap &more = {}) {
            QVariantMap params = more;
            params.insert("zwaveError", error);
            return TestServerReply::success(params);
        };

        QTest::newRow("add a network")
                << Request([](ZWaveManager *m) { return m->addNetwork("/dev/ttyUSB0"); }) << "ZWave.AddNetwork"
                << QVariantMap{{"serialPort", "/dev/ttyUSB0"}}
                << answer("ZWaveErrorNoError", {{"networkUuid", added.toString()}})
                << QByteArray("addNetworkReply") << 0 << added;
        QTest::newRow("add a network on a port in use")
                << Request([](ZWaveManager *m) { return m->addNetwork("/dev/ttyACM0"); }) << "ZWave.AddNetwork"
                << QVariantMap{{"serialPort", "/dev/ttyACM0"}} << answer("ZWaveErrorInUse")
                << QByteArray("addNetworkReply") << 1 << QUuid();
        // The reply holds a good zwaveError and a uuid, but its status is an error. The status
        // wins: the signal gives -1 and a null uuid.
        QTest::newRow("an error reply with an uuid carries none")
                << Request([](ZWaveManager *m) { return m->addNetwork("/dev/ttyUSB0"); }) << "ZWave.AddNetwork"
                << QVariantMap{{"serialPort", "/dev/ttyUSB0"}}
                << TestServerReply::error("Internal error", {{"zwaveError", "ZWaveErrorNoError"},
                                                             {"networkUuid", added.toString()}})
                << QByteArray("addNetworkReply") << -1 << QUuid();
        QTest::newRow("remove a network")
                << Request([](ZWaveManager *m) { return m->removeNetwork(home); }) << "ZWave.RemoveNetwork"
                << homeParams << answer("ZWaveErrorBackendError") << QByteArray("removeNetworkReply") << 5 << QUuid();
        // A missing zwaveError must not pass for success, which would be 0.
        QTest::newRow("remove a network, answered without an error")
                << Request([](ZWaveManager *m) { return m->removeNetwork(home); }) << "ZWave.RemoveNetwork"
                << homeParams << TestServerReply::success() << QByteArray("removeNetworkReply") << -1 << QUuid();
        QTest::newRow("factory reset")
                << Request([](ZWaveManager *m) { return m->factoryResetNetwork(home); })
                << "ZWave.FactoryResetNetwork" << homeParams << answer("ZWaveErrorNetworkUuidNotFound")
                << QByteArray("factoryResetNetworkReply") << 2 << QUuid();
        // A key that the enum does not have becomes -1 as well, so a server with newer errors is
        // still reported as failing.
        QTest::newRow("factory reset, answered with an unknown error")
                << Request([](ZWaveManager *m) { return m->factoryResetNetwork(home); })
                << "ZWave.FactoryResetNetwork" << homeParams << answer("ZWaveErrorCoffeeSpilled")
                << QByteArray("factoryResetNetworkReply") << -1 << QUuid();
        QTest::newRow("include a device") << Request([](ZWaveManager *m) { return m->addNode(home); })
                                          << "ZWave.AddNode" << homeParams << answer("ZWaveErrorNoError")
                                          << QByteArray("addNodeReply") << 0 << QUuid();
        QTest::newRow("exclude a device") << Request([](ZWaveManager *m) { return m->removeNode(home); })
                                          << "ZWave.RemoveNode" << homeParams << answer("ZWaveErrorTimeout")
                                          << QByteArray("removeNodeReply") << 4 << QUuid();
        QTest::newRow("cancel an inclusion")
                << Request([](ZWaveManager *m) { return m->cancelPendingOperation(home); })
                << "ZWave.CancelPendingOperation" << homeParams << answer("ZWaveErrorInUse")
                << QByteArray("cancelPendingOperationReply") << 1 << QUuid();
        QTest::newRow("remove a failed device")
                << Request([](ZWaveManager *m) { return m->removeFailedNode(home, TestZWave::FailedId); })
                << "ZWave.RemoveFailedNode" << QVariantMap{{"networkUuid", homeText}, {"nodeId", TestZWave::FailedId}}
                << answer("ZWaveErrorNodeIdNotFound") << QByteArray("removeFailedNodeReply") << 3 << QUuid();
    }

    void requestsGoOutInTheirWireFormAndTheirRepliesComeBack()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(TestServerReply, reply);
        QFETCH(QByteArray, replySignal);
        QFETCH(int, error);
        QFETCH(QUuid, networkUuid);

        ZWaveServer zwave;
        ZWaveManager manager;
        QVERIFY(start(zwave, manager));
        // Set after the start, when the fetch is complete, so only the operation itself meets this
        // reply.
        zwave.server().setReply(method, reply);
        const QMetaObject *meta = manager.metaObject();
        // The spy needs the full signature because the signal is chosen by name from the row. Only
        // the reply to adding a network has the uuid as a third argument.
        const QByteArray signature = replySignal
                + (method == QLatin1String("ZWave.AddNetwork") ? "(int,ZWaveManager::ZWaveError,QUuid)"
                                                                : "(int,ZWaveManager::ZWaveError)");
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature));
        // A misspelt signal name or a changed argument list stops the row here, before a spy is
        // built on an invalid method.
        QVERIFY(index >= 0);
        QSignalSpy replied(&manager, meta->method(index));
        const int networks = manager.networks()->count();

        const int commandId = request(&manager);
        QVERIFY(zwave.server().waitForRequest(method));
        const TestServerRequest sent = zwave.server().lastRequest(method);
        QCOMPARE(json(sent.params), json(params));
        // A call that returns an id must return the very id that went out, since callers use it to
        // find their reply. The 0 stands for a call that returns none.
        if (commandId != 0)
            QCOMPARE(commandId, sent.commandId());
        QTRY_COMPARE(replied.count(), 1);
        // The signal carries the id of the request it answers, whether the outcome is good or bad.
        QCOMPARE(replied.first().at(0).toInt(), sent.commandId());
        QCOMPARE(replied.first().at(1).toInt(), error);
        if (replied.first().count() > 2)
            QCOMPARE(replied.first().at(2).toUuid(), networkUuid);
        // The lists follow the notifications alone.
        QCOMPARE(manager.networks()->count(), networks);
    }

    // Calls the response handler by its name, as an arriving reply would, without engine or
    // server. The 42 is an arbitrary id that has to come out unchanged.
    void aSoftResetAnswerHasItsSignalThoughNothingAsksForOne()
    {
        ZWaveManager manager;
        QSignalSpy replied(&manager, &ZWaveManager::softResetControllerReply);
        const QVariantMap params = {{"zwaveError", "ZWaveErrorTimeout"}};
        QVERIFY(QMetaObject::invokeMethod(&manager, "softResetControllerResponse", Q_ARG(int, 42),
                                          Q_ARG(QVariantMap, params)));
        QCOMPARE(replied.count(), 1);
        QCOMPARE(replied.first().at(0).toInt(), 42);
        QCOMPARE(replied.first().at(1).value<ZWaveManager::ZWaveError>(), ZWaveManager::ZWaveErrorTimeout);
        // A negative index means that the meta object knows no such method, so there is nothing to
        // call from QML.
        QVERIFY(manager.metaObject()->indexOfMethod("softResetController(QUuid)") < 0);
    }

    // Each row holds a notification, the warning it must cause, empty for none, and a check of
    // what it left behind. The starting point is the home network with its four nodes.
    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<Check>("check");

        // Serves only to build the TestZWave below, from which the default maps are read. The
        // server that receives the notifications is made anew for each row.
        TestServer unstarted;
        const TestZWave fixture(&unstarted);
        // The rows outlive this function, so the checks capture this lambda and the uuid by value.
        // A reference would dangle by the time a check runs.
        const auto nodes = [](ZWaveManager *m) { return homeNetwork(*m)->nodes(); };
        const QUuid other = QUuid::createUuid();
        const QVariantMap otherNetwork = TestZWave::networkMap(other, "/dev/ttyUSB0", 0x0100ABCDu, "Starting");
        // A full copy of the default network with two entries changed, as the server sends whole
        // networks and not differences.
        QVariantMap changedHome = fixture.network(home);
        changedHome.insert("networkState", "ZWaveNetworkStateError");
        changedHome.insert("waitingForNodeAddition", true);
        const QVariantMap newNode = TestZWave::nodeMap(home, 20, "Bedroom dimmer", "RoutingSlave", "AlwaysOnSlabe",
                                                       "LightDimmerSwitch");
        QVariantMap changedPlug = fixture.node(home, TestZWave::SwitchId);
        changedPlug.insert("reachable", false);
        // Deliberately above the 255 that fit into eight bits.
        changedPlug.insert("linkQuality", 300);
        QVariantMap namelessPlug = changedPlug;
        namelessPlug.remove("name");
        QVariantMap withoutNetwork = newNode;
        withoutNetwork.remove("networkUuid");

        QTest::newRow("a network added")
                << "ZWave.NetworkAdded" << QVariantMap{{"network", otherNetwork}} << QString()
                << Check([other](ZWaveManager *m) {
                       QCOMPARE(m->networks()->count(), 2);
                       const ZWaveNetwork *added = m->networks()->get(1);
                       QCOMPARE(added->networkUuid(), other);
                       QCOMPARE(added->parent(), m->networks());
                       QCOMPARE(added->homeId(), 0x0100ABCDu);
                       QCOMPARE(added->networkState(), ZWaveNetwork::ZWaveNetworkStateStarting);
                       QCOMPARE(added->nodes()->count(), 0);
                   });
        // Adding a listed network updates the entry in place. The count stays at 1, the new state
        // is taken over and the four nodes survive; replacing the object would have lost them.
        QTest::newRow("a network added that is listed already")
                << "ZWave.NetworkAdded" << QVariantMap{{"network", changedHome}} << QString()
                << Check([](ZWaveManager *m) {
                       QCOMPARE(m->networks()->count(), 1);
                       QCOMPARE(homeNetwork(*m)->networkState(), ZWaveNetwork::ZWaveNetworkStateError);
                       QCOMPARE(homeNetwork(*m)->nodes()->count(), 4);
                   });
        QTest::newRow("a network removed") << "ZWave.NetworkRemoved" << QVariantMap{{"networkUuid", homeText}}
                                           << QString()
                                           << Check([](ZWaveManager *m) { QCOMPARE(m->networks()->count(), 0); });
        // Nothing to remove is no reason for a warning, unlike a change to an unlisted network
        // below.
        QTest::newRow("an unlisted network removed")
                << "ZWave.NetworkRemoved" << QVariantMap{{"networkUuid", other}} << QString()
                << Check([](ZWaveManager *m) { QCOMPARE(m->networks()->count(), 1); });
        QTest::newRow("a network changed")
                << "ZWave.NetworkChanged" << QVariantMap{{"network", changedHome}} << QString()
                << Check([](ZWaveManager *m) {
                       QVERIFY(homeNetwork(*m)->waitingForNodeAddition());
                       QCOMPARE(homeNetwork(*m)->networkState(), ZWaveNetwork::ZWaveNetworkStateError);
                   });
        // A change does not add the network: the count stays at 1 and a warning is written.
        QTest::newRow("an unlisted network changed")
                << "ZWave.NetworkChanged" << QVariantMap{{"network", otherNetwork}}
                << "Received a NetworkChanged notification for a network we don't know."
                << Check([](ZWaveManager *m) { QCOMPARE(m->networks()->count(), 1); });
        QTest::newRow("a device added")
                << "ZWave.NodeAdded" << QVariantMap{{"networkUuid", homeText}, {"node", newNode}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       QCOMPARE(nodes(m)->count(), 5);
                       const ZWaveNode *added = nodes(m)->get(4);
                       QCOMPARE(added->nodeId(), 20);
                       QCOMPARE(added->parent(), nodes(m));
                       QCOMPARE(added->name(), QStringLiteral("Bedroom dimmer"));
                   });
        // The same rule as for networks: a second announcement updates the listed node, here
        // making it unreachable, and the count stays at 4.
        QTest::newRow("a device added that is listed already")
                << "ZWave.NodeAdded" << QVariantMap{{"networkUuid", homeText}, {"node", changedPlug}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       QCOMPARE(nodes(m)->count(), 4);
                       QVERIFY(!nodes(m)->getNode(TestZWave::SwitchId)->reachable());
                   });
        // The uuid beside the node decides where it goes. The node itself then reports a null
        // uuid, since nothing fills in what its own map lacks.
        QTest::newRow("a device added without its network in the device")
                << "ZWave.NodeAdded" << QVariantMap{{"networkUuid", homeText}, {"node", withoutNetwork}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       QCOMPARE(nodes(m)->count(), 5);
                       const ZWaveNode *added = nodes(m)->getNode(20);
                       QVERIFY(added);
                       QCOMPARE(added->networkUuid(), QUuid());
                   });
        QTest::newRow("a device added to an unlisted network")
                << "ZWave.NodeAdded" << QVariantMap{{"networkUuid", other}, {"node", newNode}}
                << "Received a NodeAdded notification for a network we don't know."
                << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // The counterpart: a uuid inside the node map is not used to find the network, so the node
        // is dropped with a warning.
        QTest::newRow("a device added with its network only in the device")
                << "ZWave.NodeAdded" << QVariantMap{{"node", newNode}}
                << "Received a NodeAdded notification for a network we don't know."
                << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        QTest::newRow("a device removed")
                << "ZWave.NodeRemoved" << QVariantMap{{"networkUuid", homeText}, {"nodeId", TestZWave::SensorId}}
                << QString() << Check([](ZWaveManager *m) { QCOMPARE(nodeIds(homeNetwork(*m)), QList<int>({1, 7, 12})); });
        // Node ids are cut to eight bits. The failed node has id 7, so 256 + 7 = 263 becomes 7
        // again and exactly this node goes.
        QTest::newRow("a device removed by a wide id")
                << "ZWave.NodeRemoved" << QVariantMap{{"networkUuid", homeText}, {"nodeId", 256 + TestZWave::FailedId}}
                << QString() << Check([](ZWaveManager *m) { QCOMPARE(nodeIds(homeNetwork(*m)), QList<int>({1, 5, 12})); });
        QTest::newRow("an unlisted device removed")
                << "ZWave.NodeRemoved" << QVariantMap{{"networkUuid", homeText}, {"nodeId", 99}} << QString()
                << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        QTest::newRow("a device removed from an unlisted network")
                << "ZWave.NodeRemoved" << QVariantMap{{"networkUuid", other}, {"nodeId", TestZWave::SensorId}}
                << "Received a NodeRemoved notification for a network we don't know."
                << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // Link quality is cut to eight bits in the same way: 300 - 256 = 44.
        QTest::newRow("a device changed, its link quality too wide")
                << "ZWave.NodeChanged" << QVariantMap{{"networkUuid", homeText}, {"node", changedPlug}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       const ZWaveNode *plug = nodes(m)->getNode(TestZWave::SwitchId);
                       QVERIFY(!plug->reachable());
                       QCOMPARE(plug->linkQuality(), 44);
                       QCOMPARE(plug->name(), QStringLiteral("Kitchen plug"));
                   });
        // A changed node is taken as its full new state. An entry the map lacks is reset and does
        // not keep its old value, so the name becomes empty, while the product name, still in the
        // map, remains.
        QTest::newRow("a device changed without its name")
                << "ZWave.NodeChanged" << QVariantMap{{"networkUuid", homeText}, {"node", namelessPlug}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       const ZWaveNode *plug = nodes(m)->getNode(TestZWave::SwitchId);
                       QCOMPARE(plug->name(), QString());
                       QCOMPARE(plug->productName(), QStringLiteral("Wall Plug"));
                   });
        // Like an addition, a change needs the uuid beside the node. Without it the plug stays
        // reachable.
        QTest::newRow("a device changed with its network only in the device")
                << "ZWave.NodeChanged" << QVariantMap{{"node", changedPlug}}
                << "Received a NodeChanged notification for a network we don't know."
                << Check([nodes](ZWaveManager *m) { QVERIFY(nodes(m)->getNode(TestZWave::SwitchId)->reachable()); });
        // The network is known but the node is not; it is reported with its own warning and not
        // added.
        QTest::newRow("an unlisted device changed")
                << "ZWave.NodeChanged" << QVariantMap{{"networkUuid", homeText}, {"node", newNode}}
                << "Received a NodeChanged notification for a node we don't know"
                << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // A notification the manager has no handling for is passed over in silence, so a newer
        // server does no harm.
        QTest::newRow("another name of the namespace")
                << "ZWave.NodeSomethingNew" << QVariantMap{{"networkUuid", homeText}, {"node", newNode}} << QString()
                << Check([nodes](ZWaveManager *m) {
                       QCOMPARE(nodes(m)->count(), 4);
                       QCOMPARE(m->networks()->count(), 1);
                   });
        // Names are compared with their case, for the namespace here and for the part after the
        // dot in the next row. Both leave the sensor in its place.
        QTest::newRow("the namespace in other letters")
                << "zwave.NodeRemoved" << QVariantMap{{"networkUuid", homeText}, {"nodeId", TestZWave::SensorId}}
                << QString() << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        QTest::newRow("a name in other letters")
                << "ZWave.noderemoved" << QVariantMap{{"networkUuid", homeText}, {"nodeId", TestZWave::SensorId}}
                << QString() << Check([nodes](ZWaveManager *m) { QCOMPARE(nodes(m)->count(), 4); });
    }

    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QString, warning);
        QFETCH(Check, check);

        ZWaveServer zwave;
        ZWaveManager manager;
        QAbstractItemModelTester tester(manager.networks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(start(zwave, manager));
        // Attached after the start, because the home network and its node list do not exist
        // before.
        QAbstractItemModelTester nodesTester(homeNetwork(manager)->nodes(),
                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Expects the warning: the test also fails if it does not appear.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // Any other warning that begins this way fails the row, so the rows with an empty warning
        // prove that nothing was reported.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Received a ")));
        const int requests = zwave.server().requests().count();

        zwave.server().sendNotification(notification, params);
        // Comes back after the notification sent before it has been handled, so the check sees its
        // effect or its lack of one.
        QVERIFY(zwave.fixture.sync());
        check(&manager);
        // QCOMPARE and QVERIFY leave just the function they stand in, here the check's lambda. The
        // failure therefore has to be asked for, or the test would run on after it.
        if (QTest::currentTestFailed())
            return;
        // Notifications are taken as they are: nothing is asked of the server.
        QVERIFY(zwave.zwaveMethods(requests).isEmpty());
    }

    // Node answers are matched to networks through the id of their request. Two ways of missing
    // are tried: the network has gone in the meantime, and the id was never given out.
    void aNodeListOfAnUnknownRequestOrAGoneNetworkIsDropped()
    {
        ZWaveServer zwave;
        zwave.addSecondNetwork();
        zwave.zwave.holdNodeRequests();
        ZWaveManager manager;
        QVERIFY(zwave.fixture.connect());
        manager.setEngine(zwave.engine());
        QVERIFY(QTest::qWaitFor([&]() { return zwave.zwave.heldNodeRequestCount() == 2; }, 10000));
        // The removal below only means something once the manager lists the second network.
        QTRY_COMPARE(manager.networks()->count(), 2);

        // The second network goes before its devices come.
        zwave.server().sendNotification(QStringLiteral("ZWave.NetworkRemoved"), {{"networkUuid", second}});
        QVERIFY(zwave.fixture.sync());
        // Has to be set before the answers are let go. The answer for the removed network is the
        // one that warns.
        QTest::ignoreMessage(QtWarningMsg, "Received a getNodes response for a network we don't know!?");
        zwave.zwave.answerNodeRequestsInReverse();
        // The home network's answer still has to arrive in full after the stray one was dropped.
        QVERIFY(fetched(manager));
        QVERIFY(zwave.fixture.sync());
        QCOMPARE(manager.networks()->count(), 1);

        // A list under an id the manager never asked with.
        const QVariantList stray = {TestZWave::nodeMap(home, 40, "Stray", "Slave", "PortableSlave", "KeyFob")};
        QTest::ignoreMessage(QtWarningMsg, "Received a getNodes response for a network we don't know!?");
        const QVariantMap params = {{"nodes", stray}};
        // Calls the handler directly with an id made up here. The node map names the home network,
        // which must not help it in.
        QVERIFY(QMetaObject::invokeMethod(&manager, "getNodesResponse", Q_ARG(int, 4711), Q_ARG(QVariantMap, params)));
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 4);
        QVERIFY(!homeNetwork(manager)->nodes()->getNode(40));
    }

    // When a node request fails, its id is forgotten along with it, so a later answer under the
    // same id no longer finds a network.
    void aFailedNodeListLeavesTheTableOfNodeRequests()
    {
        ZWaveServer zwave;
        zwave.server().setReply(QStringLiteral("ZWave.GetNodes"), TestServerReply::error("Internal error"));
        ZWaveManager manager;
        QVERIFY(zwave.fixture.connect());
        // Announced before the engine is set, since the warning comes while the test waits.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not read the nodes of the Z-Wave network"));
        manager.setEngine(zwave.engine());
        QVERIFY(zwave.server().waitForRequest(QStringLiteral("ZWave.GetNodes")));
        QVERIFY(zwave.fixture.sync());
        // A failed node list does not hold up the fetch, which ended with the network list.
        QVERIFY(!manager.fetchingData());
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 0);

        // Its id is no longer the home network's.
        const int commandId = zwave.server().lastRequest(QStringLiteral("ZWave.GetNodes")).commandId();
        QTest::ignoreMessage(QtWarningMsg, "Received a getNodes response for a network we don't know!?");
        // The payload is the home network's proper node list, so if it is dropped, the reason can
        // only be the id.
        const QVariantMap params = {{"nodes", zwave.zwave.nodes.value(home)}};
        QVERIFY(QMetaObject::invokeMethod(&manager, "getNodesResponse", Q_ARG(int, commandId),
                                          Q_ARG(QVariantMap, params)));
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 0);
    }

    // One row for each of the three requests the manager makes for itself, with the key it is
    // reported under and the first sentence of the message.
    void aListThatFailedIsSaidUnderItsKeyAndAskedAgain_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("notLoaded");
        QTest::newRow("availability") << "ZWave.IsZWaveAvailable" << "available"
                                      << "Whether this server offers Z-Wave is not known.";
        QTest::newRow("serial ports") << "ZWave.GetSerialPorts" << "serialPorts"
                                      << "The server's serial ports could not be loaded.";
        QTest::newRow("networks") << "ZWave.GetNetworks" << "networks" << "The Z-Wave networks could not be loaded.";
    }

    // A list the server refused is said, under its key, until it is asked
    // for again and comes.
    void aListThatFailedIsSaidUnderItsKeyAndAskedAgain()
    {
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(QString, notLoaded);
        ZWaveServer zwave;
        // The refusal is for a single request. The repeated fetch further down succeeds without
        // anything being reset on the server.
        zwave.server().setReply(method, 1, TestServerReply::error(QStringLiteral("Not now")));
        ZWaveManager manager;
        QVERIFY(zwave.fixture.connect());
        manager.setEngine(zwave.engine());
        QTRY_VERIFY(manager.loadFailures().contains(key));
        // The message has two parts: what is missing, in the manager's words, then the reason the
        // server gave.
        QCOMPARE(manager.loadFailures().value(key).toString(), notLoaded + QStringLiteral(" The server refused it: Not now"));
        // The other two requests are not affected by the failure of one.
        QCOMPARE(manager.loadFailures().size(), 1);
        // A refusal is kept apart from a server that does not have Z-Wave at all.
        QVERIFY(!manager.notOffered());
        // Two flags, because the manager's own lists and the nodes of the networks are tracked
        // separately. Checking before both are done could catch a half-finished state.
        QTRY_VERIFY(!manager.loading() && !manager.nodesLoading());
        // Without an answer to the question, availability stays false. If another list failed, the
        // answer did come and is true.
        QCOMPARE(manager.zwaveAvailable(), key != QLatin1String("available"));

        manager.fetchAgain();
        // The old failure goes as soon as the new attempt begins, not when its answer arrives.
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(fetched(manager));
        QTRY_VERIFY(!manager.loading() && !manager.nodesLoading());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(manager.zwaveAvailable());
        QVERIFY(manager.serialPorts()->rowCount() > 0);
    }

    // An empty refusal stands for the usual answer. The last row's text is a refusal as well, but
    // it leads to NotOffered with no failure message, since asking again would not help.
    void theDevicesOfEachNetworkStandApart_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        QTest::newRow("listed") << QString() << int(ListState::In) << QString();
        QTest::newRow("refused") << "Not now" << int(ListState::Failed)
                                 << "The devices of this Z-Wave network could not be loaded. "
                                    "The server refused it: Not now";
        QTest::newRow("no such method") << "No such method" << int(ListState::NotOffered) << QString();
    }

    // How the devices of a network stand is said by the network itself, and
    // by the manager under its uuid, never among the manager's own lists: on
    // their way until their answer, then in, failed with the reason, or not
    // offered, which leaves Z-Wave offered. Devices that failed are asked
    // for again from their network, and come.
    void theDevicesOfEachNetworkStandApart()
    {
        QFETCH(QString, refusal);
        QFETCH(int, state);
        QFETCH(QString, failure);
        ZWaveServer zwave;
        zwave.addSecondNetwork();
        const QString getNodes = QStringLiteral("ZWave.GetNodes");
        // Fetched before the requests are held back, so that the same handler can answer them by
        // hand later and be put back for the second attempt.
        const TestServer::Handler usual = zwave.server().handler(getNodes);
        zwave.server().holdBack(getNodes);
        ZWaveManager manager;
        QSignalSpy changed(&manager, &ZWaveManager::nodesStateChanged);
        QVERIFY(zwave.fixture.connect());
        manager.setEngine(zwave.engine());
        // Both node requests are now at the server without an answer, which is what keeps the
        // state at OnItsWay for the checks below.
        QTRY_COMPARE(zwave.server().heldRequests().count(), 2);
        for (const QUuid &uuid : {home, second}) {
            QCOMPARE(manager.nodesState(uuid), int(ListState::OnItsWay));
            QCOMPARE(manager.networks()->getNetwork(uuid)->nodesState(), int(ListState::OnItsWay));
        }

        // Answers the two held requests by hand, with the usual node list or with the refusal of
        // the row.
        for (const TestServerRequest &held : zwave.server().heldRequests())
            zwave.server().reply(held, refusal.isEmpty() ? usual(held) : TestServerReply::error(refusal));
        QTRY_VERIFY(!manager.nodesLoading());
        for (const QUuid &uuid : {home, second}) {
            const auto *nodes = manager.networks()->getNetwork(uuid);
            QCOMPARE(nodes->nodesState(), state);
            QCOMPARE(manager.nodesState(uuid), state);
            // A network has a single list of its own, so the map has exactly this one key.
            QCOMPARE(nodes->listStates(), QVariantMap({{QStringLiteral("nodes"), state}}));
            QCOMPARE(nodes->loadFailures().value(QStringLiteral("nodes")).toString(), failure);
            QCOMPARE(manager.nodesFailure(uuid), failure);
            // The signal names the network it is about. Both uuids have to turn up, though each
            // may be signaled more than once.
            QVERIFY(changed.contains(QVariantList{QVariant::fromValue(uuid)}));
        }
        QCOMPARE(homeNetwork(manager)->nodes()->count(), state == ListState::In ? 4 : 0);
        // Z-Wave stands as it did.
        QVERIFY(manager.loadFailures().isEmpty());
        // Even "No such method" for the nodes leaves Z-Wave itself offered, because that refusal
        // concerns the one request.
        QVERIFY(!manager.notOffered());
        QVERIFY(manager.zwaveAvailable());
        QCOMPARE(manager.listStates().value(QStringLiteral("networks")).toInt(), int(ListState::In));
        QCOMPARE(manager.networks()->count(), 2);
        // Asking again is tried for the failed row alone; for the others the test is complete
        // here.
        if (state != ListState::Failed)
            return;

        // Ends the holding back, so the repeated request is answered at once.
        zwave.server().setHandler(getNodes, usual);
        ZWaveNetwork *homeNodes = homeNetwork(manager);
        homeNodes->fetchAgain();
        // The state changes within the call, before any answer, and the old failure is gone with
        // it.
        QCOMPARE(homeNodes->nodesState(), int(ListState::OnItsWay));
        QVERIFY(homeNodes->loadFailures().isEmpty());
        QVERIFY(fetched(manager));
        QTRY_COMPARE(homeNodes->nodesState(), int(ListState::In));
        // The other network's devices were not asked for again.
        QCOMPARE(manager.nodesState(second), int(ListState::Failed));
        // Two requests from the first fetch and one repeated for the home network.
        QCOMPARE(zwave.server().requestCount(getNodes), 3);
    }

    // A network the server announces as new has no devices but those it
    // announces after it: they are in at once. Another engine leaves every
    // network's devices to be asked for anew.
    void theDevicesOfANetworkNewOnTheServerAreInAtOnce()
    {
        ZWaveServer zwave;
        ZWaveManager manager;
        QVERIFY(start(zwave, manager));
        QSignalSpy changed(&manager, &ZWaveManager::nodesStateChanged);
        // The requests made so far are the measure for the check that none is added.
        const int asked = zwave.server().requestCount(QStringLiteral("ZWave.GetNodes"));
        // The network does not enter the list through this call but through the server's
        // notification, which is why the count is waited for.
        manager.addNetwork(QStringLiteral("/dev/ttyUSB0"));
        QTRY_COMPARE(manager.networks()->count(), 2);
        const ZWaveNetwork *added = manager.networks()->get(1);
        QCOMPARE(added->nodesState(), int(ListState::In));
        QCOMPARE(manager.nodesState(added->networkUuid()), int(ListState::In));
        QVERIFY(changed.contains(QVariantList{QVariant::fromValue(added->networkUuid())}));
        // The node arrives after its network, by notification, since no request for it is sent.
        QTRY_COMPARE(added->nodes()->count(), 1);
        QVERIFY(zwave.fixture.sync());
        QCOMPARE(zwave.server().requestCount(QStringLiteral("ZWave.GetNodes")), asked);

        changed.clear();
        manager.setEngine(nullptr);
        // One signal with a null uuid stands for all networks at once, so a listener has to treat
        // the null uuid as "any of them".
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toUuid(), QUuid());
        // The networks stay listed without an engine, but their nodes count as not asked for, even
        // those that were in.
        for (const ZWaveNetwork *network : manager.networks()->items())
            QCOMPARE(network->nodesState(), int(ListState::Unasked));
    }

    // A missing namespace is a settled answer: loading ends, notOffered is set and no failure is
    // recorded, so there is nothing to try again.
    void aServerWithoutZWaveIsSaidNotToOfferIt()
    {
        ZWaveServer zwave;
        // Has to be set before connecting, as the client learns on connecting what the server
        // offers.
        zwave.server().setNamespaceOffered(QStringLiteral("ZWave"), false);
        ZWaveManager manager;
        QVERIFY(zwave.fixture.connect());
        manager.setEngine(zwave.engine());
        QTRY_VERIFY(!manager.loading());
        QVERIFY(manager.notOffered());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(!manager.zwaveAvailable());
    }

    // Two calls of setEngine that lead to no fetch: one with the engine already set, one with
    // none.
    void anEngineThatStartsNoFetchKeepsTheListsAndFlags_data()
    {
        QTest::addColumn<bool>("none");
        QTest::newRow("the same engine again") << false;
        QTest::newRow("no engine") << true;
    }

    void anEngineThatStartsNoFetchKeepsTheListsAndFlags()
    {
        QFETCH(bool, none);
        ZWaveServer zwave;
        ZWaveManager manager;
        QVERIFY(start(zwave, manager));
        // The spies are created after the start, so they count what this one call of setEngine
        // causes.
        QSignalSpy engineChanged(&manager, &ZWaveManager::engineChanged);
        QSignalSpy fetching(&manager, &ZWaveManager::fetchingDataChanged);
        QSignalSpy available(&manager, &ZWaveManager::zwaveAvailableChanged);
        const int requests = zwave.server().requests().count();

        manager.setEngine(none ? nullptr : zwave.engine());
        // The same engine again is no change and signals nothing.
        QCOMPARE(engineChanged.count(), none ? 1 : 0);
        QCOMPARE(manager.engine(), none ? nullptr : zwave.engine());
        QCOMPARE(fetching.count(), 0);
        QCOMPARE(available.count(), 0);
        // What was fetched stays readable after the engine has gone: one network, two ports and
        // four nodes. Taking the engine away does not clear the lists; a different engine does.
        QVERIFY(manager.zwaveAvailable());
        QCOMPARE(manager.networks()->count(), 1);
        QCOMPARE(manager.serialPorts()->count(), 2);
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 4);
        // Giving up the engine also gives up the subscription to the namespace. That message has
        // to travel to the server first, hence the waiting.
        QTRY_COMPARE(zwave.fixture.notificationNamespaces().contains(QStringLiteral("ZWave")), !none);
        QVERIFY(zwave.fixture.sync());
        QVERIFY(zwave.zwaveMethods(requests).isEmpty());

        // Without an engine the server's notifications no longer reach it.
        zwave.server().sendNotification(QStringLiteral("ZWave.NetworkRemoved"), {{"networkUuid", homeText}});
        QVERIFY(zwave.fixture.sync());
        // With the same engine the subscription still works, so the removal arrives and leaves 0
        // networks. Without an engine the list keeps its one.
        QCOMPARE(manager.networks()->count(), none ? 1 : 0);
    }

    // A request without an engine returns -1 at once. That is not a valid id to wait for, as no
    // reply signal will follow.
    void withoutAnEngineRequestsWarnAndSendNothing()
    {
        ZWaveManager manager;
        const QRegularExpression warning("^Cannot send \"ZWave\\.");
        const QList<Request> requests = {
            [](ZWaveManager *m) { return m->addNetwork("/dev/ttyACM0"); },
            [](ZWaveManager *m) { return m->removeNetwork(home); },
            [](ZWaveManager *m) { return m->factoryResetNetwork(home); },
            [](ZWaveManager *m) { return m->addNode(home); },
            [](ZWaveManager *m) { return m->removeNode(home); },
            [](ZWaveManager *m) { return m->removeFailedNode(home, TestZWave::FailedId); },
            [](ZWaveManager *m) { return m->cancelPendingOperation(home); },
        };
        for (const Request &request : requests) {
            // One expected message covers one warning, so it is set anew for each request.
            QTest::ignoreMessage(QtWarningMsg, warning);
            QCOMPARE(request(&manager), -1);
        }
    }

    // Leaves a node request and an operation open at the first server, changes to the second, and
    // only then lets the first one answer.
    void anotherEngineStartsOverAndLateRepliesOfTheFirstAreDropped()
    {
        ZWaveServer first;
        ZWaveServer next;
        // Both holds keep requests open across the change of engine, so that there are late
        // replies at all.
        first.zwave.holdNodeRequests();
        first.server().holdBack(QStringLiteral("ZWave.AddNode"));
        // The next server's network has the same uuid, its devices not.
        next.zwave.nodes[home] = {next.zwave.nodes.value(home).first()};
        // Both clients are connected in the same way before the manager sees them, so their
        // request ids run in parallel. Matching by id alone would take a late reply for one of the
        // new engine.
        QVERIFY(first.fixture.connect());
        QVERIFY(next.fixture.connect());

        ZWaveManager manager;
        QAbstractItemModelTester tester(manager.networks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy addNodeReply(&manager, &ZWaveManager::addNodeReply);
        manager.setEngine(first.engine());
        // The node request has to be at the first server before the engine changes, or there would
        // be no late answer to drop.
        QVERIFY(QTest::qWaitFor([&]() { return first.zwave.heldNodeRequestCount() == 1; }, 10000));
        QTRY_VERIFY(!manager.fetchingData());
        manager.addNode(home);
        QVERIFY(first.server().waitForRequest(QStringLiteral("ZWave.AddNode")));

        // A new engine clears at once and announces the fetch again.
        QSignalSpy fetching(&manager, &ZWaveManager::fetchingDataChanged);
        manager.setEngine(next.engine());
        // One signal, for the start of the new fetch. The first fetch had already ended with its
        // network list.
        QCOMPARE(fetching.count(), 1);
        QVERIFY(manager.fetchingData());
        // The uuid is the same on both servers, so keeping the old entries would mix the first
        // server's nodes with the second's.
        QCOMPARE(manager.networks()->count(), 0);
        QCOMPARE(manager.serialPorts()->count(), 0);
        QTRY_VERIFY(!manager.fetchingData());
        // Waits for the single node here, because fetched() expects four.
        QTRY_COMPARE(nodeIds(homeNetwork(manager)), QList<int>({1}));
        QTRY_VERIFY(!first.fixture.notificationNamespaces().contains(QStringLiteral("ZWave")));

        // Now the first server answers. The two clients numbered their
        // requests alike, yet nothing of it lands in the next server's lists.
        first.zwave.answerNodeRequestsInReverse();
        first.server().reply(first.server().heldRequests().first(),
                             TestServerReply::success({{"zwaveError", "ZWaveErrorNoError"}}));
        // Both sides are brought up to date, so the late replies have had their chance to do
        // damage before the lists are compared.
        QVERIFY(first.fixture.sync());
        QVERIFY(next.fixture.sync());
        QCOMPARE(nodeIds(homeNetwork(manager)), QList<int>({1}));
        // The reply to the operation is dropped with its engine: whoever waited for it at the old
        // server gets no signal.
        QCOMPARE(addNodeReply.count(), 0);
        QCOMPARE(manager.serialPorts()->count(), 2);

        // And the first server's notifications no longer reach it.
        first.server().sendNotification(QStringLiteral("ZWave.NetworkRemoved"), {{"networkUuid", homeText}});
        QVERIFY(first.fixture.sync());
        QCOMPARE(manager.networks()->count(), 1);
    }

    void aFailedNetworkListEndsTheFetch_data()
    {
        QTest::addColumn<bool>("dropLink");
        QTest::newRow("the link dropped") << true;
        QTest::newRow("an error reply") << false;
    }

    void aFailedNetworkListEndsTheFetch()
    {
        QFETCH(bool, dropLink);
        ZWaveServer zwave;
        // An unanswered request keeps the fetch open until the link is cut; an error reply ends it
        // directly. Both have to come to the same result.
        zwave.server().setReply(QStringLiteral("ZWave.GetNetworks"),
                                dropLink ? TestServerReply::none() : TestServerReply::error("Internal error"));
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        QList<bool> fetching;
        connect(&manager, &ZWaveManager::fetchingDataChanged, this,
                [&]() { fetching.append(manager.fetchingData()); });
        // Both ways of failing lead to the same warning.
        QTest::ignoreMessage(QtWarningMsg, "Could not read the Z-Wave networks of the server");
        manager.setEngine(zwave.engine());
        QVERIFY(zwave.server().waitForRequest(QStringLiteral("ZWave.GetNetworks")));
        if (dropLink)
            zwave.server().closeConnections();
        // The fetch ends exactly once. Without the false at the end, a page would show its busy
        // state for good.
        QTRY_COMPARE(fetching, QList<bool>({true, false}));
        QCOMPARE(manager.networks()->count(), 0);
        // No list of networks means no nodes to ask for.
        QCOMPARE(zwave.server().requestCount(QStringLiteral("ZWave.GetNodes")), 0);
    }

    // An operation whose answer can no longer come is still completed by its signal, so a caller
    // that waits for the id is not left hanging.
    void anOperationLostWithTheLinkStillReplies()
    {
        ZWaveServer zwave;
        ZWaveManager manager;
        QVERIFY(start(zwave, manager));
        zwave.server().setReply(QStringLiteral("ZWave.RemoveFailedNode"), TestServerReply::none());
        QSignalSpy replied(&manager, &ZWaveManager::removeFailedNodeReply);
        const int commandId = manager.removeFailedNode(home, TestZWave::FailedId);
        QVERIFY(zwave.server().waitForRequest(QStringLiteral("ZWave.RemoveFailedNode")));

        zwave.server().closeConnections();
        QTRY_COMPARE(replied.count(), 1);
        // The id is the one returned by the call, and the error is -1, as for a reply that failed.
        QCOMPARE(replied.first().at(0).toInt(), commandId);
        QCOMPARE(replied.first().at(1).toInt(), -1);
        // The manager does not fetch again when the link comes back.
        QCOMPARE(manager.networks()->count(), 1);
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 4);
    }

    void anEngineDestroyedUnderTheManagerIsForgotten()
    {
        ZWaveServer zwave;
        // Held by pointer so that the manager can be destroyed before the end of the test, while
        // the server is still there to see it unsubscribe.
        auto manager = std::make_unique<ZWaveManager>();
        QVERIFY(start(zwave, *manager));
        QSignalSpy engineChanged(manager.get(), &ZWaveManager::engineChanged);

        delete zwave.fixture.engine;
        // The fixture must not keep a pointer to the deleted engine; a new one is put in its place
        // further down.
        zwave.fixture.engine = nullptr;
        // The manager notices the destruction by itself: it signals the change and returns null
        // instead of a dangling pointer.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        // As with setting no engine, what was fetched remains.
        QCOMPARE(manager->networks()->count(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send"));
        QCOMPARE(manager->removeNode(home), -1);

        // A new engine works as before, and the manager leaves it cleanly.
        zwave.fixture.engine = new Engine();
        // Connects the new engine and fetches anew with the same manager. Setting it clears the
        // lists first, so the wait for four nodes is not met by the old ones.
        QVERIFY(start(zwave, *manager));
        QCOMPARE(manager->engine(), zwave.engine());
        manager.reset();
        // The manager is gone, so the subscription can only have been ended by its destruction.
        QTRY_VERIFY(!zwave.fixture.notificationNamespaces().contains(QStringLiteral("ZWave")));
    }

    // The engine goes while the network list is still unanswered. No answer or link failure will
    // follow, so the manager itself has to end the fetch.
    void anEngineDestroyedDuringTheFetchEndsIt()
    {
        ZWaveServer zwave;
        zwave.zwave.holdNodeRequests();
        // Leaves the request open, which keeps fetchingData true until the engine is deleted.
        zwave.server().setReply(QStringLiteral("ZWave.GetNetworks"), TestServerReply::none());
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        manager.setEngine(zwave.engine());
        QVERIFY(zwave.server().waitForRequest(QStringLiteral("ZWave.GetNetworks")));
        QVERIFY(manager.fetchingData());
        QSignalSpy fetching(&manager, &ZWaveManager::fetchingDataChanged);

        delete zwave.fixture.engine;
        zwave.fixture.engine = nullptr;
        // Checked without waiting: the flag has to fall within the deletion, and with a single
        // signal.
        QVERIFY(!manager.fetchingData());
        QCOMPARE(fetching.count(), 1);
    }

    // A server may list any number of networks, empty entries and the same
    // network twice among them: each network is listed once, and its devices
    // asked for once, a few networks at a time.
    void aNetworkListOfAnyLengthAsksForEachNetworksDevicesOnceAFewAtATime_data()
    {
        // The row sizes are derived from 2000 and from the largest number of networks the
        // manager's budget allows, so they follow that limit if it changes.
        addListLengthRows(2000, int(ZWaveManager::NetworkBudget.most));
    }

    void aNetworkListOfAnyLengthAsksForEachNetworksDevicesOnceAFewAtATime()
    {
        // How many different networks there are, as opposed to entries, the length of the list
        // with its repeats and empty entries.
        QFETCH(int, listed);
        QFETCH(int, entries);
        ZWaveServer zwave;
        const QList<QUuid> ids = DeferredAnswers::ids(listed);
        const QVariantList list =
                DeferredAnswers::hostileList(ids, entries, QStringLiteral("networkUuid"), [](const QUuid &id) {
                    return TestZWave::networkMap(id, QStringLiteral("/dev/ttyACM0"), 1);
                });
        zwave.server().setReply(QStringLiteral("ZWave.GetNetworks"),
                                TestServerReply::success({{QStringLiteral("networks"), list}}));
        // Answers each node request with a single controller node and keeps a record of what was
        // asked, which is evaluated below.
        DeferredAnswers nodes(&zwave.server(), QStringLiteral("ZWave.GetNodes"), [](const TestServerRequest &request) {
            const QUuid id = request.params.value(QStringLiteral("networkUuid")).toUuid();
            const QVariantList nodeMaps{TestZWave::nodeMap(id, 1, QStringLiteral("Controller"),
                                                           QStringLiteral("StaticController"),
                                                           QStringLiteral("CentralController"),
                                                           QStringLiteral("CentralController"))};
            return TestServerReply::success({{QStringLiteral("zwaveError"), QStringLiteral("ZWaveErrorNoError")},
                                             {QStringLiteral("nodes"), nodeMaps}});
        });
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        QAbstractItemModelTester tester(manager.networks(), QAbstractItemModelTester::FailureReportingMode::Fatal);

        manager.setEngine(zwave.engine());
        QTRY_VERIFY(!manager.fetchingData());
        // Long rows need many rounds of requests, so the limit is far above the usual one.
        QTRY_COMPARE_WITH_TIMEOUT(nodes.answered(), listed, 60000);
        QVERIFY(zwave.fixture.sync());

        // Gives an empty text if each id was asked for once and no more than the window's size
        // were open together; otherwise the text says what was wrong and becomes the failure
        // message.
        const QString asked = nodes.askedOnceEach(ids, QStringLiteral("networkUuid"), RequestWindow::DefaultSize);
        QVERIFY2(asked.isEmpty(), qPrintable(asked));
        QCOMPARE(manager.networks()->count(), listed);
        for (int i = 0; i < listed; ++i) {
            const ZWaveNetwork *network = manager.networks()->get(i);
            // The list keeps the order in which the server named the networks, with the repeats
            // and empty entries taken out.
            QCOMPARE(network->networkUuid(), ids.at(i));
            QCOMPARE(nodeIds(network), QList<int>{1});
        }
    }

    void aLinkLostWhileDevicesAreAskedForEndsTheRest()
    {
        ZWaveServer zwave;
        // Three times the window, so that a third of the requests is open and two thirds still
        // wait when the link goes.
        const QList<QUuid> ids = DeferredAnswers::ids(3 * RequestWindow::DefaultSize);
        QVariantList list;
        for (const QUuid &id : ids)
            list.append(TestZWave::networkMap(id, QStringLiteral("/dev/ttyACM0"), 1));
        zwave.server().setReply(QStringLiteral("ZWave.GetNetworks"),
                                TestServerReply::success({{QStringLiteral("networks"), list}}));
        zwave.server().holdBack(QStringLiteral("ZWave.GetNodes"));
        QVERIFY(zwave.fixture.connect());
        ZWaveManager manager;
        manager.setEngine(zwave.engine());
        // The server holds the answers, so the count stops at the size of the window: a further
        // request goes out only after one has ended.
        QTRY_COMPARE(zwave.server().heldRequests().count(), RequestWindow::DefaultSize);
        QCOMPARE(manager.networks()->count(), ids.count());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not read the nodes of the Z-Wave network"));
        zwave.server().closeConnections();
        // The loss has to be seen first. Waiting for the connection right away could succeed on
        // the old link, before it is known to be closed.
        QTRY_VERIFY(!zwave.engine()->jsonRpcClient()->connected());
        // Once the link is back nothing is asked for: the manager fetches
        // only with a new engine.
        QTRY_VERIFY_WITH_TIMEOUT(zwave.engine()->jsonRpcClient()->connected(), 10000);
        QVERIFY(zwave.fixture.sync());
        // The failure of the open requests did not pull the waiting ones after it, neither on the
        // dead link nor on the new one.
        QCOMPARE(zwave.server().requestCount(QStringLiteral("ZWave.GetNodes")), RequestWindow::DefaultSize);
        // The networks stay listed although their nodes did not come.
        QCOMPARE(manager.networks()->count(), ids.count());
    }

    void anotherEngineDropsTheNetworksStillToAskFor()
    {
        ZWaveServer first;
        // Again three times the window, so the first server's queue is still two thirds full when
        // the engine changes.
        const QList<QUuid> ids = DeferredAnswers::ids(3 * RequestWindow::DefaultSize);
        QVariantList list;
        for (const QUuid &id : ids)
            list.append(TestZWave::networkMap(id, QStringLiteral("/dev/ttyACM0"), 1));
        first.server().setReply(QStringLiteral("ZWave.GetNetworks"),
                                 TestServerReply::success({{QStringLiteral("networks"), list}}));
        first.server().holdBack(QStringLiteral("ZWave.GetNodes"));
        QVERIFY(first.fixture.connect());
        ZWaveManager manager;
        manager.setEngine(first.engine());
        QTRY_COMPARE(first.server().heldRequests().count(), RequestWindow::DefaultSize);

        ZWaveServer next;
        // Returns once the next server's network and its four nodes are in, so the replies that
        // follow come after a complete new fetch.
        QVERIFY(start(next, manager));
        // The first server's answers ask for no more of its networks.
        for (const TestServerRequest &held : first.server().heldRequests())
            first.server().reply(held, TestServerReply::success({{QStringLiteral("zwaveError"),
                                                                  QStringLiteral("ZWaveErrorNoError")}}));
        QVERIFY(first.fixture.sync());
        QVERIFY(next.fixture.sync());
        // Each late answer would free a place in the window. The count staying as it was shows
        // that the old queue is not carried on.
        QCOMPARE(first.server().requestCount(QStringLiteral("ZWave.GetNodes")), RequestWindow::DefaultSize);
        // One request for the one network of the next server: none of the first server's uuids
        // were sent here.
        QCOMPARE(next.server().requestCount(QStringLiteral("ZWave.GetNodes")), 1);
        QCOMPARE(manager.networks()->count(), 1);
    }
};

// Creates the application object that fits the Qt modules the test is linked with, and runs the
// slots. The moc output is included after it because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestZWaveManager)
#include "tst_zwavemanager.moc"
