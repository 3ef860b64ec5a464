/*
 * Drives ZigbeeManager through an engine against a test server and checks both ends: the requests
 * that reach the server, and the lists, states and signals in the manager. ZigbeeServer bundles
 * the server, its Zigbee data and the engine; start() connects it, hands the engine to a manager
 * and waits for the first fetch. The fetch begins in setEngine(), so replies meant for it are set
 * before that call and replies for later requests after it. Two of the tables carry functions as
 * test data, one making a request and one checking what a notification left. Many tests call
 * fixture.sync() before they claim that nothing more was sent or changed.
 */
#include "connection/session/jsonrpcclient.h"
#include "connection/session/liststate.h"
#include "engine/engine.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include "connection/session/requestwindow.h"

#include "deferredanswers.h"
#include "enginefixture.h"
#include "listlengthrows.h"
#include "testzigbee.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A server with the "Zigbee" namespace speaking a protocol version, and an
// engine connected to it.
struct ZigbeeServer
{
    // Runs once both members are built and before any test connects, so the version is in place
    // when the client asks for it. Tests pass an older one to see how a request changes its form.
    explicit ZigbeeServer(const QString &protocolVersion = QStringLiteral("8.4"))
    {
        fixture.server.setHelloValue(QStringLiteral("protocol version"), protocolVersion);
    }

    TestServer &server() { return fixture.server; }
    // Reads the fixture's pointer at each call, so it follows a test that deletes the engine and
    // puts a new one in its place.
    Engine *engine() const { return fixture.engine; }

    // True once the namespaces the client subscribes to are known to the server.
    QStringList notificationNamespaces() const
    {
        // Takes the list from the client's latest SetNotificationStatus request, so it gives what
        // the client last asked for. A test looks for "Zigbee" in it after subscribing, and waits
        // for it to be gone after the manager has left the engine.
        return fixture.server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                .params.value(QStringLiteral("namespaces"))
                .toStringList();
    }

    // The Zigbee requests the server received since the given one.
    QStringList zigbeeMethods(int from = 0) const
    {
        // The argument is an index into the server's whole request log. A test notes
        // requests().count() before the step it checks and passes that number here, so the first
        // fetch is skipped. The prefix also leaves out the JSONRPC requests that a change of
        // engine causes, so an empty result means no Zigbee request and not no traffic.
        QStringList methods;
        for (const TestServerRequest &request : fixture.server.requests().mid(from)) {
            if (request.method.startsWith(QLatin1String("Zigbee.")))
                methods.append(request.method);
        }
        return methods;
    }

    // Must stay declared before zigbee, whose initialiser takes the address of this fixture's
    // server. Members are built in order of declaration and destroyed in reverse.
    EngineFixture fixture;
    TestZigbee zigbee{&fixture.server};
};

// Waits until the whole first fetch, the nodes of both networks included, is in.
bool fetched(const ZigbeeManager &manager)
{
    // The end of fetchingData() does not mean that the nodes have arrived, as they come in replies
    // of their own. So the node counts of the fixture's two networks, 4 and 1, are awaited as
    // well. The networks are looked up again in each round, since they are not listed at first,
    // and are tested for null before their nodes are read. After ten seconds the result is false,
    // which the caller verifies.
    return QTest::qWaitFor([&manager]() {
        const ZigbeeNetwork *home = manager.networks()->getNetwork(TestZigbee::homeNetworkUuid());
        const ZigbeeNetwork *second = manager.networks()->getNetwork(TestZigbee::secondNetworkUuid());
        return !manager.fetchingData() && home && second && home->nodes()->count() == 4
                && second->nodes()->count() == 1;
    }, 10000);
}

// Lets parameters be compared by their wire form. A number or uuid read from a request can have
// another QVariant type than the one written in a table row, and as JSON both sides are plain
// numbers and strings.
QJsonDocument json(const QVariantMap &map)
{
    return QJsonDocument::fromVariant(map);
}

// Gives null when the network is not listed, which the check for a removed network relies on. The
// other callers use the pointer directly, so they need the fetch to be complete.
ZigbeeNetwork *homeNetwork(const ZigbeeManager &manager)
{
    return manager.networks()->getNetwork(TestZigbee::homeNetworkUuid());
}

// Keeps the order of the model, so comparing the result also checks that adapters stay in the
// order the server listed them and that a new one goes to the end.
QStringList serialPorts(const ZigbeeAdapters *adapters)
{
    QStringList result;
    for (const ZigbeeAdapter *adapter : adapters->items())
        result.append(adapter->serialPort());
    return result;
}

// A request made of the manager; the command id it returned, or 0 for one
// that returns none.
using Request = std::function<int(ZigbeeManager *manager)>;
// What a notification left in the manager, checked with QCOMPARE and
// QVERIFY so that a failure names what differs.
using Check = std::function<void(ZigbeeManager *manager)>;

// The uuid as text, for the parameters of notifications. Several tests declare a local QUuid of
// the same name that hides this one, so check which of the two a line uses before moving it.
const QString home = TestZigbee::homeNetworkUuid().toString(QUuid::WithoutBraces);

} // namespace

// QtTest keeps table values by meta type, so addColumn() and QFETCH need both function types
// declared. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Check)

class TestZigbeeManager : public QObject
{
    Q_OBJECT

private:
    // A manager on a connected server whose first fetch is complete.
    static bool start(ZigbeeServer &zigbee, ZigbeeManager &manager)
    {
        // Failures are returned and not verified here, because QVERIFY leaves its function without
        // a value and cannot be used where a bool is returned. Callers wrap the call in QVERIFY,
        // so that the test itself stops.
        if (!zigbee.fixture.connect())
            return false;
        // Sends the first requests. A reply the test wants for the first fetch has to be set
        // before start() is called.
        manager.setEngine(zigbee.engine());
        return fetched(manager);
    }

private slots:
    void aNewManagerKnowsNothing()
    {
        ZigbeeManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.fetchingData());
        QVERIFY(manager.availableBackends().isEmpty());
        // Both models exist from construction and are children of the manager, so a view can be
        // attached before there is an engine, and they are destroyed together with the manager.
        QCOMPARE(manager.adapters()->parent(), &manager);
        QCOMPARE(manager.networks()->parent(), &manager);
        QCOMPARE(manager.adapters()->count(), 0);
        QCOMPARE(manager.networks()->count(), 0);
    }

    void givenAnEngineItFetchesBackendsAdaptersNetworksThenTheNodesOfEach()
    {
        ZigbeeServer zigbee;
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        // The testers are attached while the models are still empty, so they see every row of the
        // fetch being inserted.
        QAbstractItemModelTester adaptersTester(manager.adapters(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester networksTester(manager.networks(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy engineChanged(&manager, &ZigbeeManager::engineChanged);
        QSignalSpy backendsChanged(&manager, &ZigbeeManager::availableBackendsChanged);
        QList<bool> fetching;
        connect(&manager, &ZigbeeManager::fetchingDataChanged, this, [&]() {
            fetching.append(manager.fetchingData());
            // Sent now, it reaches the server after everything sent before.
            if (!manager.fetchingData())
                zigbee.engine()->jsonRpcClient()->sendCommand(QStringLiteral("Test.FetchEnded"));
        });
        // Connecting has already sent requests of its own. Only what follows this index is looked
        // at below.
        const int before = zigbee.server().requests().count();

        manager.setEngine(zigbee.engine());
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(manager.engine(), zigbee.engine());
        // Announced from within setEngine(), before any reply can have been handled, so a view can
        // show the fetch from the start.
        QCOMPARE(fetching, QList<bool>({true}));
        QVERIFY(fetched(manager));
        QVERIFY(zigbee.server().waitForRequest(QStringLiteral("Test.FetchEnded")));
        QCOMPARE(fetching, QList<bool>({true, false}));

        QStringList methods;
        QList<QUuid> nodesOf;
        for (const TestServerRequest &request : zigbee.server().requests().mid(before)) {
            // The marker command is collected along with the Zigbee requests because its place
            // among them shows when the manager declared the fetch over.
            if (request.method.startsWith(QLatin1String("Zigbee.")) || request.method == QLatin1String("Test.FetchEnded"))
                methods.append(request.method);
            if (request.method == QLatin1String("Zigbee.GetNodes"))
                nodesOf.append(request.params.value(QStringLiteral("networkUuid")).toUuid());
            if (request.method == QLatin1String("Zigbee.GetAvailableBackends"))
                QVERIFY(request.params.isEmpty());
        }
        // The marker comes last, so fetchingData() turned false only after the nodes of both
        // networks had been asked for. Ending it earlier would put the marker ahead of a GetNodes
        // request.
        QCOMPARE(methods, QStringList({"Zigbee.GetAvailableBackends", "Zigbee.GetAdapters", "Zigbee.GetNetworks",
                                       "Zigbee.GetNodes", "Zigbee.GetNodes", "Test.FetchEnded"}));
        // The nodes are asked for in the order in which the server listed the networks.
        QCOMPARE(nodesOf, QList<QUuid>({TestZigbee::homeNetworkUuid(), TestZigbee::secondNetworkUuid()}));
        QVERIFY(zigbee.notificationNamespaces().contains(QStringLiteral("Zigbee")));

        QCOMPARE(manager.availableBackends(), QStringList({"deCONZ", "NXP"}));
        QCOMPARE(backendsChanged.count(), 1);
        QCOMPARE(serialPorts(manager.adapters()),
                 QStringList({"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB1"}));
        const ZigbeeAdapter *conBee = manager.adapters()->get(0);
        QCOMPARE(conBee->parent(), manager.adapters());
        QVERIFY(conBee->hardwareRecognized());
        QCOMPARE(conBee->backend(), QStringLiteral("deCONZ"));
        QCOMPARE(manager.networks()->count(), 2);
        const ZigbeeNetwork *network = homeNetwork(manager);
        QCOMPARE(manager.networks()->get(0), network);
        QCOMPARE(network->parent(), manager.networks());
        QCOMPARE(network->serialPort(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(network->networkState(), ZigbeeNetwork::ZigbeeNetworkStateOnline);
        QCOMPARE(network->channel(), 15u);
        QCOMPARE(network->channelMask(), uint(ZigbeeManager::ZigbeeChannelAll));
        const ZigbeeNode *bulb = network->nodes()->getNode(TestZigbee::bulbAddress());
        QCOMPARE(bulb->parent(), network->nodes());
        QCOMPARE(bulb->type(), ZigbeeNode::ZigbeeNodeTypeRouter);
        QCOMPARE(bulb->networkAddress(), ushort(0x5a3c));
        QCOMPARE(bulb->neighbors().count(), 2);
        QCOMPARE(network->nodes()->getNode(TestZigbee::switchAddress())->bindings().count(), 2);
        QCOMPARE(manager.networks()->get(1)->networkState(), ZigbeeNetwork::ZigbeeNetworkStateOffline);
    }

    void aNetworkListWithoutTheListStillEndsTheFetch()
    {
        ZigbeeServer zigbee;
        // A successful reply with no "zigbeeNetworks" key at all. It counts as a list without
        // networks: the fetch must end and not wait on.
        zigbee.server().setReply(QStringLiteral("Zigbee.GetNetworks"), TestServerReply::success({}));
        ZigbeeManager manager;
        QVERIFY(zigbee.fixture.connect());
        manager.setEngine(zigbee.engine());
        QTRY_VERIFY(!manager.fetchingData());
        QCOMPARE(manager.networks()->count(), 0);
        // Without this the count of zero could be read before a wrongly sent GetNodes had reached
        // the server.
        QVERIFY(zigbee.fixture.sync());
        QCOMPARE(zigbee.server().requestCount(QStringLiteral("Zigbee.GetNodes")), 0);
    }

    void requestsGoOutInTheirWireFormAndTheirRepliesComeBack_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QByteArray>("replySignal");
        QTest::addColumn<int>("error");

        const QUuid home = TestZigbee::homeNetworkUuid();
        const QString homeText = home.toString(QUuid::WithoutBraces);
        // A random uuid, put into the server's reply to AddNetwork and expected unchanged in the
        // third argument of the signal.
        const QUuid added = QUuid::createUuid();
        const QVariantMap noError = {{"zigbeeError", "ZigbeeErrorNoError"}};
        // The switch's On/Off cluster bound to the bulb, as both binding requests send it.
        const QVariantMap switchToBulb = {{"networkUuid", homeText}, {"sourceAddress", TestZigbee::switchAddress()},
                                          {"sourceEndpointId", 1}, {"clusterId", 6},
                                          {"destinationAddress", TestZigbee::bulbAddress()},
                                          {"destinationEndpointId", 1}};
        const Request addOnChannel11 = [](ZigbeeManager *m) {
            return m->addNetwork("/dev/ttyUSB0", 38400, "deCONZ", ZigbeeManager::ZigbeeChannel11);
        };
        const QVariantMap addParams = {{"serialPort", "/dev/ttyUSB0"}, {"baudRate", 38400}, {"backend", "deCONZ"}};
        QVariantMap addParamsWithMask = addParams;
        // The mask has one bit for each channel number: channel 11 is 1 << 11, which is 2048 or
        // 0x800.
        addParamsWithMask.insert("channelMask", 0x800);

        // The caller names a channel, yet at this protocol version the parameter has to be left
        // out of the request. The reply also carries a uuid, which must reach the signal.
        QTest::newRow("add at 5.7: no channel mask")
                << "5.7" << addOnChannel11 << "Zigbee.AddNetwork" << addParams
                << QVariantMap{{"zigbeeError", "ZigbeeErrorNoError"}, {"networkUuid", added.toString()}}
                << QByteArray("addNetworkReply") << 0;
        // The first version whose request carries the mask. This reply has no uuid, so the signal
        // is expected to carry a null one.
        QTest::newRow("add at 5.8: the mask") << "5.8" << addOnChannel11 << "Zigbee.AddNetwork" << addParamsWithMask
                                             << noError << QByteArray("addNetworkReply") << 0;
        QVariantMap addParamsWithEmptyMask = addParams;
        addParamsWithEmptyMask.insert("channelMask", 0);
        // The minor version has to be compared as a number: as text, "5.10" sorts before "5.8" and
        // the mask would be dropped. An empty mask is sent as 0 and not left out, so it is the
        // server that refuses it.
        QTest::newRow("add at 5.10: the mask, also when empty")
                << "5.10"
                << Request([](ZigbeeManager *m) {
                       return m->addNetwork("/dev/ttyUSB0", 38400, "deCONZ", ZigbeeManager::ZigbeeChannels());
                   })
                << "Zigbee.AddNetwork" << addParamsWithEmptyMask
                << QVariantMap{{"zigbeeError", "ZigbeeErrorInvalidChannel"}} << QByteArray("addNetworkReply")
                << int(ZigbeeManager::ZigbeeErrorInvalidChannel);
        QVariantMap lightLink = addParams;
        // The bits 11, 15, 20 and 25 together: 0x800 + 0x8000 + 0x100000 + 0x2000000 = 0x2108800.
        lightLink.insert("channelMask", 0x2108800);
        QTest::newRow("add on the light-link channels")
                << "8.4"
                << Request([](ZigbeeManager *m) {
                       return m->addNetwork("/dev/ttyUSB0", 38400, "deCONZ",
                                            ZigbeeManager::ZigbeeChannelPrimaryLightLink);
                   })
                << "Zigbee.AddNetwork" << lightLink << QVariantMap{{"zigbeeError", "ZigbeeErrorAdapterAlreadyInUse"}}
                << QByteArray("addNetworkReply") << int(ZigbeeManager::ZigbeeErrorAdapterAlreadyInUse);
        // A name that the manager's enum does not know arrives as -1, so that it cannot be taken
        // for success, which is 0.
        QTest::newRow("add answered with an unknown error")
                << "5.7" << addOnChannel11 << "Zigbee.AddNetwork" << addParams
                << QVariantMap{{"zigbeeError", "ZigbeeErrorCoffeeSpilled"}} << QByteArray("addNetworkReply") << -1;
        QTest::newRow("remove a network")
                << "8.4" << Request([home](ZigbeeManager *m) { return m->removeNetwork(home); })
                << "Zigbee.RemoveNetwork" << QVariantMap{{"networkUuid", homeText}}
                << QVariantMap{{"zigbeeError", "ZigbeeErrorNetworkUuidNotFound"}} << QByteArray("removeNetworkReply")
                << int(ZigbeeManager::ZigbeeErrorNetworkUuidNotFound);
        // Called by name with a single argument, the way QML would, to check that the default
        // duration is also available through the meta object. It returns 0 because there is no
        // command id to compare.
        QTest::newRow("open for joining, by default for 120 s")
                << "8.4"
                << Request([home](ZigbeeManager *m) {
                       QMetaObject::invokeMethod(m, "setPermitJoin", Q_ARG(QUuid, home));
                       return 0;
                   })
                << "Zigbee.SetPermitJoin" << QVariantMap{{"networkUuid", homeText}, {"duration", 120}} << noError
                << QByteArray() << 0;
        QTest::newRow("close for joining")
                << "8.4" << Request([home](ZigbeeManager *m) { m->setPermitJoin(home, 0); return 0; })
                << "Zigbee.SetPermitJoin" << QVariantMap{{"networkUuid", homeText}, {"duration", 0}} << noError
                << QByteArray() << 0;
        QTest::newRow("factory reset")
                << "8.4" << Request([home](ZigbeeManager *m) { return m->factoryResetNetwork(home); })
                << "Zigbee.FactoryResetNetwork" << QVariantMap{{"networkUuid", homeText}}
                << QVariantMap{{"zigbeeError", "ZigbeeErrorNetworkOffline"}} << QByteArray("factoryResetNetworkReply")
                << int(ZigbeeManager::ZigbeeErrorNetworkOffline);
        QTest::newRow("get the nodes")
                << "8.4" << Request([home](ZigbeeManager *m) { m->getNodes(home); return 0; })
                << "Zigbee.GetNodes" << QVariantMap{{"networkUuid", homeText}}
                << QVariantMap{{"zigbeeNodes", QVariantList()}} << QByteArray() << 0;
        // A successful reply that names no error is not read as "no error": the signal carries -1,
        // as for an unknown name.
        QTest::newRow("remove a node, answered without an error key")
                << "8.4"
                << Request([home](ZigbeeManager *m) { return m->removeNode(home, TestZigbee::sensorAddress()); })
                << "Zigbee.RemoveNode"
                << QVariantMap{{"networkUuid", homeText}, {"ieeeAddress", TestZigbee::sensorAddress()}}
                << QVariantMap() << QByteArray("removeNodeReply") << -1;
        QTest::newRow("refresh the neighbor tables")
                << "8.4" << Request([home](ZigbeeManager *m) { m->refreshNeighborTables(home); return 0; })
                << "Zigbee.RefreshNeighborTables" << QVariantMap{{"networkUuid", homeText}} << noError
                << QByteArray() << 0;
        QTest::newRow("bind to a device")
                << "8.4"
                << Request([home](ZigbeeManager *m) {
                       return m->createBinding(home, TestZigbee::switchAddress(), 1, 6, TestZigbee::bulbAddress(), 1);
                   })
                << "Zigbee.CreateBinding" << switchToBulb << noError << QByteArray("createBindingReply") << 0;
        // A group is addressed by "destinationGroupAddress" alone. Neither a destination address
        // nor an endpoint may be in the parameters, as the whole map is compared.
        QTest::newRow("bind to a group")
                << "8.4"
                << Request([home](ZigbeeManager *m) {
                       return m->createGroupBinding(home, TestZigbee::switchAddress(), 1, 8, 0x1001);
                   })
                << "Zigbee.CreateBinding"
                << QVariantMap{{"networkUuid", homeText}, {"sourceAddress", TestZigbee::switchAddress()},
                               {"sourceEndpointId", 1}, {"clusterId", 8}, {"destinationGroupAddress", 0x1001}}
                << QVariantMap{{"zigbeeError", "ZigbeeErrorNodeNotFound"}} << QByteArray("createBindingReply")
                << int(ZigbeeManager::ZigbeeErrorNodeNotFound);
        QTest::newRow("unbind from a device")
                << "8.4"
                << Request([home](ZigbeeManager *m) {
                       ZigbeeNodeBinding binding(TestZigbee::switchAddress(), 1, 6, TestZigbee::bulbAddress(), 1);
                       return m->removeBinding(home, &binding);
                   })
                << "Zigbee.RemoveBinding" << switchToBulb << noError << QByteArray("removeBindingReply") << 0;
        // The cast to ushort selects the constructor for a group binding. Group 0 must still go
        // out as a group address, so the manager cannot tell a group from a device by whether the
        // group number is zero.
        QTest::newRow("unbind from a group")
                << "8.4"
                << Request([home](ZigbeeManager *m) {
                       ZigbeeNodeBinding binding(TestZigbee::switchAddress(), 1, 8, ushort(0), nullptr);
                       return m->removeBinding(home, &binding);
                   })
                << "Zigbee.RemoveBinding"
                << QVariantMap{{"networkUuid", homeText}, {"sourceAddress", TestZigbee::switchAddress()},
                               {"sourceEndpointId", 1}, {"clusterId", 8}, {"destinationGroupAddress", 0}}
                << QVariantMap{{"zigbeeError", "ZigbeeErrorTimeoutError"}} << QByteArray("removeBindingReply")
                << int(ZigbeeManager::ZigbeeErrorTimeoutError);
    }

    void requestsGoOutInTheirWireFormAndTheirRepliesComeBack()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QVariantMap, reply);
        QFETCH(QByteArray, replySignal);
        QFETCH(int, error);

        ZigbeeServer zigbee(protocolVersion);
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        // Set only after start(), because one row replaces the reply to GetNodes, which the first
        // fetch needs in its usual form.
        zigbee.server().setReply(method, TestServerReply::success(reply));
        std::unique_ptr<QSignalSpy> replied;
        // An empty name marks a request that has no reply signal. For those, only what was sent is
        // checked.
        if (!replySignal.isEmpty()) {
            const QMetaObject *meta = manager.metaObject();
            // The signal is found by its full signature, and the one for adding a network has the
            // new network's uuid as an extra argument. Normalising brings the text to the form the
            // meta object stores. A renamed signal or changed argument gives -1, which the next
            // line turns into a failure.
            const int index = meta->indexOfSignal(
                    QMetaObject::normalizedSignature(replySignal.startsWith("addNetwork")
                                                             ? replySignal + "(int,ZigbeeManager::ZigbeeError,QUuid)"
                                                             : replySignal + "(int,ZigbeeManager::ZigbeeError)"));
            QVERIFY(index >= 0);
            replied = std::make_unique<QSignalSpy>(&manager, meta->method(index));
        }
        // The first fetch may have sent the same method already. For GetNodes this count is 2, so
        // the test waits for the third request and not for one that is already there.
        const int requests = zigbee.server().requestCount(method);

        const int commandId = request(&manager);
        QVERIFY(zigbee.server().waitForRequests(method, requests + 1));
        const TestServerRequest sent = zigbee.server().lastRequest(method);
        // The whole map is compared, so an extra parameter fails the row just as a missing one
        // does.
        QCOMPARE(json(sent.params), json(params));
        if (commandId != 0)
            QCOMPARE(commandId, sent.commandId());
        // Gives the server's reply time to be handled before the signal is counted. It also shows
        // that a request without a signal does not upset the connection.
        QVERIFY(zigbee.fixture.sync());

        if (!replied)
            return;
        QCOMPARE(replied->count(), 1);
        // The id in the signal is the one the call returned, so a caller with several requests
        // under way can tell which of them was answered.
        QCOMPARE(replied->first().at(0).toInt(), sent.commandId());
        QCOMPARE(replied->first().at(1).toInt(), error);
        // A reply without the key gives a null uuid on both sides, so this holds for failed
        // additions too.
        if (method == QLatin1String("Zigbee.AddNetwork"))
            QCOMPARE(replied->first().at(2).toUuid(), reply.value("networkUuid").toUuid());
    }

    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<Check>("check");

        // These look the objects up when the check runs. The table is built before there is any
        // manager, so no pointer could be captured here.
        const auto network = [](ZigbeeManager *m) { return homeNetwork(*m); };
        const auto nodes = [network](ZigbeeManager *m) { return network(m)->nodes(); };
        QVariantMap newNode = TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), "00:17:88:01:0b:aa:bb:cc", 0x2d01,
                                                  "EndDevice", "Philips", "SML001", true, 120);
        // The same address as the listed bulb, but with another model text, not reachable and
        // without neighbors, so an update in place can be told from one that was ignored.
        QVariantMap changedBulb = TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), TestZigbee::bulbAddress(), 0x5a3c,
                                                      "Router", "IKEA of Sweden", "TRADFRI bulb", false, 0);
        // The same node under a random uuid that matches no listed network.
        QVariantMap strayNode = newNode;
        strayNode.insert("networkUuid", QUuid::createUuid().toString());
        // Serves only to construct a TestZigbee whose network map is copied below. It is not
        // started and no client connects to it.
        TestServer unstarted;
        const TestZigbee fixture(&unstarted);
        QVariantMap changedNetwork = fixture.network(TestZigbee::homeNetworkUuid());
        // The listed network is on channel 15, so 25 shows that the change was applied and 15 that
        // it was not.
        changedNetwork.insert("channel", 25);
        QVariantMap strayNetwork = changedNetwork;
        strayNetwork.insert("networkUuid", QUuid::createUuid().toString());

        QTest::newRow("an adapter plugged in")
                << "Zigbee.AdapterAdded"
                << QVariantMap{{"adapter", TestZigbee::adapterMap("/dev/ttyACM1", "SkyConnect", "Silicon Labs", true, "ezsp")}}
                << QString() << Check([](ZigbeeManager *m) {
                       QCOMPARE(m->adapters()->count(), 5);
                       QCOMPARE(serialPorts(m->adapters()).last(), QStringLiteral("/dev/ttyACM1"));
                   });
        // The announced adapter has the serial port of a listed one. The count stays at 4 and the
        // description changes, so the serial port is the key and a repeated announcement updates
        // the entry.
        QTest::newRow("an adapter already listed")
                << "Zigbee.AdapterAdded"
                << QVariantMap{{"adapter", TestZigbee::adapterMap("/dev/ttyS0", "ttyS0", "Onboard UART", false)}}
                << QString() << Check([](ZigbeeManager *m) {
                       QCOMPARE(m->adapters()->count(), 4);
                       QCOMPARE(m->adapters()->findBySerialPort("/dev/ttyS0")->description(), QStringLiteral("Onboard UART"));
                   });
        QTest::newRow("an adapter unplugged")
                << "Zigbee.AdapterRemoved" << QVariantMap{{"adapter", QVariantMap{{"serialPort", "/dev/ttyUSB0"}}}}
                << QString() << Check([](ZigbeeManager *m) {
                       QCOMPARE(serialPorts(m->adapters()), QStringList({"/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB1"}));
                   });
        // Removing what is not listed changes nothing and, unlike the rows for unlisted networks
        // that were changed, expects no warning.
        QTest::newRow("an unlisted adapter unplugged")
                << "Zigbee.AdapterRemoved" << QVariantMap{{"adapter", QVariantMap{{"serialPort", "/dev/ttyUSB9"}}}}
                << QString() << Check([](ZigbeeManager *m) { QCOMPARE(m->adapters()->count(), 4); });
        // Has the changed network's data under a uuid that is not listed. The check captures a
        // copy, since it runs after this function has returned.
        QVariantMap addedNetwork = strayNetwork;
        QTest::newRow("a network added")
                << "Zigbee.NetworkAdded" << QVariantMap{{"zigbeeNetwork", addedNetwork}} << QString()
                << Check([addedNetwork](ZigbeeManager *m) {
                       QCOMPARE(m->networks()->count(), 3);
                       const ZigbeeNetwork *added = m->networks()->get(2);
                       QCOMPARE(added->parent(), m->networks());
                       QCOMPARE(added->networkUuid(), addedNetwork.value("networkUuid").toUuid());
                       QCOMPARE(added->nodes()->count(), 0);
                   });
        // The channel changes while the four nodes stay: the data is applied to the network
        // already listed. Replacing that network by a new object would lose its nodes.
        QTest::newRow("a network already listed")
                << "Zigbee.NetworkAdded" << QVariantMap{{"zigbeeNetwork", changedNetwork}} << QString()
                << Check([network](ZigbeeManager *m) {
                       QCOMPARE(m->networks()->count(), 2);
                       QCOMPARE(network(m)->channel(), 25);
                       QCOMPARE(network(m)->nodes()->count(), 4);
                   });
        QTest::newRow("a network removed")
                << "Zigbee.NetworkRemoved" << QVariantMap{{"networkUuid", home}} << QString()
                << Check([](ZigbeeManager *m) {
                       QCOMPARE(m->networks()->count(), 1);
                       QVERIFY(!homeNetwork(*m));
                   });
        QTest::newRow("an unlisted network removed")
                << "Zigbee.NetworkRemoved" << QVariantMap{{"networkUuid", QUuid::createUuid().toString()}}
                << QString() << Check([](ZigbeeManager *m) { QCOMPARE(m->networks()->count(), 2); });
        QTest::newRow("a network changed")
                << "Zigbee.NetworkChanged" << QVariantMap{{"zigbeeNetwork", changedNetwork}} << QString()
                << Check([network](ZigbeeManager *m) { QCOMPARE(network(m)->channel(), 25); });
        // Unlike an added network, a changed one that is not listed is not taken in. The home
        // network's channel is checked too, to show that the change did not land in another
        // network.
        QTest::newRow("an unlisted network changed")
                << "Zigbee.NetworkChanged" << QVariantMap{{"zigbeeNetwork", strayNetwork}}
                << "^Could not find network for changed notification"
                << Check([network](ZigbeeManager *m) {
                       QCOMPARE(m->networks()->count(), 2);
                       QCOMPARE(network(m)->channel(), 15);
                   });
        QTest::newRow("a node added")
                << "Zigbee.NodeAdded" << QVariantMap{{"zigbeeNode", newNode}} << QString()
                << Check([nodes](ZigbeeManager *m) {
                       QCOMPARE(nodes(m)->count(), 5);
                       const ZigbeeNode *added = nodes(m)->get(4);
                       QCOMPARE(added->model(), QStringLiteral("SML001"));
                       QCOMPARE(added->parent(), nodes(m));
                   });
        // Adding a node whose address is already listed updates it: still four nodes, and the bulb
        // is now unreachable.
        QTest::newRow("a node already listed added")
                << "Zigbee.NodeAdded" << QVariantMap{{"zigbeeNode", changedBulb}} << QString()
                << Check([nodes](ZigbeeManager *m) {
                       QCOMPARE(nodes(m)->count(), 4);
                       QVERIFY(!nodes(m)->getNode(TestZigbee::bulbAddress())->reachable());
                   });
        QTest::newRow("a node of an unlisted network added")
                << "Zigbee.NodeAdded" << QVariantMap{{"zigbeeNode", strayNode}}
                << "^Could not find network for node added notification"
                << Check([nodes](ZigbeeManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // The empty neighbors show that the new data replaces the old lists and is not merged into
        // them, as the bulb had two neighbors after the fetch.
        QTest::newRow("a node changed")
                << "Zigbee.NodeChanged" << QVariantMap{{"zigbeeNode", changedBulb}} << QString()
                << Check([nodes](ZigbeeManager *m) {
                       QCOMPARE(nodes(m)->count(), 4);
                       const ZigbeeNode *bulb = nodes(m)->getNode(TestZigbee::bulbAddress());
                       QCOMPARE(bulb->model(), QStringLiteral("TRADFRI bulb"));
                       QVERIFY(bulb->neighbors().isEmpty());
                   });
        // A change for an unlisted node of a listed network adds that node, so the count goes from
        // 4 to 5. This differs from networks, where an unlisted one is left out with a warning.
        QTest::newRow("an unknown node changed")
                << "Zigbee.NodeChanged" << QVariantMap{{"zigbeeNode", newNode}} << QString()
                << Check([nodes](ZigbeeManager *m) { QCOMPARE(nodes(m)->count(), 5); });
        QTest::newRow("a node of an unlisted network changed")
                << "Zigbee.NodeChanged" << QVariantMap{{"zigbeeNode", strayNode}}
                << "^Could not find network for node changed notification"
                << Check([nodes](ZigbeeManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // The network's uuid and the node's address are enough to find the node to remove, so the
        // notification need not carry the rest of its data.
        QTest::newRow("a node removed")
                << "Zigbee.NodeRemoved"
                << QVariantMap{{"zigbeeNode", QVariantMap{{"networkUuid", home}, {"ieeeAddress", TestZigbee::sensorAddress()}}}}
                << QString() << Check([nodes](ZigbeeManager *m) {
                       QCOMPARE(nodes(m)->count(), 3);
                       QVERIFY(!nodes(m)->getNode(TestZigbee::sensorAddress()));
                   });
        QTest::newRow("an unknown node removed")
                << "Zigbee.NodeRemoved" << QVariantMap{{"zigbeeNode", newNode}} << QString()
                << Check([nodes](ZigbeeManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        QTest::newRow("a node of an unlisted network removed")
                << "Zigbee.NodeRemoved" << QVariantMap{{"zigbeeNode", strayNode}}
                << "^Could not find network for node removed notification"
                << Check([nodes](ZigbeeManager *m) { QCOMPARE(nodes(m)->count(), 4); });
        // The parameters would make a valid new node. Only the name is unknown, so nothing may be
        // guessed from the content.
        QTest::newRow("another name of the namespace")
                << "Zigbee.SomethingNew" << QVariantMap{{"zigbeeNode", newNode}} << QString()
                << Check([nodes](ZigbeeManager *m) {
                       QCOMPARE(nodes(m)->count(), 4);
                       QCOMPARE(m->networks()->count(), 2);
                       QCOMPARE(m->adapters()->count(), 4);
                   });
    }

    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QString, warning);
        QFETCH(Check, check);

        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        // An expected message that never comes fails the test as well, so this also checks that
        // the warning is given. A row without a warning text sets up no such expectation.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const int requests = zigbee.server().requests().count();

        zigbee.server().sendNotification(notification, params);
        QVERIFY(zigbee.fixture.sync());
        check(&manager);
        // The check is a function of its own, so a QCOMPARE that fails inside it returns only from
        // there. Without this test the function would carry on after the failure.
        if (QTest::currentTestFailed())
            return;
        // Notifications are applied as they are: nothing is asked of the server.
        QVERIFY(zigbee.zigbeeMethods(requests).isEmpty());
    }

    void aNodeOfAnUnlistedNetworkInANodeListIsSkipped()
    {
        ZigbeeServer zigbee;
        const QUuid home = TestZigbee::homeNetworkUuid();
        QVariantMap stray = zigbee.zigbee.node(home, TestZigbee::sensorAddress());
        stray.insert("networkUuid", QUuid::createUuid().toString());
        stray.insert("ieeeAddress", "00:00:00:00:00:00:00:01");
        QVariantList listed = zigbee.zigbee.nodes.value(home);
        // Placed second, with valid nodes after it. If the manager gave up at the stray node, only
        // the coordinator would be listed and not all four.
        listed.insert(1, stray);
        zigbee.zigbee.nodes.insert(home, listed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not find network for node "));

        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        const ZigbeeNodes *nodes = homeNetwork(manager)->nodes();
        QCOMPARE(nodes->count(), 4);
        QCOMPARE(nodes->get(0)->ieeeAddress(), TestZigbee::coordinatorAddress());
        QCOMPARE(nodes->get(3)->ieeeAddress(), TestZigbee::switchAddress());
        QVERIFY(!nodes->getNode("00:00:00:00:00:00:00:01"));
    }

    void theSameEngineAgainChangesNothing()
    {
        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        // The spies are made after the first fetch, so any signal they count comes from setting
        // the same engine again. A second fetch would also show among the requests.
        QSignalSpy engineChanged(&manager, &ZigbeeManager::engineChanged);
        QSignalSpy fetching(&manager, &ZigbeeManager::fetchingDataChanged);
        const int requests = zigbee.server().requests().count();
        manager.setEngine(zigbee.engine());
        QVERIFY(zigbee.fixture.sync());
        QCOMPARE(engineChanged.count(), 0);
        QCOMPARE(fetching.count(), 0);
        QVERIFY(zigbee.zigbeeMethods(requests).isEmpty());
    }

    void noEngineSendsNothingAndKeepsTheLists()
    {
        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        QSignalSpy engineChanged(&manager, &ZigbeeManager::engineChanged);
        QSignalSpy fetching(&manager, &ZigbeeManager::fetchingDataChanged);
        const int requests = zigbee.server().requests().count();

        manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager.engine());
        QCOMPARE(fetching.count(), 0);
        QVERIFY(!manager.fetchingData());
        // Taking the engine away leaves what was read last in place. This differs from setting
        // another engine, which empties the lists at once.
        QCOMPARE(manager.networks()->count(), 2);
        QCOMPARE(manager.adapters()->count(), 4);
        QCOMPARE(manager.availableBackends().count(), 2);
        // Unsubscribing is a request to the server, so its effect there has to be waited for.
        QTRY_VERIFY(!zigbee.notificationNamespaces().contains(QStringLiteral("Zigbee")));
        QVERIFY(zigbee.fixture.sync());
        QVERIFY(zigbee.zigbeeMethods(requests).isEmpty());

        // The server's notifications no longer reach it.
        zigbee.zigbee.unplugAdapter("/dev/ttyUSB0");
        QVERIFY(zigbee.fixture.sync());
        QCOMPARE(manager.adapters()->count(), 4);
    }

    void withoutAnEngineRequestsWarnAndSendNothing()
    {
        ZigbeeManager manager;
        const QUuid home = TestZigbee::homeNetworkUuid();
        // Each expectation covers one message, so it is set anew before each call. The pattern
        // wants the name of a Zigbee method in the text, which ties the warning to the request
        // that was not sent.
        const QRegularExpression warning("^Cannot send \"Zigbee\\.");
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.addNetwork("/dev/ttyUSB0", 38400, "deCONZ", ZigbeeManager::ZigbeeChannelAll), -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.removeNode(home, TestZigbee::sensorAddress()), -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.createBinding(home, TestZigbee::switchAddress(), 1, 6, TestZigbee::bulbAddress(), 1), -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.createGroupBinding(home, TestZigbee::switchAddress(), 1, 6, 1), -1);
        ZigbeeNodeBinding binding(TestZigbee::switchAddress(), 1, 6, ushort(1), nullptr);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.removeBinding(home, &binding), -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.removeNetwork(home), -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.factoryResetNetwork(home), -1);
        // The three calls below return nothing, so their warnings are the only sign that they were
        // refused.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg, warning);
        manager.setPermitJoin(home);
        manager.getNodes(home);
        manager.refreshNeighborTables(home);
    }

    void aNullBindingIsNotSent()
    {
        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        const int requests = zigbee.server().requests().count();
        // This manager has an engine, so the refusal comes from the missing binding. The message
        // is a different one from that for a missing engine, and the result is -1 in both cases.
        QTest::ignoreMessage(QtWarningMsg, "Cannot remove a binding without one");
        QCOMPARE(manager.removeBinding(TestZigbee::homeNetworkUuid(), nullptr), -1);
        QVERIFY(zigbee.fixture.sync());
        QVERIFY(zigbee.zigbeeMethods(requests).isEmpty());
    }

    void anotherEngineStartsOverAndLateRepliesOfTheFirstAreDropped()
    {
        ZigbeeServer first;
        ZigbeeServer second;
        // The second server has one network and another back-end, so anything left over from the
        // first shows up as a wrong count or name.
        second.zigbee.networks.removeLast();
        second.zigbee.backends = {"ezsp"};
        QList<TestServerRequest> held;
        // Keeps the request and answers nothing for now. The test sends the replies itself once
        // the manager has moved on to the second server.
        const auto hold = [&held](const TestServerRequest &request) {
            held.append(request);
            return TestServerReply::none();
        };
        first.server().setHandler("Zigbee.GetNetworks", hold);
        first.server().setHandler("Zigbee.RemoveNode", hold);
        QVERIFY(first.fixture.connect());
        QVERIFY(second.fixture.connect());

        ZigbeeManager manager;
        QAbstractItemModelTester networksTester(manager.networks(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removeNodeReply(&manager, &ZigbeeManager::removeNodeReply);
        manager.setEngine(first.engine());
        QTRY_VERIFY(manager.adapters()->count() == 4);
        manager.removeNode(TestZigbee::homeNetworkUuid(), TestZigbee::sensorAddress());
        // The network list was asked for first and the removal after it, so held.at(0) and
        // held.at(1) below are those two requests in that order.
        QTRY_COMPARE(held.count(), 2);
        QVERIFY(manager.fetchingData());

        // A new engine clears at once and announces the fetch again.
        QSignalSpy fetching(&manager, &ZigbeeManager::fetchingDataChanged);
        QSignalSpy backendsChanged(&manager, &ZigbeeManager::availableBackendsChanged);
        manager.setEngine(second.engine());
        // One signal although fetchingData() was true before and still is: the new fetch is
        // announced, and there is no moment in between at which it looks finished.
        QCOMPARE(fetching.count(), 1);
        QVERIFY(manager.fetchingData());
        QCOMPARE(manager.adapters()->count(), 0);
        QVERIFY(manager.availableBackends().isEmpty());
        // At this point the back-ends have been emptied without a signal of their own.
        QCOMPARE(backendsChanged.count(), 0);
        QTRY_VERIFY(!manager.fetchingData());
        QTRY_COMPARE(homeNetwork(manager)->nodes()->count(), 4);
        QCOMPARE(manager.networks()->count(), 1);
        QCOMPARE(manager.availableBackends(), QStringList({"ezsp"}));
        QTRY_VERIFY(!first.notificationNamespaces().contains(QStringLiteral("Zigbee")));

        // Now the first server answers: both clients numbered their requests
        // alike, yet nothing of it lands in the second server's lists.
        QVariantMap other = first.zigbee.network(TestZigbee::secondNetworkUuid());
        // A uuid that neither server lists. If the late reply were accepted, this network would
        // appear beside the home network and the count would be 2.
        other.insert("networkUuid", QUuid::createUuid().toString());
        first.server().reply(held.at(0), TestServerReply::success({{"zigbeeNetworks", QVariantList{other, other}}}));
        first.server().reply(held.at(1), TestServerReply::success({{"zigbeeError", "ZigbeeErrorNoError"}}));
        QVERIFY(first.fixture.sync());
        QCOMPARE(manager.networks()->count(), 1);
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 4);
        // The removal was asked of the first engine, so its reply is dropped even though it
        // reports success. A caller that changes the engine cannot count on a reply to what it
        // asked before.
        QCOMPARE(removeNodeReply.count(), 0);
        QVERIFY(!manager.fetchingData());
        // Had the late network list been acted on, the nodes of its networks would have been asked
        // for.
        QCOMPARE(first.server().requestCount("Zigbee.GetNodes"), 0);

        // And the first server's notifications no longer reach it.
        first.zigbee.unplugAdapter("/dev/ttyUSB0");
        // The two servers unplug different adapters. The count falls from 4 to 3, and
        // "/dev/ttyUSB0" is still listed, so the removal that counted was the second server's.
        second.zigbee.unplugAdapter("/dev/ttyS0");
        QTRY_COMPARE(manager.adapters()->count(), 3);
        QVERIFY(manager.adapters()->findBySerialPort("/dev/ttyUSB0"));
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
        ZigbeeServer zigbee;
        if (dropLink) {
            // Leaves the request unanswered, so that it is still open when the connection is
            // closed below.
            zigbee.server().setReply("Zigbee.GetNetworks", TestServerReply::none());
        } else {
            zigbee.server().setReply("Zigbee.GetNetworks", TestServerReply::error("Internal error"));
        }
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        QList<bool> fetching;
        connect(&manager, &ZigbeeManager::fetchingDataChanged, this,
                [&]() { fetching.append(manager.fetchingData()); });
        QTest::ignoreMessage(QtWarningMsg, "Could not read the Zigbee networks of the server");
        manager.setEngine(zigbee.engine());
        // The link may be closed only after the request has arrived, otherwise the test would
        // cover a request that was never sent.
        QVERIFY(zigbee.server().waitForRequest("Zigbee.GetNetworks"));
        if (dropLink)
            zigbee.server().closeConnections();
        // The whole sequence is compared: the fetch starts once and ends once, whether the list
        // was refused or lost.
        QTRY_COMPARE(fetching, QList<bool>({true, false}));
        QCOMPARE(manager.networks()->count(), 0);
        QCOMPARE(zigbee.server().requestCount("Zigbee.GetNodes"), 0);
    }

    void aListThatFailedIsSaidUnderItsKeyAndAskedAgain_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("notLoaded");
        QTest::newRow("back-ends") << "Zigbee.GetAvailableBackends" << "backends"
                                   << "The Zigbee back-ends of the server could not be loaded.";
        QTest::newRow("adapters") << "Zigbee.GetAdapters" << "adapters" << "The Zigbee adapters could not be loaded.";
        QTest::newRow("networks") << "Zigbee.GetNetworks" << "networks" << "The Zigbee networks could not be loaded.";
    }

    // A list the server refused is said, under its key, until it is asked
    // for again and comes.
    void aListThatFailedIsSaidUnderItsKeyAndAskedAgain()
    {
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(QString, notLoaded);
        ZigbeeServer zigbee;
        // Only the first fetch meets the refusal. The request made by fetchAgain() below gets the
        // usual answer.
        zigbee.server().setReply(method, 1, TestServerReply::error(QStringLiteral("Not now")));
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        manager.setEngine(zigbee.engine());
        QTRY_VERIFY(manager.loadFailures().contains(key));
        // The text shown to the user has two parts: a sentence for the list concerned, and the
        // reason the server gave.
        QCOMPARE(manager.loadFailures().value(key).toString(),
                 notLoaded + QStringLiteral(" The server refused it: Not now"));
        // One refused list does not mark the others as failed, nor does it mean that Zigbee is not
        // offered.
        QCOMPARE(manager.loadFailures().size(), 1);
        QVERIFY(!manager.notOffered());
        QTRY_VERIFY(!manager.loading() && !manager.nodesLoading());
        // The other lists still come in: the back-ends are empty only in the row where they were
        // refused themselves.
        QCOMPARE(manager.availableBackends().isEmpty(), key == QLatin1String("backends"));

        manager.fetchAgain();
        // The old failure is taken back as soon as the list is asked for again, before any answer,
        // so no stale message stands beside a running fetch.
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(fetched(manager));
        QTRY_VERIFY(!manager.loading() && !manager.nodesLoading());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(!manager.availableBackends().isEmpty());
        QCOMPARE(manager.adapters()->count(), zigbee.zigbee.adapters.size());
    }

    // The devices of networks whose turn had not come when the link went
    // were never asked for: they are said to have failed, not to be none.
    void nodesNeverAskedForWithTheLinkGoneAreSaidToHaveFailed()
    {
        ZigbeeServer zigbee;
        // Twice what the manager asks for at a time. The first half is sent and held by the
        // server, the second half is still waiting its turn when the link goes.
        const QList<QUuid> ids = DeferredAnswers::ids(2 * RequestWindow::DefaultSize);
        QVariantList list;
        for (const QUuid &id : ids)
            list.append(QVariantMap{{QStringLiteral("networkUuid"), id}});
        zigbee.server().setReply(QStringLiteral("Zigbee.GetNetworks"),
                                 TestServerReply::success({{QStringLiteral("zigbeeNetworks"), list}}));
        zigbee.server().holdBack(QStringLiteral("Zigbee.GetNodes"));
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        manager.setEngine(zigbee.engine());
        // No answer is given, so the number of open requests stops at the size of the window.
        QTRY_COMPARE(zigbee.server().heldRequests().count(), RequestWindow::DefaultSize);
        QVERIFY(manager.nodesLoading());
        // Those still to ask for are not on their way yet.
        QCOMPARE(manager.nodesState(ids.last()), int(ListState::Unasked));
        QCOMPARE(manager.networks()->getNetwork(ids.last())->nodesState(), int(ListState::Unasked));
        zigbee.server().closeConnections();
        QTRY_VERIFY(!manager.nodesLoading());
        const QString lost = QStringLiteral("The devices of this Zigbee network could not be loaded. "
                                            "The connection was lost before the server answered.");
        // Goes over both halves. A network whose request was lost and one whose request was never
        // sent end in the same state with the same text, under the manager as well as in the
        // network itself.
        for (const QUuid &id : ids) {
            QTRY_COMPARE(manager.nodesState(id), int(ListState::Failed));
            QCOMPARE(manager.nodesFailure(id), lost);
            const auto *nodes = manager.networks()->getNetwork(id);
            QCOMPARE(nodes->nodesState(), int(ListState::Failed));
            QCOMPARE(nodes->loadFailures(), QVariantMap({{QStringLiteral("nodes"), lost}}));
        }
        // Zigbee itself stands as it did.
        QVERIFY(manager.loadFailures().isEmpty());
    }

    void theNodesOfEachNetworkStandApart_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        QTest::newRow("listed") << QString() << int(ListState::In) << QString();
        QTest::newRow("refused") << "Not now" << int(ListState::Failed)
                                 << "The devices of this Zigbee network could not be loaded. "
                                    "The server refused it: Not now";
        // This error means that the server does not know the method. The state becomes NotOffered
        // and there is no failure text, since asking again would not help.
        QTest::newRow("no such method") << "No such method" << int(ListState::NotOffered) << QString();
    }

    // How the nodes of a network stand is said by the network itself, and by
    // the manager under its uuid, never among the manager's own lists: on
    // their way until their answer, then in, failed with the reason, or not
    // offered, which leaves Zigbee offered. Nodes that failed are asked for
    // again from their network, and come.
    void theNodesOfEachNetworkStandApart()
    {
        QFETCH(QString, refusal);
        QFETCH(int, state);
        QFETCH(QString, failure);
        ZigbeeServer zigbee;
        const QString getNodes = QStringLiteral("Zigbee.GetNodes");
        // Fetched before holdBack() takes over the method, so the held requests can later be
        // answered as the server would have done, and the method can be given back to it.
        const TestServer::Handler usual = zigbee.server().handler(getNodes);
        zigbee.server().holdBack(getNodes);
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        QSignalSpy changed(&manager, &ZigbeeManager::nodesStateChanged);
        manager.setEngine(zigbee.engine());
        QTRY_COMPARE(zigbee.server().heldRequests().count(), 2);
        const QList<QUuid> networks{TestZigbee::homeNetworkUuid(), TestZigbee::secondNetworkUuid()};
        for (const QUuid &uuid : networks) {
            QCOMPARE(manager.nodesState(uuid), int(ListState::OnItsWay));
            QCOMPARE(manager.networks()->getNetwork(uuid)->nodesState(), int(ListState::OnItsWay));
        }

        // An empty refusal stands for a normal answer, made by the usual handler from the held
        // request itself, so each network gets its own nodes.
        for (const TestServerRequest &held : zigbee.server().heldRequests())
            zigbee.server().reply(held, refusal.isEmpty() ? usual(held) : TestServerReply::error(refusal));
        QTRY_VERIFY(!manager.nodesLoading());
        for (const QUuid &uuid : networks) {
            const auto *nodes = manager.networks()->getNetwork(uuid);
            QCOMPARE(nodes->nodesState(), state);
            QCOMPARE(manager.nodesState(uuid), state);
            QCOMPARE(nodes->listStates(), QVariantMap({{QStringLiteral("nodes"), state}}));
            QCOMPARE(nodes->loadFailures().value(QStringLiteral("nodes")).toString(), failure);
            QCOMPARE(manager.nodesFailure(uuid), failure);
            // The signal names the network it concerns, so a listener can tell the networks apart.
            QVERIFY(changed.contains(QVariantList{QVariant::fromValue(uuid)}));
        }
        // After a refusal the network stays listed with no nodes. The state is what tells this
        // from a network that really has none.
        QCOMPARE(homeNetwork(manager)->nodes()->count(), state == ListState::In ? 4 : 0);
        // Zigbee stands as it did.
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(!manager.notOffered());
        QCOMPARE(manager.listStates().value(QStringLiteral("networks")).toInt(), int(ListState::In));
        QCOMPARE(manager.networks()->count(), 2);
        // The rest is about asking again, which applies to nodes that failed.
        if (state != ListState::Failed)
            return;

        zigbee.server().setHandler(getNodes, usual);
        ZigbeeNetwork *home = homeNetwork(manager);
        // Asks through the network and not through the manager. State and failure text change at
        // once, before the answer is in.
        home->fetchAgain();
        QCOMPARE(home->nodesState(), int(ListState::OnItsWay));
        QVERIFY(home->loadFailures().isEmpty());
        QTRY_COMPARE(home->nodesState(), int(ListState::In));
        QCOMPARE(homeNetwork(manager)->nodes()->count(), 4);
        // The other network's nodes were not asked for again.
        QCOMPARE(manager.nodesState(TestZigbee::secondNetworkUuid()), int(ListState::Failed));
        // Two requests from the first fetch and one for the home network. A third network request
        // would make it four.
        QCOMPARE(zigbee.server().requestCount(getNodes), 3);
    }

    // A network the server announces as new has no nodes but those it
    // announces after it: they are in at once. Another engine leaves every
    // network's nodes to be asked for anew.
    void theNodesOfANetworkNewOnTheServerAreInAtOnce()
    {
        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        QSignalSpy changed(&manager, &ZigbeeManager::nodesStateChanged);
        // The two requests of the first fetch. The number has to stay the same after the network
        // is added.
        const int asked = zigbee.server().requestCount(QStringLiteral("Zigbee.GetNodes"));
        manager.addNetwork(QStringLiteral("/dev/ttyUSB0"), 115200, QStringLiteral("deCONZ"),
                           ZigbeeManager::ZigbeeChannelAll);
        const ZigbeeNetwork *added = nullptr;
        // The extra parentheses keep the assignment inside the condition: each round looks the
        // network up again and stores it, so the pointer is set once the wait succeeds.
        QTRY_VERIFY((added = manager.networks()->findBySerialPort(QStringLiteral("/dev/ttyUSB0"))));
        // There is no request to wait for, so the state is In although the network may not have a
        // node yet.
        QCOMPARE(added->nodesState(), int(ListState::In));
        QCOMPARE(manager.nodesState(added->networkUuid()), int(ListState::In));
        QVERIFY(changed.contains(QVariantList{QVariant::fromValue(added->networkUuid())}));
        // The one node arrives without a GetNodes request, as the unchanged count below shows.
        QTRY_COMPARE(added->nodes()->count(), 1);
        QVERIFY(zigbee.fixture.sync());
        QCOMPARE(zigbee.server().requestCount(QStringLiteral("Zigbee.GetNodes")), asked);

        changed.clear();
        manager.setEngine(nullptr);
        // A single signal with a null uuid stands for all the networks. A listener that compares
        // uuids has to treat the null one as concerning its own network too.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toUuid(), QUuid());
        // The networks themselves stay listed without an engine, and only the state of their nodes
        // goes back.
        for (const ZigbeeNetwork *network : manager.networks()->items())
            QCOMPARE(network->nodesState(), int(ListState::Unasked));
    }

    void aServerWithoutZigbeeIsSaidNotToOfferIt()
    {
        ZigbeeServer zigbee;
        // Taken away before connecting, so that the client meets a server without these methods
        // from its first request on.
        zigbee.server().setNamespaceOffered(QStringLiteral("Zigbee"), false);
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        QTest::ignoreMessage(QtWarningMsg, "Could not read the Zigbee backends of the server");
        QTest::ignoreMessage(QtWarningMsg, "Could not read the Zigbee adapters of the server");
        QTest::ignoreMessage(QtWarningMsg, "Could not read the Zigbee networks of the server");
        manager.setEngine(zigbee.engine());
        QTRY_VERIFY(!manager.loading());
        // "Not offered" is kept apart from failure: all three requests are refused, yet there is
        // no failure to report and loading ends.
        QVERIFY(manager.notOffered());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(manager.availableBackends().isEmpty());
    }

    void anOperationLostWithTheLinkStillReplies()
    {
        ZigbeeServer zigbee;
        ZigbeeManager manager;
        QVERIFY(start(zigbee, manager));
        // Set after start(), so only the removal below stays unanswered.
        zigbee.server().setReply("Zigbee.RemoveNode", TestServerReply::none());
        QSignalSpy removeNodeReply(&manager, &ZigbeeManager::removeNodeReply);
        const int commandId = manager.removeNode(TestZigbee::homeNetworkUuid(), TestZigbee::sensorAddress());
        QVERIFY(zigbee.server().waitForRequest("Zigbee.RemoveNode"));

        zigbee.server().closeConnections();
        // A request that can no longer be answered still ends in its signal, with its own command
        // id and the error -1. A caller that waits for the reply is therefore not left hanging.
        QTRY_COMPARE(removeNodeReply.count(), 1);
        QCOMPARE(removeNodeReply.first().at(0).toInt(), commandId);
        QCOMPARE(removeNodeReply.first().at(1).toInt(), -1);
        // The manager does not fetch again when the link comes back.
        QCOMPARE(manager.networks()->count(), 2);
    }

    void anEngineDestroyedUnderTheManagerIsForgotten()
    {
        ZigbeeServer zigbee;
        // Held by pointer so that it can be destroyed below while the server and the engine still
        // exist.
        auto manager = std::make_unique<ZigbeeManager>();
        QVERIFY(start(zigbee, *manager));
        QSignalSpy engineChanged(manager.get(), &ZigbeeManager::engineChanged);

        delete zigbee.fixture.engine;
        // The fixture's pointer is cleared by hand, as engine() would otherwise return the deleted
        // object.
        zigbee.fixture.engine = nullptr;
        // Counted without waiting: the manager must let go of the engine during its destruction,
        // and it keeps the lists it has read.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        QCOMPARE(manager->networks()->count(), 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send"));
        QCOMPARE(manager->removeNode(TestZigbee::homeNetworkUuid(), TestZigbee::sensorAddress()), -1);

        // A new engine works as before, and the manager leaves it cleanly.
        zigbee.fixture.engine = new Engine();
        // Connects the fixture again with the new engine and waits for a whole fetch, so the
        // manager is shown to work after losing an engine.
        QVERIFY(start(zigbee, *manager));
        QCOMPARE(manager->engine(), zigbee.engine());
        // Destroying the manager has to give up its subscription, which shows in the namespaces
        // the client asks for next.
        manager.reset();
        QTRY_VERIFY(!zigbee.notificationNamespaces().contains(QStringLiteral("Zigbee")));
    }

    void anEngineDestroyedDuringTheFetchEndsIt()
    {
        ZigbeeServer zigbee;
        zigbee.server().setReply("Zigbee.GetNetworks", TestServerReply::none());
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        manager.setEngine(zigbee.engine());
        QVERIFY(zigbee.server().waitForRequest("Zigbee.GetNetworks"));
        QVERIFY(manager.fetchingData());
        QSignalSpy fetching(&manager, &ZigbeeManager::fetchingDataChanged);

        delete zigbee.fixture.engine;
        zigbee.fixture.engine = nullptr;
        // No reply will come any more, so the manager itself has to end the fetch, and does so
        // with one signal. Otherwise a view would show it as running for good.
        QVERIFY(!manager.fetchingData());
        QCOMPARE(fetching.count(), 1);
    }

    // A server may list any number of networks, empty entries and the same
    // network twice among them: each network is listed once, and its nodes
    // asked for once, a few networks at a time.
    void aNetworkListOfAnyLengthAsksForEachNetworksNodesOnceAFewAtATime_data()
    {
        // The rows come from a shared helper and fill the columns "listed", the number of
        // different networks, and "entries", the length of the list the server sends. The
        // manager's own budget is passed on and not repeated as a number, so the rows follow it.
        addListLengthRows(2000, int(ZigbeeManager::NetworkBudget.most));
    }

    void aNetworkListOfAnyLengthAsksForEachNetworksNodesOnceAFewAtATime()
    {
        QFETCH(int, listed);
        QFETCH(int, entries);
        ZigbeeServer zigbee;
        const QList<QUuid> ids = DeferredAnswers::ids(listed);
        // Builds a list of the wanted length around the ids. The map made here is the data of one
        // network, and all of them share a serial port, so only the uuid can tell them apart.
        const QVariantList list =
                DeferredAnswers::hostileList(ids, entries, QStringLiteral("networkUuid"), [](const QUuid &id) {
                    return QVariantMap{{QStringLiteral("networkUuid"), id},
                                       {QStringLiteral("serialPort"), QStringLiteral("/dev/ttyUSB0")}};
                });
        zigbee.server().setReply(QStringLiteral("Zigbee.GetNetworks"),
                                 TestServerReply::success({{QStringLiteral("zigbeeNetworks"), list}}));
        // Answers each request for the uuid it names, with one node. A node that landed in the
        // wrong network would show in the counts at the end.
        DeferredAnswers nodes(&zigbee.server(), QStringLiteral("Zigbee.GetNodes"), [](const TestServerRequest &request) {
            const QUuid id = request.params.value(QStringLiteral("networkUuid")).toUuid();
            const QVariantList nodeMaps{TestZigbee::nodeMap(id, TestZigbee::coordinatorAddress(), 0,
                                                            QStringLiteral("Coordinator"),
                                                            QStringLiteral("Maker"), QStringLiteral("Stick"), true, 255)};
            return TestServerReply::success({{QStringLiteral("zigbeeError"), QStringLiteral("ZigbeeErrorNoError")},
                                             {QStringLiteral("zigbeeNodes"), nodeMaps}});
        });
        QVERIFY(zigbee.fixture.connect());
        ZigbeeManager manager;
        QAbstractItemModelTester tester(manager.networks(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        manager.setEngine(zigbee.engine());
        QTRY_VERIFY(!manager.fetchingData());
        // The fetch ends before the nodes are in, so their answers are awaited separately. The
        // long limit allows for many networks that are asked for a few at a time.
        QTRY_COMPARE_WITH_TIMEOUT(nodes.answered(), listed, 60000);
        QVERIFY(zigbee.fixture.sync());

        // Gives an empty text when each network was asked for once and no more than the window's
        // size were open together. Otherwise the text says what was wrong, and QVERIFY2 prints it.
        const QString asked = nodes.askedOnceEach(ids, QStringLiteral("networkUuid"), RequestWindow::DefaultSize);
        QVERIFY2(asked.isEmpty(), qPrintable(asked));
        QCOMPARE(manager.networks()->count(), listed);
        for (int i = 0; i < listed; ++i) {
            const ZigbeeNetwork *network = manager.networks()->get(i);
            // The networks keep the server's order, with the empty and repeated entries left out.
            QCOMPARE(network->networkUuid(), ids.at(i));
            QCOMPARE(network->nodes()->count(), 1);
        }
    }

    void anotherEngineDropsTheNetworksStillToAskFor()
    {
        ZigbeeServer first;
        // Three windows' worth of networks: one is sent and held by the server, and two are still
        // waiting when the engine changes.
        const QList<QUuid> ids = DeferredAnswers::ids(3 * RequestWindow::DefaultSize);
        QVariantList list;
        for (const QUuid &id : ids)
            list.append(QVariantMap{{QStringLiteral("networkUuid"), id}});
        first.server().setReply(QStringLiteral("Zigbee.GetNetworks"),
                                TestServerReply::success({{QStringLiteral("zigbeeNetworks"), list}}));
        first.server().holdBack(QStringLiteral("Zigbee.GetNodes"));
        QVERIFY(first.fixture.connect());
        ZigbeeManager manager;
        manager.setEngine(first.engine());
        QTRY_COMPARE(first.server().heldRequests().count(), RequestWindow::DefaultSize);

        ZigbeeServer next;
        QVERIFY(next.fixture.connect());
        manager.setEngine(next.engine());
        QVERIFY(fetched(manager));
        // The first server's answers ask for no more of its networks.
        for (const TestServerRequest &held : first.server().heldRequests())
            first.server().reply(held, TestServerReply::success({{QStringLiteral("zigbeeNodes"), QVariantList()}}));
        QVERIFY(first.fixture.sync());
        QVERIFY(next.fixture.sync());
        // Each answer would make room for the next network if the old list were still in use. The
        // count staying at one window shows that the waiting networks were dropped along with the
        // engine.
        QCOMPARE(first.server().requestCount(QStringLiteral("Zigbee.GetNodes")), RequestWindow::DefaultSize);
        // The second server is asked for its own two networks and for none of those left over from
        // the first.
        QCOMPARE(next.server().requestCount(QStringLiteral("Zigbee.GetNodes")), 2);
        QCOMPARE(manager.networks()->count(), 2);
    }
};

QTEST_MAIN(TestZigbeeManager)
#include "tst_zigbeemanager.moc"
