// A reply or a burst of notifications of N distinct entries is taken in by
// the fieldbus managers in time that grows with N, not with N squared: each
// row times one intake from the test server over a real socket, for N and
// for N/10 entries, the best of three runs each, and requires the larger to
// take less than 30 times the smaller (linear work gives about 10, a search
// through the list for each entry about 100). Then what the lookups must
// keep: the first of the entries that share a key, a key that changes, an
// entry removed and listed again.

#include "engine/engine.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeeadaptersproxy.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"

#include "enginefixture.h"
#include "growthratio.h"
#include "testbounds.h"
#include "testmodbusrtu.h"
#include "testzigbee.h"
#include "testzwave.h"

#include <QAbstractItemModelTester>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

// A model tester goes through every row at every change of rows: one
// watching a list while it takes in N entries makes the intake N squared
// by itself. The lists are given theirs once they are filled, which checks
// every row then, and every change after.
using Tester = QAbstractItemModelTester;
constexpr auto reportToQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// The n-th entry's id; the ids differ in their last bytes only, as a
// server's numbering gives them.
QUuid entryUuid(int n)
{
    return QUuid(QStringLiteral("{6d1c4a2e-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

QString serialPortOf(int n)
{
    return QStringLiteral("/dev/ttyBench%1").arg(n);
}

QString ieeeAddressOf(int n)
{
    QString address = QStringLiteral("00:0d:6f:00");
    for (int shift = 24; shift >= 0; shift -= 8)
        address += QStringLiteral(":%1").arg((n >> shift) & 0xff, 2, 16, QLatin1Char('0'));
    return address;
}

// The params of a reply as the server frames them, serialised before any
// clock starts.
QByteArray paramsText(const QVariantMap &params)
{
    return QJsonDocument::fromVariant(params).toJson(QJsonDocument::Compact);
}

// What a row sends for n entries, made once: every run of a size sends the
// same bytes.
QByteArray madeOnce(const QString &what, int n, const std::function<QByteArray()> &make)
{
    static QHash<QString, QByteArray> made;
    const QString key = what + QLatin1Char('/') + QString::number(n);
    auto bytes = made.find(key);
    if (bytes == made.end())
        bytes = made.insert(key, make());
    return *bytes;
}

QVariantMap zwaveNetwork(int n)
{
    return TestZWave::networkMap(entryUuid(n), serialPortOf(n), 0xC0DE0000u + uint(n));
}

QVariantMap zwaveController(const QUuid &networkUuid)
{
    return TestZWave::nodeMap(networkUuid, TestZWave::ControllerId, QStringLiteral("Controller"),
                              QStringLiteral("StaticController"), QStringLiteral("CentralController"),
                              QStringLiteral("CentralController"));
}

QVariantMap zigbeeNetwork(int n, const QString &serialPort)
{
    return {{QStringLiteral("networkUuid"), entryUuid(n)},
            {QStringLiteral("serialPort"), serialPort},
            {QStringLiteral("baudRate"), 115200},
            {QStringLiteral("macAddress"), ieeeAddressOf(n)},
            {QStringLiteral("backend"), QStringLiteral("deCONZ")},
            {QStringLiteral("networkState"), QStringLiteral("ZigbeeNetworkStateOnline")}};
}

QVariantMap zigbeeNetwork(int n)
{
    return zigbeeNetwork(n, serialPortOf(n));
}

// The n-th node; its network address is n + 1.
QVariantMap zigbeeNode(const QUuid &networkUuid, int n)
{
    return TestZigbee::nodeMap(networkUuid, ieeeAddressOf(n), n + 1, QStringLiteral("ZigbeeNodeTypeRouter"),
                               QStringLiteral("Bench"), QStringLiteral("Bulb"), true, 200);
}

// The n-th node with only what tells it from the others: where reading a
// node costs little, a walk through the nodes listed costs most.
QVariantMap bareZigbeeNode(const QUuid &networkUuid, int n)
{
    return {{QStringLiteral("networkUuid"), networkUuid.toString(QUuid::WithoutBraces)},
            {QStringLiteral("ieeeAddress"), ieeeAddressOf(n)},
            {QStringLiteral("networkAddress"), n + 1}};
}

QVariantMap modbusRtuMaster(int n)
{
    QVariantMap master = TestModbusRtu::fixtureMaster();
    master.insert(QStringLiteral("modbusUuid"), entryUuid(n));
    master.insert(QStringLiteral("serialPort"), serialPortOf(n));
    return master;
}

// The messages as the server frames them, in one write; made before any
// clock starts.
QByteArray framed(const QList<QVariantMap> &messages)
{
    QByteArray bytes;
    for (const QVariantMap &message : messages)
        bytes += TestServer::frame(message);
    return bytes;
}

// Runs the event loop until done() holds, asked each time the sender emits
// the signal; false when it does not hold within two minutes.
template<typename Sender, typename Signal>
bool waitUntil(const Sender *sender, Signal signal, const std::function<bool()> &done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer::singleShot(120000, &loop, [&loop]() { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&loop, &done]() {
        if (done())
            loop.exit(0);
    });
    return loop.exec() == 0;
}

// One intake of n entries on a connected fixture: prepares what is not
// timed, then times the act up to the last entry taken in, in ms, and checks
// the result through Qt Test (the caller stops when the test failed).
using Intake = std::function<double(EngineFixture &fixture, int n)>;

// Serves a network list of n networks made by make(i).
template<typename Make>
void serveNetworks(EngineFixture &fixture, const QString &method, const QString &key, int n, Make make)
{
    const QByteArray params = madeOnce(QString::fromLatin1(Q_FUNC_INFO) + method, n, [&]() {
        QVariantList networks;
        networks.reserve(n);
        for (int i = 0; i < n; ++i)
            networks.append(make(i));
        return paramsText({{key, networks}});
    });
    fixture.server.setReply(method, TestServerReply::successWithParamsText(params));
}

// "ZWave.GetNetworks" with n networks, up to the last one listed.
double zwaveNetworkList(EngineFixture &fixture, int n)
{
    serveNetworks(fixture, QStringLiteral("ZWave.GetNetworks"), QStringLiteral("networks"), n, zwaveNetwork);
    fixture.server.holdBack(QStringLiteral("ZWave.GetNodes"));
    ZWaveManager manager;
    ZWaveNetworks *networks = manager.networks();

    CpuClock clock;
    manager.setEngine(fixture.engine);
    const bool listed = waitUntil(&manager, &ZWaveManager::fetchingDataChanged, [&manager, networks, n]() {
        return !manager.fetchingData() && networks->count() == n;
    });
    const double ms = clock.nsecsElapsed() / 1e6;
    const Tester tester(networks, reportToQtTest);

    [&]() {
        QVERIFY2(listed, qPrintable(QStringLiteral("%1 of %2 networks listed").arg(networks->count()).arg(n)));
        QCOMPARE(networks->get(0)->networkUuid(), entryUuid(0));
        QCOMPARE(networks->getNetwork(entryUuid(0))->serialPort(), serialPortOf(0));
        QCOMPARE(networks->getNetwork(entryUuid(n - 1))->serialPort(), serialPortOf(n - 1));
        QVERIFY(!networks->getNetwork(entryUuid(n)));
    }();
    return ms;
}

// n Z-Wave networks listed, each of which announces a device
// ("ZWave.NodeAdded"), up to the last network's device listed. The manager
// finds the network of a node list that comes ("ZWave.GetNodes") the same
// way; those come one round trip after the other, whose time would hide
// what the lookups cost.
double zwaveNodesAnnounced(EngineFixture &fixture, int n)
{
    serveNetworks(fixture, QStringLiteral("ZWave.GetNetworks"), QStringLiteral("networks"), n, zwaveNetwork);
    fixture.server.holdBack(QStringLiteral("ZWave.GetNodes"));
    ZWaveManager manager;
    manager.setEngine(fixture.engine);
    if (!QTest::qWaitFor([&manager, n]() { return !manager.fetchingData() && manager.networks()->count() == n; },
                         120000)) {
        QTest::qFail("The network list did not come", __FILE__, __LINE__);
        return 0;
    }
    const Tester tester(manager.networks(), reportToQtTest);
    QList<QVariantMap> messages;
    messages.reserve(n);
    for (int i = 0; i < n; ++i) {
        messages.append(TestServer::notification(QStringLiteral("ZWave.NodeAdded"),
                                                 {{QStringLiteral("networkUuid"), entryUuid(i)},
                                                  {QStringLiteral("node"), zwaveController(entryUuid(i))}}));
    }
    const QByteArray bytes = madeOnce(QString::fromLatin1(Q_FUNC_INFO), n, [&messages]() { return framed(messages); });
    ZWaveNodes *lastNodes = manager.networks()->get(n - 1)->nodes();

    CpuClock clock;
    fixture.server.sendRaw(bytes);
    const bool listed = waitUntil(lastNodes, &ZWaveNodes::countChanged, [lastNodes]() { return lastNodes->count() == 1; });
    const double ms = clock.nsecsElapsed() / 1e6;

    [&]() {
        QVERIFY2(listed, "The last network's device did not come");
        for (int row : {0, n / 2, n - 1}) {
            const ZWaveNetwork *network = manager.networks()->get(row);
            QCOMPARE(network->nodes()->count(), 1);
            QCOMPARE(network->nodes()->get(0)->networkUuid(), network->networkUuid());
        }
    }();
    return ms;
}

// "Zigbee.GetNetworks" with n networks, the last on an adapter's port,
// while a list of the adapters free of a network is shown, up to the last
// network listed.
double zigbeeNetworkList(EngineFixture &fixture, int n)
{
    const QString usedPort = QStringLiteral("/dev/ttyUSB0");
    serveNetworks(fixture, QStringLiteral("Zigbee.GetNetworks"), QStringLiteral("zigbeeNetworks"), n,
                  [n, &usedPort](int i) { return i == n - 1 ? zigbeeNetwork(i, usedPort) : zigbeeNetwork(i); });
    fixture.server.holdBack(QStringLiteral("Zigbee.GetNodes"));
    ZigbeeManager manager;
    ZigbeeNetworks *networks = manager.networks();
    ZigbeeAdaptersProxy freeAdapters;
    Tester proxyTester(&freeAdapters, reportToQtTest);
    freeAdapters.setManager(&manager);
    freeAdapters.setOnlyUnused(true);

    CpuClock clock;
    manager.setEngine(fixture.engine);
    const bool listed = waitUntil(&manager, &ZigbeeManager::fetchingDataChanged, [&manager, networks, n]() {
        return !manager.fetchingData() && networks->count() == n;
    });
    const double ms = clock.nsecsElapsed() / 1e6;
    const Tester networksTester(networks, reportToQtTest);

    [&]() {
        QVERIFY2(listed, qPrintable(QStringLiteral("%1 of %2 networks listed").arg(networks->count()).arg(n)));
        QCOMPARE(networks->getNetwork(entryUuid(0))->serialPort(), serialPortOf(0));
        QCOMPARE(networks->findBySerialPort(usedPort)->networkUuid(), entryUuid(n - 1));
        QVERIFY(!networks->findBySerialPort(serialPortOf(n - 1)));
        // The fixture's four adapters, less the one the last network took.
        QCOMPARE(freeAdapters.count(), 3);
        for (int row = 0; row < freeAdapters.count(); ++row)
            QVERIFY(freeAdapters.get(row)->serialPort() != usedPort);
    }();
    return ms;
}

// n Zigbee networks listed, each of which announces a node
// ("Zigbee.NodeAdded"), up to the last network's node listed; the manager
// finds the network of every node of a node list the same way.
double zigbeeNodesAnnounced(EngineFixture &fixture, int n)
{
    serveNetworks(fixture, QStringLiteral("Zigbee.GetNetworks"), QStringLiteral("zigbeeNetworks"), n,
                  [](int i) { return zigbeeNetwork(i); });
    fixture.server.holdBack(QStringLiteral("Zigbee.GetNodes"));
    ZigbeeManager manager;
    manager.setEngine(fixture.engine);
    if (!QTest::qWaitFor([&manager, n]() { return !manager.fetchingData() && manager.networks()->count() == n; },
                         120000)) {
        QTest::qFail("The network list did not come", __FILE__, __LINE__);
        return 0;
    }
    const Tester tester(manager.networks(), reportToQtTest);
    QList<QVariantMap> messages;
    messages.reserve(n);
    for (int i = 0; i < n; ++i) {
        messages.append(TestServer::notification(QStringLiteral("Zigbee.NodeAdded"),
                                                 {{QStringLiteral("zigbeeNode"), zigbeeNode(entryUuid(i), i)}}));
    }
    const QByteArray bytes = madeOnce(QString::fromLatin1(Q_FUNC_INFO), n, [&messages]() { return framed(messages); });
    ZigbeeNodes *lastNodes = manager.networks()->get(n - 1)->nodes();

    CpuClock clock;
    fixture.server.sendRaw(bytes);
    const bool listed =
            waitUntil(lastNodes, &ZigbeeNodes::countChanged, [lastNodes]() { return lastNodes->count() == 1; });
    const double ms = clock.nsecsElapsed() / 1e6;

    [&]() {
        QVERIFY2(listed, "The last network's node did not come");
        for (int row : {0, n / 2, n - 1}) {
            const ZigbeeNetwork *network = manager.networks()->get(row);
            QCOMPARE(network->nodes()->count(), 1);
            QCOMPARE(network->nodes()->get(0)->ieeeAddress(), ieeeAddressOf(row));
        }
    }();
    return ms;
}

// A Zigbee manager that lists one network and its n nodes, from one
// "Zigbee.GetNodes" reply; the time from giving it the engine to the last
// node listed goes to ms.
std::unique_ptr<ZigbeeManager> zigbeeNodesOfOneNetwork(EngineFixture &fixture, int n, double &ms)
{
    const QUuid networkUuid = entryUuid(0);
    serveNetworks(fixture, QStringLiteral("Zigbee.GetNetworks"), QStringLiteral("zigbeeNetworks"), 1,
                  [](int i) { return zigbeeNetwork(i); });
    QVariantList nodes;
    nodes.reserve(n);
    for (int i = 0; i < n; ++i)
        nodes.append(zigbeeNode(networkUuid, i));
    fixture.server.setReply(QStringLiteral("Zigbee.GetNodes"),
                            TestServerReply::successWithParamsText(
                                    paramsText({{QStringLiteral("zigbeeError"), QStringLiteral("ZigbeeErrorNoError")},
                                                {QStringLiteral("zigbeeNodes"), nodes}})));
    auto manager = std::make_unique<ZigbeeManager>();
    ZigbeeNetworks *networks = manager->networks();

    CpuClock clock;
    manager->setEngine(fixture.engine);
    const bool listed = waitUntil(networks, &ZigbeeNetworks::countChanged, [networks]() { return networks->count() == 1; })
            && waitUntil(networks->get(0)->nodes(), &ZigbeeNodes::countChanged,
                         [nodes = networks->get(0)->nodes(), n]() { return nodes->count() == n; });
    ms = clock.nsecsElapsed() / 1e6;
    if (!listed) {
        QTest::qFail("The nodes did not come", __FILE__, __LINE__);
        return manager;
    }
    const Tester networksTester(networks, reportToQtTest);
    const Tester nodesTester(networks->get(0)->nodes(), reportToQtTest);
    return manager;
}

// n nodes spread evenly over that many networks (those of one network
// numbered on from those of the one before), all in the answer to the
// first "Zigbee.GetNodes" request, as a server may list the nodes of every
// network: the processor time from giving a new manager the engine to the
// last node listed and every request answered, in ns; -1 once it has
// recorded a failure. The same message of the same nodes costs the same to
// read and to list however they are spread: what the manager or the list
// does for each node with the nodes of its network already listed is what
// differs.
qint64 zigbeeNodesOverNetworks(EngineFixture &fixture, int n, int networks)
{
    serveNetworks(fixture, QStringLiteral("Zigbee.GetNetworks"), QStringLiteral("zigbeeNetworks"), networks,
                  [](int i) { return zigbeeNetwork(i); });
    const int each = n / networks;
    const QByteArray nodesText = madeOnce(QString::fromLatin1(Q_FUNC_INFO) + QString::number(networks), n, [&]() {
        QVariantList nodes;
        nodes.reserve(n);
        for (int i = 0; i < n; ++i)
            nodes.append(bareZigbeeNode(entryUuid(i / each), i));
        return paramsText({{QStringLiteral("zigbeeError"), QStringLiteral("ZigbeeErrorNoError")},
                           {QStringLiteral("zigbeeNodes"), nodes}});
    });
    static const QByteArray noNodes =
            paramsText({{QStringLiteral("zigbeeError"), QStringLiteral("ZigbeeErrorNoError")},
                        {QStringLiteral("zigbeeNodes"), QVariantList()}});
    auto asked = std::make_shared<int>(0);
    fixture.server.setHandler(QStringLiteral("Zigbee.GetNodes"), [asked, nodesText](const TestServerRequest &) {
        return TestServerReply::successWithParamsText(++*asked == 1 ? nodesText : noNodes);
    });
    ZigbeeManager manager;
    ZigbeeNetworks *list = manager.networks();

    CpuClock clock;
    manager.setEngine(fixture.engine);
    const bool listed =
            waitUntil(list, &ZigbeeNetworks::countChanged, [list, networks]() { return list->count() == networks; })
            && waitUntil(list->get(networks - 1)->nodes(), &ZigbeeNodes::countChanged,
                         [nodes = list->get(networks - 1)->nodes(), each]() { return nodes->count() == each; })
            && QTest::qWaitFor([&asked, networks]() { return *asked == networks; }, TestBounds::linkAnswers())
            && fixture.sync();
    const qint64 nanoseconds = clock.nsecsElapsed();
    fixture.server.removeHandlers(QStringLiteral("Zigbee.GetNodes"));

    [&]() {
        QVERIFY2(listed, qPrintable(QStringLiteral("The nodes of %1 networks did not come").arg(networks)));
        const Tester networksTester(list, reportToQtTest);
        for (int network = 0; network < networks; ++network) {
            ZigbeeNodes *nodes = list->getNetwork(entryUuid(network))->nodes();
            const Tester nodesTester(nodes, reportToQtTest);
            QCOMPARE(nodes->count(), each);
            QCOMPARE(nodes->getNode(ieeeAddressOf(network * each)), nodes->get(0));
            QCOMPARE(nodes->getNode(ieeeAddressOf(network * each + each - 1)), nodes->get(each - 1));
        }
    }();
    return QTest::currentTestFailed() ? -1 : nanoseconds;
}

// "Zigbee.GetNodes" with n nodes of one network, up to the last one listed.
double zigbeeNodesByIeeeAddress(EngineFixture &fixture, int n)
{
    double ms = 0;
    const std::unique_ptr<ZigbeeManager> manager = zigbeeNodesOfOneNetwork(fixture, n, ms);
    if (QTest::currentTestFailed())
        return ms;

    [&]() {
        ZigbeeNodes *nodes = manager->networks()->get(0)->nodes();
        QCOMPARE(nodes->count(), n);
        QCOMPARE(nodes->getNode(ieeeAddressOf(0)), nodes->get(0));
        QCOMPARE(nodes->getNode(ieeeAddressOf(n - 1)), nodes->get(n - 1));
        QVERIFY(!nodes->getNode(ieeeAddressOf(n)));
    }();
    return ms;
}

// Each of n listed nodes named by its network address, as a node's page
// names its neighbors.
double zigbeeNodesByNetworkAddress(EngineFixture &fixture, int n)
{
    double intakeMs = 0;
    const std::unique_ptr<ZigbeeManager> manager = zigbeeNodesOfOneNetwork(fixture, n, intakeMs);
    if (QTest::currentTestFailed())
        return 0;
    ZigbeeNodes *nodes = manager->networks()->get(0)->nodes();

    // A look-up is cheap: each is asked many times over, so that the time
    // of a hundredth of them is well above the noise.
    CpuClock clock;
    int misnamed = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < n; ++i)
            misnamed += nodes->getNodeByNetworkAddress(ushort(i + 1)) != nodes->get(i);
    }
    const double ms = clock.nsecsElapsed() / 1e6;

    [&]() {
        QCOMPARE(misnamed, 0);
        QVERIFY(!nodes->getNodeByNetworkAddress(ushort(n + 1)));
    }();
    return ms;
}

// Sends the messages in one write and waits, from before the write, until
// done() holds, asked at each change of the list's count.
template<typename List>
double announced(EngineFixture &fixture, const QList<QVariantMap> &messages, List *list,
                 const std::function<bool()> &done)
{
    const QByteArray bytes = madeOnce(QString::fromLatin1(Q_FUNC_INFO), int(messages.count()), [&messages]() { return framed(messages); });
    CpuClock clock;
    fixture.server.sendRaw(bytes);
    const bool arrived = waitUntil(list, &List::countChanged, done);
    const double ms = clock.nsecsElapsed() / 1e6;
    const Tester tester(list, reportToQtTest);
    if (!arrived)
        QTest::qFail(qPrintable(QStringLiteral("%1 of the %2 announced entries listed").arg(list->count()).arg(messages.count())),
                     __FILE__, __LINE__);
    return ms;
}

// n adapters announced one by one, "Zigbee.AdapterAdded" each.
double zigbeeAdaptersAnnounced(EngineFixture &fixture, int n)
{
    ZigbeeManager manager;
    ZigbeeAdapters *adapters = manager.adapters();
    manager.setEngine(fixture.engine);
    if (!QTest::qWaitFor([&manager]() { return !manager.fetchingData(); }, 10000) || !fixture.sync()) {
        QTest::qFail("The fetch did not end", __FILE__, __LINE__);
        return 0;
    }
    const int before = adapters->count();
    QList<QVariantMap> messages;
    for (int i = 0; i < n; ++i) {
        const QVariantMap adapter = TestZigbee::adapterMap(serialPortOf(i), QStringLiteral("Bench stick"),
                                                           QStringLiteral("A stick"), true, QStringLiteral("deCONZ"));
        messages.append(TestServer::notification(QStringLiteral("Zigbee.AdapterAdded"), {{QStringLiteral("adapter"), adapter}}));
    }

    const double ms = announced(fixture, messages, adapters, [adapters, before, n]() { return adapters->count() == before + n; });

    [&]() {
        QVERIFY(before > 0);
        QCOMPARE(adapters->findBySerialPort(serialPortOf(0)), adapters->get(before));
        QCOMPARE(adapters->findBySerialPort(serialPortOf(n - 1)), adapters->get(before + n - 1));
        QVERIFY(!adapters->findBySerialPort(serialPortOf(n)));
    }();
    return ms;
}

// A Modbus RTU manager whose fetch, masters and then ports, is over.
bool fetchedModbus(EngineFixture &fixture, ModbusRtuManager &manager)
{
    manager.setEngine(fixture.engine);
    return QTest::qWaitFor([&manager]() { return !manager.fetchingData(); }, 10000) && fixture.sync();
}

// n serial ports announced one by one, "ModbusRtu.SerialPortAdded" each.
double modbusSerialPortsAnnounced(EngineFixture &fixture, int n)
{
    ModbusRtuManager manager;
    SerialPorts *ports = manager.serialPorts();
    if (!fetchedModbus(fixture, manager)) {
        QTest::qFail("The fetch did not end", __FILE__, __LINE__);
        return 0;
    }
    const int before = ports->count();
    QList<QVariantMap> messages;
    for (int i = 0; i < n; ++i) {
        messages.append(TestServer::notification(QStringLiteral("ModbusRtu.SerialPortAdded"),
                                                 {{QStringLiteral("serialPort"), TestModbusRtu::serialPortMap(serialPortOf(i))}}));
    }

    const double ms = announced(fixture, messages, ports, [ports, before, n]() { return ports->count() == before + n; });

    [&]() {
        QVERIFY(before > 0);
        QCOMPARE(ports->find(serialPortOf(0)), ports->get(before));
        QCOMPARE(ports->find(serialPortOf(n - 1)), ports->get(before + n - 1));
        QVERIFY(!ports->find(serialPortOf(n)));
    }();
    return ms;
}

// n masters announced one by one, "ModbusRtu.ModbusRtuMasterAdded" each.
double modbusMastersAnnounced(EngineFixture &fixture, int n)
{
    ModbusRtuManager manager;
    ModbusRtuMasters *masters = manager.modbusRtuMasters();
    if (!fetchedModbus(fixture, manager)) {
        QTest::qFail("The fetch did not end", __FILE__, __LINE__);
        return 0;
    }
    const int before = masters->count();
    QList<QVariantMap> messages;
    for (int i = 0; i < n; ++i) {
        messages.append(TestServer::notification(QStringLiteral("ModbusRtu.ModbusRtuMasterAdded"),
                                                 {{QStringLiteral("modbusRtuMaster"), modbusRtuMaster(i)}}));
    }

    const double ms =
            announced(fixture, messages, masters, [masters, before, n]() { return masters->count() == before + n; });

    [&]() {
        QVERIFY(before > 0);
        QCOMPARE(masters->getModbusRtuMaster(entryUuid(0)), masters->get(before));
        QCOMPARE(masters->getModbusRtuMaster(entryUuid(n - 1))->serialPort(), serialPortOf(n - 1));
        QVERIFY(!masters->getModbusRtuMaster(entryUuid(n)));
    }();
    return ms;
}

// A list whose items are found by a key: what a row of the lookup table
// does with it. Each item gets a key made from a number; items of one key
// are told apart by their pointers.
struct KeyedList
{
    QAbstractItemModel *model;
    std::function<QObject *(int key)> add;
    std::function<QObject *(int key)> find;
    // Removes the item found (the list's own removal, by the item's key).
    std::function<void(QObject *item)> remove;
    // Gives the listed item another key; empty for a key that never changes.
    std::function<void(QObject *item, int key)> rekey;
};

// Makes the list, owned by owner.
using MakeKeyedList = std::function<KeyedList(QObject *owner)>;

// A running number for what must differ between items of one key.
int serial()
{
    static int next = 1000000;
    return ++next;
}

KeyedList zwaveNetworksByUuid(QObject *owner)
{
    auto *list = new ZWaveNetworks(owner);
    return {list,
            [list](int key) {
                auto *network = new ZWaveNetwork(entryUuid(key), serialPortOf(serial()));
                list->addNetwork(network);
                return network;
            },
            [list](int key) { return list->getNetwork(entryUuid(key)); },
            [list](QObject *item) { list->removeNetwork(static_cast<ZWaveNetwork *>(item)->networkUuid()); },
            {}};
}

ZigbeeNetwork *zigbeeNetworkItem(const QUuid &networkUuid, const QString &serialPort)
{
    auto *network = new ZigbeeNetwork();
    network->setNetworkUuid(networkUuid);
    network->setSerialPort(serialPort);
    return network;
}

KeyedList zigbeeNetworksByUuid(QObject *owner)
{
    auto *list = new ZigbeeNetworks(owner);
    return {list,
            [list](int key) {
                ZigbeeNetwork *network = zigbeeNetworkItem(entryUuid(key), serialPortOf(serial()));
                list->addNetwork(network);
                return network;
            },
            [list](int key) { return list->getNetwork(entryUuid(key)); },
            [list](QObject *item) { list->removeNetwork(static_cast<ZigbeeNetwork *>(item)->networkUuid()); },
            [](QObject *item, int key) { static_cast<ZigbeeNetwork *>(item)->setNetworkUuid(entryUuid(key)); }};
}

KeyedList zigbeeNetworksBySerialPort(QObject *owner)
{
    auto *list = new ZigbeeNetworks(owner);
    return {list,
            [list](int key) {
                ZigbeeNetwork *network = zigbeeNetworkItem(entryUuid(serial()), serialPortOf(key));
                list->addNetwork(network);
                return network;
            },
            [list](int key) { return list->findBySerialPort(serialPortOf(key)); },
            [list](QObject *item) { list->removeNetwork(static_cast<ZigbeeNetwork *>(item)->networkUuid()); },
            [](QObject *item, int key) { static_cast<ZigbeeNetwork *>(item)->setSerialPort(serialPortOf(key)); }};
}

KeyedList zigbeeNodeListByIeeeAddress(QObject *owner)
{
    auto *list = new ZigbeeNodes(owner);
    return {list,
            [list](int key) {
                auto *node = new ZigbeeNode(entryUuid(0), ieeeAddressOf(key));
                node->setNetworkAddress(ushort(serial()));
                list->addNode(node);
                return node;
            },
            [list](int key) { return list->getNode(ieeeAddressOf(key)); },
            [list](QObject *item) { list->removeNode(static_cast<ZigbeeNode *>(item)->ieeeAddress()); },
            {}};
}

KeyedList zigbeeNodeListByNetworkAddress(QObject *owner)
{
    auto *list = new ZigbeeNodes(owner);
    return {list,
            [list](int key) {
                auto *node = new ZigbeeNode(entryUuid(0), ieeeAddressOf(serial()));
                node->setNetworkAddress(ushort(key));
                list->addNode(node);
                return node;
            },
            [list](int key) { return list->getNodeByNetworkAddress(ushort(key)); },
            [list](QObject *item) { list->removeNode(static_cast<ZigbeeNode *>(item)->ieeeAddress()); },
            [](QObject *item, int key) { static_cast<ZigbeeNode *>(item)->setNetworkAddress(ushort(key)); }};
}

KeyedList zigbeeAdaptersBySerialPort(QObject *owner)
{
    auto *list = new ZigbeeAdapters(owner);
    return {list,
            [list](int key) {
                auto *adapter = new ZigbeeAdapter();
                adapter->setSerialPort(serialPortOf(key));
                list->addAdapter(adapter);
                return adapter;
            },
            [list](int key) { return list->findBySerialPort(serialPortOf(key)); },
            [list](QObject *item) { list->removeAdapter(static_cast<ZigbeeAdapter *>(item)->serialPort()); },
            [](QObject *item, int key) { static_cast<ZigbeeAdapter *>(item)->setSerialPort(serialPortOf(key)); }};
}

KeyedList serialPortsByLocation(QObject *owner)
{
    auto *list = new SerialPorts(owner);
    return {list,
            [list](int key) {
                auto *port = new SerialPort(serialPortOf(key), QStringLiteral("Bench"), QString::number(serial()),
                                            QString());
                list->addSerialPort(port);
                return port;
            },
            [list](int key) { return list->find(serialPortOf(key)); },
            [list](QObject *item) { list->removeSerialPort(static_cast<SerialPort *>(item)->systemLocation()); },
            {}};
}

KeyedList modbusRtuMastersByUuid(QObject *owner)
{
    auto *list = new ModbusRtuMasters(owner);
    return {list,
            [list](int key) {
                auto *master = new ModbusRtuMaster();
                master->setModbusUuid(entryUuid(key));
                master->setSerialPort(serialPortOf(serial()));
                list->addModbusRtuMaster(master);
                return master;
            },
            [list](int key) { return list->getModbusRtuMaster(entryUuid(key)); },
            [list](QObject *item) { list->removeModbusRtuMaster(static_cast<ModbusRtuMaster *>(item)->modbusUuid()); },
            {}};
}

// A connected engine on a server that speaks every fieldbus namespace.
struct FieldbusServer
{
    EngineFixture fixture;
    TestZWave zwave{&fixture.server};
    TestZigbee zigbee{&fixture.server};
    TestModbusRtu modbus{&fixture.server};
};

} // namespace

Q_DECLARE_METATYPE(Intake)
Q_DECLARE_METATYPE(MakeKeyedList)

class TestFieldbusReplySize : public QObject
{
    Q_OBJECT

private:
    static QStringList shownPorts(const ZigbeeAdaptersProxy &adapters)
    {
        QStringList ports;
        for (int row = 0; row < adapters.count(); ++row)
            ports.append(adapters.get(row)->serialPort());
        return ports;
    }

private slots:
    void initTestCase()
    {
        // As the program logs: the debug lines of a reply name all its
        // entries, and would be most of what is timed.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
    }

    // Among items of one key, the first in row order is found, also after
    // it left and when another came behind it; an item whose key changed is
    // found by its new key only. More items than a list goes through one by
    // one, so that its table answers.
    void aLookupFindsTheFirstItemWithTheKey_data()
    {
        QTest::addColumn<MakeKeyedList>("make");
        QTest::newRow("Z-Wave networks by uuid") << MakeKeyedList(zwaveNetworksByUuid);
        QTest::newRow("Zigbee networks by uuid") << MakeKeyedList(zigbeeNetworksByUuid);
        QTest::newRow("Zigbee networks by serial port") << MakeKeyedList(zigbeeNetworksBySerialPort);
        QTest::newRow("Zigbee nodes by IEEE address") << MakeKeyedList(zigbeeNodeListByIeeeAddress);
        QTest::newRow("Zigbee nodes by network address") << MakeKeyedList(zigbeeNodeListByNetworkAddress);
        QTest::newRow("Zigbee adapters by serial port") << MakeKeyedList(zigbeeAdaptersBySerialPort);
        QTest::newRow("serial ports by location") << MakeKeyedList(serialPortsByLocation);
        QTest::newRow("Modbus masters by uuid") << MakeKeyedList(modbusRtuMastersByUuid);
    }

    void aLookupFindsTheFirstItemWithTheKey()
    {
        QFETCH(MakeKeyedList, make);
        QObject owner;
        const KeyedList list = make(&owner);
        const Tester tester(list.model, reportToQtTest);
        QList<QObject *> items;
        for (int key = 0; key < 40; ++key)
            items.append(list.add(key));
        QObject *again = list.add(7);
        QCOMPARE(list.model->rowCount(), 41);
        QCOMPARE(list.find(0), items.at(0));
        QCOMPARE(list.find(39), items.at(39));
        QCOMPARE(list.find(7), items.at(7));
        QVERIFY(!list.find(40));

        list.remove(items.at(7));
        QCOMPARE(list.model->rowCount(), 40);
        QCOMPARE(list.find(7), again);
        QObject *third = list.add(7);
        QCOMPARE(list.find(7), again);
        list.remove(again);
        QCOMPARE(list.find(7), third);
        QCOMPARE(list.find(8), items.at(8));

        if (!list.rekey)
            return;
        list.rekey(items.at(3), 500);
        QCOMPARE(list.find(500), items.at(3));
        QVERIFY(!list.find(3));
        // Given the key of an item before it, it is not the first with it.
        list.rekey(items.at(20), 10);
        QCOMPARE(list.find(10), items.at(10));
        list.remove(items.at(10));
        QCOMPARE(list.find(10), items.at(20));
        QVERIFY(!list.find(20));
    }

    // A Z-Wave network that the server removes and adds again is the new
    // object, in the last row, and its devices go to it.
    void aZWaveNetworkRemovedAndAddedAgainIsTheNewOne()
    {
        FieldbusServer server;
        for (int i = 0; i < 40; ++i)
            server.zwave.networks.append(zwaveNetwork(i));
        QVERIFY(server.fixture.connect());
        ZWaveManager manager;
        ZWaveNetworks *networks = manager.networks();
        const Tester tester(networks, reportToQtTest);
        manager.setEngine(server.fixture.engine);
        QTRY_VERIFY(!manager.fetchingData());
        QVERIFY(server.fixture.sync());
        const int listed = networks->count();
        QCOMPARE(listed, 41);
        ZWaveNetwork *before = networks->getNetwork(entryUuid(5));
        QVERIFY(before);

        QVariantMap added = zwaveNetwork(5);
        added.insert(QStringLiteral("homeId"), 0xBEEF);
        server.fixture.server.sendMessages(
                {TestServer::notification(QStringLiteral("ZWave.NetworkRemoved"), {{QStringLiteral("networkUuid"), entryUuid(5)}}),
                 TestServer::notification(QStringLiteral("ZWave.NetworkAdded"), {{QStringLiteral("network"), added}}),
                 TestServer::notification(QStringLiteral("ZWave.NodeAdded"),
                                          {{QStringLiteral("networkUuid"), entryUuid(5)},
                                           {QStringLiteral("node"), zwaveController(entryUuid(5))}})});
        QVERIFY(server.fixture.sync());

        QCOMPARE(networks->count(), listed);
        ZWaveNetwork *after = networks->getNetwork(entryUuid(5));
        QVERIFY(after && after != before);
        QCOMPARE(after->homeId(), 0xBEEFu);
        QCOMPARE(networks->get(listed - 1), after);
        QCOMPARE(after->nodes()->count(), 1);
        QCOMPARE(networks->getNetwork(entryUuid(6)), networks->get(6));
    }

    // A Zigbee network moved to another serial port frees its old one in
    // the list of free adapters, and is found on the new one.
    void aZigbeeNetworkMovedToAnotherPortFreesItsAdapter()
    {
        FieldbusServer server;
        for (int i = 0; i < 40; ++i)
            server.zigbee.networks.append(zigbeeNetwork(i));
        QVERIFY(server.fixture.connect());
        ZigbeeManager manager;
        ZigbeeAdaptersProxy freeAdapters;
        const Tester proxyTester(&freeAdapters, reportToQtTest);
        freeAdapters.setManager(&manager);
        freeAdapters.setOnlyUnused(true);
        const Tester tester(manager.networks(), reportToQtTest);
        manager.setEngine(server.fixture.engine);
        QTRY_VERIFY(!manager.fetchingData());
        QVERIFY(server.fixture.sync());
        const QString usedPort = QStringLiteral("/dev/ttyUSB1");
        ZigbeeNetwork *moved = manager.networks()->findBySerialPort(usedPort);
        QVERIFY(moved);
        QCOMPARE(moved->networkUuid(), TestZigbee::secondNetworkUuid());
        QVERIFY(!shownPorts(freeAdapters).contains(usedPort));

        QVERIFY(server.zigbee.changeNetwork(TestZigbee::secondNetworkUuid(), QStringLiteral("serialPort"),
                                            QStringLiteral("/dev/ttyMoved")));
        // The list of free adapters follows a change of the number of networks.
        server.fixture.server.sendNotification(QStringLiteral("Zigbee.NetworkAdded"),
                                               {{QStringLiteral("zigbeeNetwork"), zigbeeNetwork(40)}});
        QVERIFY(server.fixture.sync());

        QCOMPARE(manager.networks()->findBySerialPort(QStringLiteral("/dev/ttyMoved")), moved);
        QVERIFY(!manager.networks()->findBySerialPort(usedPort));
        QVERIFY(shownPorts(freeAdapters).contains(usedPort));
        QCOMPARE(manager.networks()->findBySerialPort(serialPortOf(39))->networkUuid(), entryUuid(39));
    }

    // A network's nodes cost about as much all in one network as spread
    // over ten: the same message of nodes is read and listed either way,
    // but a walk through a network's nodes for each node goes ten times as
    // far in one network of them all. Such a walk at the budget costs less than the
    // nodes' own reading, so a growth between sizes hides it in the noise;
    // here what differs is the walk alone.
    void aNetworksNodesCostAboutTheSameAllInOneNetworkAsSpreadOverTen()
    {
        static constexpr int Spread = 10;
        // One network's nodes came out at 0.9 to 1.1 times those spread
        // over ten, idle and beside eight busy processes; a walk through
        // the nodes listed for each new one at 1.8 to 2.2.
        static constexpr double Bound = 1.5;
        FieldbusServer server;
        QVERIFY(server.fixture.connect());
        const int n = int(ZigbeeManager::NodeBudget.most);
        qint64 one = std::numeric_limits<qint64>::max();
        qint64 spread = std::numeric_limits<qint64>::max();
        // Taking turns, the best of each comes from the same stretch of the
        // machine's load.
        for (int attempt = 0; attempt < 7 && !QTest::currentTestFailed(); ++attempt) {
            const qint64 inOne = zigbeeNodesOverNetworks(server.fixture, n, 1);
            const qint64 inTen = zigbeeNodesOverNetworks(server.fixture, n, Spread);
            if (inOne < 0 || inTen < 0)
                return;
            one = std::min(one, inOne);
            spread = std::min(spread, inTen);
        }
        const double ratio = double(one) / double(spread);
        const QString figures = QStringLiteral("%1 nodes took %2 ms of processor time in one network, %3 ms over %4 "
                                               "networks: %5 times (at most %6)")
                                        .arg(n)
                                        .arg(double(one) / 1e6, 0, 'f', 1)
                                        .arg(double(spread) / 1e6, 0, 'f', 1)
                                        .arg(Spread)
                                        .arg(ratio, 0, 'f', 2)
                                        .arg(Bound, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(ratio < Bound, qPrintable(figures));
    }

    void eachEntryCostsAboutTheSameAtAnySize_data()
    {
        QTest::addColumn<Intake>("intake");
        QTest::addColumn<int>("entries");
        QTest::newRow("Z-Wave network list") << Intake(zwaveNetworkList) << int(ZWaveManager::NetworkBudget.most);
        QTest::newRow("Z-Wave devices announced, one per network")
                << Intake(zwaveNodesAnnounced) << int(ZWaveManager::NetworkBudget.most);
        QTest::newRow("Zigbee network list, free adapters shown")
                << Intake(zigbeeNetworkList) << int(ZigbeeManager::NetworkBudget.most);
        QTest::newRow("Zigbee nodes announced, one per network")
                << Intake(zigbeeNodesAnnounced) << int(ZigbeeManager::NetworkBudget.most);
        QTest::newRow("Zigbee nodes of one network")
                << Intake(zigbeeNodesByIeeeAddress) << int(ZigbeeManager::NodeBudget.most);
        QTest::newRow("Zigbee nodes named by network address")
                << Intake(zigbeeNodesByNetworkAddress) << int(ZigbeeManager::NodeBudget.most);
        // Half the budget: the fixture's own adapters are listed before.
        QTest::newRow("Zigbee adapters announced")
                << Intake(zigbeeAdaptersAnnounced) << int(ZigbeeManager::AdapterBudget.most / 2);
        QTest::newRow("Modbus serial ports announced") << Intake(modbusSerialPortsAnnounced) << 20000;
        QTest::newRow("Modbus masters announced")
                << Intake(modbusMastersAnnounced) << int(ModbusRtuManager::MasterBudget.most);
    }

    void eachEntryCostsAboutTheSameAtAnySize()
    {
        QFETCH(Intake, intake);
        QFETCH(int, entries);
        FieldbusServer server;
        QVERIFY(server.fixture.connect());

        verifyEachEntryCostsAboutTheSame(entries, [&intake, &server](int count) -> qint64 {
            const double ms = intake(server.fixture, count);
            return QTest::currentTestFailed() ? -1 : qint64(ms * 1e6);
        });
    }
};

QTEST_MAIN(TestFieldbusReplySize)

#include "tst_fieldbusreplysize.moc"
