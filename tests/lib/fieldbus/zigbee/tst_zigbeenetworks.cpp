/*
 * Tests the adapter and network list models together with the objects they hold. Small helpers
 * build the objects, a model becomes their parent, and the tests then change them through their
 * own setters while signal spies watch both object and model. An adapter announces even a repeated
 * name, while a network stays silent when a value is set again. Removed objects are deleted later,
 * so the tests flush posted deletions by hand before checking that an object is gone. The
 * countdown tests watch the timer that is a child of the network.
 */
#include "connection/session/liststate.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Returns a new adapter without a parent, so the caller must give it to a model or a smart
// pointer. Two calls give equal adapters, which the equality test builds on, and the log test
// repeats these texts word for word.
ZigbeeAdapter *conBee()
{
    auto *adapter = new ZigbeeAdapter;
    adapter->setName(QStringLiteral("ConBee II"));
    adapter->setDescription(QStringLiteral("Zigbee USB stick"));
    adapter->setSerialPort(QStringLiteral("/dev/ttyUSB0"));
    adapter->setSerialNumber(QStringLiteral("DE2132123"));
    adapter->setHardwareRecognized(true);
    adapter->setBackend(QStringLiteral("deCONZ"));
    adapter->setBaudRate(38400);
    return adapter;
}

// Returns a network without a parent, with the same ownership rule as conBee. The default argument
// is evaluated at each call, so networks made without a UUID get different ones; pass one to look
// the network up later or to make duplicates.
ZigbeeNetwork *networkOn(const QString &serialPort, const QUuid &networkUuid = QUuid::createUuid())
{
    auto *network = new ZigbeeNetwork;
    network->setNetworkUuid(networkUuid);
    network->setSerialPort(serialPort);
    return network;
}

// Streams a word after the adapter to show that the adapter's operator leaves automatic spacing on
// for what follows.
QString debugText(const ZigbeeAdapter *adapter)
{
    QString text;
    // The temporary QDebug ends with this statement, so everything is written to the string before
    // it is returned.
    QDebug(&text) << adapter << "then";
    return text;
}

using Change = std::function<void(ZigbeeNetwork *)>;
using AdapterChange = std::function<void(ZigbeeAdapter *)>;

} // namespace

// Lets the functions travel through QVariant, as addColumn and QFETCH need. The macro specializes
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(AdapterChange)

class TestZigbeeNetworks : public QObject
{
    Q_OBJECT

private slots:
    // Setting the name an adapter already has still emits the signal, and the model passes it on
    // as a dataChanged for that one role. This is unlike the networks, where a repeated value is
    // silent.
    void adapterSettersAnnounceEveryCall()
    {
        ZigbeeAdapter adapter;
        QCOMPARE(adapter.baudRate(), 38400);
        QVERIFY(!adapter.hardwareRecognized());
        ZigbeeAdapters adapters;
        // The tester follows the model's signals and turns a broken model contract, such as a
        // wrong row count after an insert, into a test failure. It is made before rows are added
        // so that it sees the inserts too.
        QAbstractItemModelTester tester(&adapters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZigbeeAdapter *listed = conBee();
        adapters.addAdapter(listed);
        // Both spies start after the adapter is filled and added, so only the calls below are
        // counted.
        QSignalSpy name(listed, &ZigbeeAdapter::nameChanged);
        QSignalSpy changed(&adapters, &QAbstractItemModel::dataChanged);

        listed->setName(listed->name());
        QCOMPARE(name.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Argument 2 of dataChanged is the list of roles; an empty list would mean all roles and
        // would fail here.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ZigbeeAdapters::RoleName}));

        // The serial number has no role.
        QSignalSpy serialNumber(listed, &ZigbeeAdapter::serialNumberChanged);
        // The adapter's own signal comes, but the model's count stays at the 1 left by the name.
        listed->setSerialNumber(QStringLiteral("other"));
        QCOMPARE(serialNumber.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    // Changes the second of two adapters, so a model that always reported row 0 would be caught.
    void adapterRowsFollowEachProperty()
    {
        ZigbeeAdapters adapters;
        QAbstractItemModelTester tester(&adapters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        adapters.addAdapter(conBee());
        ZigbeeAdapter *second = conBee();
        second->setSerialPort(QStringLiteral("/dev/ttyS0"));
        adapters.addAdapter(second);
        QSignalSpy changed(&adapters, &QAbstractItemModel::dataChanged);
        second->setDescription(QStringLiteral("d"));
        second->setSerialPort(QStringLiteral("/dev/ttyS1"));
        second->setHardwareRecognized(false);
        second->setBackend(QString());
        second->setBaudRate(115200);
        // The roles of the signals are joined in the order they came. Five setter calls must
        // therefore give these five roles in call order, and an extra or missing signal shifts the
        // list.
        QList<int> roles;
        for (const QList<QVariant> &signal : qAsConst(changed)) {
            QCOMPARE(signal.at(0).toModelIndex().row(), 1);
            roles += signal.at(2).value<QList<int>>();
        }
        QCOMPARE(roles, QList<int>({ZigbeeAdapters::RoleDescription, ZigbeeAdapters::RoleSerialPort,
                                    ZigbeeAdapters::RoleHardwareRecognized, ZigbeeAdapters::RoleBackend,
                                    ZigbeeAdapters::RoleBaudRate}));
        QCOMPARE(adapters.data(adapters.index(1), ZigbeeAdapters::RoleBaudRate).toInt(), 115200);
        QCOMPARE(adapters.data(adapters.index(1), ZigbeeAdapters::RoleSerialPort).toString(),
                 QStringLiteral("/dev/ttyS1"));
        // RoleBaudRate + 1 is a role the model doesn't serve, and row 2 is past the end of two
        // rows. Both must give an invalid variant.
        QVERIFY(!adapters.data(adapters.index(1), ZigbeeAdapters::RoleBaudRate + 1).isValid());
        QVERIFY(!adapters.data(adapters.index(2), ZigbeeAdapters::RoleName).isValid());
    }

    // Each row changes at most one property of one of two equal adapters and says whether they
    // still count as equal. Only the serial number may differ.
    void adaptersAreEqualWithoutTheSerialNumber_data()
    {
        QTest::addColumn<AdapterChange>("change");
        QTest::addColumn<bool>("equal");

        QTest::newRow("nothing") << AdapterChange([](ZigbeeAdapter *) {}) << true;
        QTest::newRow("serial number")
                << AdapterChange([](ZigbeeAdapter *a) { a->setSerialNumber(QStringLiteral("other")); }) << true;
        QTest::newRow("serial port")
                << AdapterChange([](ZigbeeAdapter *a) { a->setSerialPort(QStringLiteral("/dev/ttyUSB1")); }) << false;
        // The name is compared with letter case: "conbee ii" is not "ConBee II".
        QTest::newRow("name in other letter case")
                << AdapterChange([](ZigbeeAdapter *a) { a->setName(QStringLiteral("conbee ii")); }) << false;
        QTest::newRow("description") << AdapterChange([](ZigbeeAdapter *a) { a->setDescription(QString()); })
                                     << false;
        QTest::newRow("hardware recognized")
                << AdapterChange([](ZigbeeAdapter *a) { a->setHardwareRecognized(false); }) << false;
        QTest::newRow("backend") << AdapterChange([](ZigbeeAdapter *a) { a->setBackend(QStringLiteral("NXP")); })
                                 << false;
        QTest::newRow("baud rate") << AdapterChange([](ZigbeeAdapter *a) { a->setBaudRate(115200); }) << false;
    }

    void adaptersAreEqualWithoutTheSerialNumber()
    {
        QFETCH(AdapterChange, change);
        QFETCH(bool, equal);
        const std::unique_ptr<ZigbeeAdapter> reference(conBee());
        const std::unique_ptr<ZigbeeAdapter> other(conBee());
        change(other.get());
        // The pointers are dereferenced to compare values; the two objects themselves are always
        // different.
        QCOMPARE(*other == *reference, equal);
    }

    // The text is part of the log output and is compared in full, including the space that QDebug
    // puts after the last word.
    void anAdapterDescribesItselfForTheLog()
    {
        const std::unique_ptr<ZigbeeAdapter> adapter(conBee());
        QCOMPARE(debugText(adapter.get()),
                 QStringLiteral("ZigbeeAdapter(\"ConBee II\" - \"Zigbee USB stick\", \"/dev/ttyUSB0\" Hardware "
                                "recognized: \"deCONZ\", 38400) then "));
        // Without recognized hardware the backend and the baud rate drop out of the text, although
        // both are still set on the adapter.
        adapter->setHardwareRecognized(false);
        QCOMPARE(debugText(adapter.get()),
                 QStringLiteral("ZigbeeAdapter(\"ConBee II\" - \"Zigbee USB stick\", \"/dev/ttyUSB0\") then "));
    }

    // The serial port is the key for finding and removing an adapter, and adding it makes the
    // model its parent.
    void adaptersLeaveBySerialPort()
    {
        ZigbeeAdapters adapters;
        QAbstractItemModelTester tester(&adapters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZigbeeAdapter *adapter = conBee();
        adapters.addAdapter(adapter);
        QCOMPARE(adapter->parent(), &adapters);
        QCOMPARE(adapters.findBySerialPort(QStringLiteral("/dev/ttyUSB0")), adapter);
        QSignalSpy removed(&adapters, &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(&adapters, &ZigbeeAdapters::countChanged);

        // Differs from the real port only in letter case, so it matches nothing: no row goes and
        // the count is not announced.
        adapters.removeAdapter(QStringLiteral("/dev/ttyusb0"));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(count.count(), 0);

        // Becomes null by itself when the adapter is destroyed, so it can be asked after the
        // removal, when the plain pointer may dangle.
        const QPointer<ZigbeeAdapter> guarded = adapter;
        adapters.removeAdapter(QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(count.count(), 1);
        // The row is gone but the object still lives, so code that holds the pointer during the
        // removal signals can still use it.
        QVERIFY(guarded);
        // No event loop runs inside a test function, so the deferred deletion is carried out
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guarded);
    }

    // One row for each role of the network model: the change to make, the role it must announce
    // and the value the model must then return. A new role needs a row here and a new count in
    // networkEnabledHasNoRole.
    void networkRowsFollowEachProperty_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");

        // networkOn gives the network a random UUID, so the null UUID is a real change.
        QTest::newRow("uuid") << Change([](ZigbeeNetwork *n) { n->setNetworkUuid(QUuid()); })
                              << int(ZigbeeNetworks::RoleUuid) << QVariant(QUuid());
        QTest::newRow("serial port") << Change([](ZigbeeNetwork *n) { n->setSerialPort("/dev/ttyS3"); })
                                     << int(ZigbeeNetworks::RoleSerialPort) << QVariant("/dev/ttyS3");
        QTest::newRow("baud rate") << Change([](ZigbeeNetwork *n) { n->setBaudRate(115200); })
                                   << int(ZigbeeNetworks::RoleBaudRate) << QVariant(115200u);
        QTest::newRow("MAC address") << Change([](ZigbeeNetwork *n) { n->setMacAddress("00:15:8d"); })
                                     << int(ZigbeeNetworks::RoleMacAddress) << QVariant("00:15:8d");
        QTest::newRow("firmware") << Change([](ZigbeeNetwork *n) { n->setFirmwareVersion("1.0.3"); })
                                  << int(ZigbeeNetworks::RoleFirmwareVersion) << QVariant("1.0.3");
        QTest::newRow("PAN id") << Change([](ZigbeeNetwork *n) { n->setPanId(6754); })
                                << int(ZigbeeNetworks::RolePanId) << QVariant(6754u);
        QTest::newRow("channel") << Change([](ZigbeeNetwork *n) { n->setChannel(15); })
                                 << int(ZigbeeNetworks::RoleChannel) << QVariant(15u);
        QTest::newRow("channel mask") << Change([](ZigbeeNetwork *n) { n->setChannelMask(0x2108800); })
                                      << int(ZigbeeNetworks::RoleChannelMask) << QVariant(0x2108800u);
        QTest::newRow("permit joining") << Change([](ZigbeeNetwork *n) { n->setPermitJoiningEnabled(true); })
                                        << int(ZigbeeNetworks::RolePermitJoiningEnabled) << QVariant(true);
        QTest::newRow("duration") << Change([](ZigbeeNetwork *n) { n->setPermitJoiningDuration(120); })
                                  << int(ZigbeeNetworks::RolePermitJoiningDuration) << QVariant(120u);
        QTest::newRow("remaining") << Change([](ZigbeeNetwork *n) { n->setPermitJoiningRemaining(2); })
                                   << int(ZigbeeNetworks::RolePermitJoiningRemaining) << QVariant(2u);
        QTest::newRow("backend") << Change([](ZigbeeNetwork *n) { n->setBackend("NXP"); })
                                 << int(ZigbeeNetworks::RoleBackend) << QVariant("NXP");
        // The model hands out the state as a number, so the expected value is cast to int.
        QTest::newRow("state") << Change([](ZigbeeNetwork *n) {
            n->setNetworkState(ZigbeeNetwork::ZigbeeNetworkStateOnline);
        }) << int(ZigbeeNetworks::RoleNetworkState) << QVariant(int(ZigbeeNetwork::ZigbeeNetworkStateOnline));
    }

    void networkRowsFollowEachProperty()
    {
        QFETCH(Change, change);
        QFETCH(int, role);
        QFETCH(QVariant, value);

        ZigbeeNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        networks.addNetwork(networkOn(QStringLiteral("/dev/ttyACM0")));
        ZigbeeNetwork *network = networkOn(QStringLiteral("/dev/ttyUSB1"));
        // One hour in milliseconds. The "remaining" row starts the countdown, and a step during
        // the test would emit a second dataChanged.
        network->setCountdownInterval(3600000);
        networks.addNetwork(network);
        QSignalSpy changed(&networks, &QAbstractItemModel::dataChanged);

        change(network);
        // Exactly one signal for the second row with exactly one role: setting a property must not
        // announce its neighbors as well.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({role}));
        QCOMPARE(networks.data(networks.index(1), role), value);
        // A role without a name can't be reached from a QML delegate, even if data() serves it.
        QCOMPARE(networks.roleNames().value(role).isEmpty(), false);

        // The same value again is no change.
        change(network);
        QCOMPARE(changed.count(), 1);
    }

    // Whether a network is enabled is announced by the network alone. The second call with the
    // same value adds no signal, so the count stays at 1.
    void networkEnabledHasNoRole()
    {
        ZigbeeNetworks networks;
        ZigbeeNetwork *network = networkOn(QStringLiteral("/dev/ttyACM0"));
        networks.addNetwork(network);
        QVERIFY(!network->enabled());
        QCOMPARE(network->networkState(), ZigbeeNetwork::ZigbeeNetworkStateOffline);
        QSignalSpy enabled(network, &ZigbeeNetwork::enabledChanged);
        QSignalSpy changed(&networks, &QAbstractItemModel::dataChanged);
        network->setEnabled(true);
        network->setEnabled(true);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(changed.count(), 0);
        // Thirteen is the number of rows in networkRowsFollowEachProperty_data, so a role added
        // without a test row shows up here.
        QCOMPARE(networks.roleNames().count(), 13);
        QVERIFY(!networks.data(networks.index(0), ZigbeeNetworks::RoleNetworkState + 1).isValid());
    }

    // The second column is the reason given to setNodesState, the third is what loadFailures then
    // returns. The reason appears there, under the key "nodes", only in the failed state.
    void howTheNodesStandIsTheNetworksOwn_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QVariantMap>("loadFailures");
        QTest::newRow("on their way") << int(ListState::OnItsWay) << QString() << QVariantMap();
        QTest::newRow("in") << int(ListState::In) << QString() << QVariantMap();
        QTest::newRow("failed") << int(ListState::Failed) << QStringLiteral("Not loaded. Not now")
                                << QVariantMap({{QStringLiteral("nodes"), QStringLiteral("Not loaded. Not now")}});
        QTest::newRow("a reason kept only for a failure")
                << int(ListState::NotOffered) << QStringLiteral("Not loaded. Not now") << QVariantMap();
    }

    // How the nodes stand, as the manager says, is the network's own: read
    // as a page reads a manager's lists, announced once a change, changing
    // no row of the list; Ask again goes to the manager.
    void howTheNodesStandIsTheNetworksOwn()
    {
        QFETCH(int, state);
        QFETCH(QString, failure);
        QFETCH(QVariantMap, loadFailures);
        ZigbeeNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZigbeeNetwork *network = networkOn(QStringLiteral("/dev/ttyACM0"));
        networks.addNetwork(network);
        // A new network starts as unasked, a state none of the data rows use, so each row is a
        // real change.
        QCOMPARE(network->nodesState(), int(ListState::Unasked));
        QCOMPARE(network->listStates(), QVariantMap({{QStringLiteral("nodes"), int(ListState::Unasked)}}));
        QVERIFY(network->loadFailures().isEmpty());
        // Asked again before the manager said how, nothing happens.
        network->fetchAgain();

        QSignalSpy changed(network, &ZigbeeNetwork::nodesStateChanged);
        QSignalSpy rowChanged(&networks, &QAbstractItemModel::dataChanged);
        // Called twice with the same state and reason; the second call must not announce anything,
        // which leaves one signal.
        network->setNodesState(ListState::State(state), failure);
        network->setNodesState(ListState::State(state), failure);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rowChanged.count(), 0);
        QCOMPARE(network->nodesState(), state);
        QCOMPARE(network->listStates(), QVariantMap({{QStringLiteral("nodes"), state}}));
        QCOMPARE(network->loadFailures(), loadFailures);

        int askedAgain = 0;
        // fetchAgain runs this function, once for each call. Until it is set, as in the call
        // further up, fetchAgain does nothing.
        network->setFetchNodesAgain([&askedAgain]() { ++askedAgain; });
        network->fetchAgain();
        QCOMPARE(askedAgain, 1);
    }

    // The remaining time counts down by one for each timer step and stops at zero by itself.
    void permitJoiningCountsDownEachStep()
    {
        ZigbeeNetwork network;
        network.setPermitJoiningEnabled(true);
        network.setPermitJoiningDuration(120);
        // One millisecond for each step instead of the default second, so three steps don't hold
        // up the test.
        network.setCountdownInterval(1);
        const QTimer *countdown = network.findChild<QTimer *>();
        QVERIFY(countdown);
        QList<uint> seen;
        // The value is read back inside the handler, so the list also proves that the new value is
        // stored before the signal goes out.
        connect(&network, &ZigbeeNetwork::permitJoiningRemainingChanged, this,
                [&]() { seen.append(network.permitJoiningRemaining()); });

        // The setter itself announces 3, then three timer steps announce 2, 1 and 0, which makes
        // the four values below.
        network.setPermitJoiningRemaining(3);
        QVERIFY(countdown->isActive());
        // Runs the event loop until the list matches or the wait times out; without it the timer
        // could not fire.
        QTRY_COMPARE(seen, QList<uint>({3, 2, 1, 0}));
        QVERIFY(!countdown->isActive());
        // The countdown leaves what the server said alone.
        QVERIFY(network.permitJoiningEnabled());
        QCOMPARE(network.permitJoiningDuration(), 120u);
    }

    // A network that says 0 ends the countdown in the setter, without waiting for the pending
    // step.
    void zeroFromTheServerStopsTheCountdownAtOnce()
    {
        ZigbeeNetwork network;
        const QTimer *countdown = network.findChild<QTimer *>();
        QCOMPARE(countdown->interval(), 1000);
        // Being single shot, the timer has to be started again for each further step, so it can't
        // run on after zero.
        QVERIFY(countdown->isSingleShot());
        QSignalSpy remaining(&network, &ZigbeeNetwork::permitJoiningRemainingChanged);
        network.setPermitJoiningRemaining(120);
        QVERIFY(countdown->isActive());
        network.setPermitJoiningRemaining(0);
        QVERIFY(!countdown->isActive());
        QCOMPARE(network.permitJoiningRemaining(), 0u);
        // One signal for 120 and one for 0. No event loop runs between the calls, so no step can
        // add another.
        QCOMPARE(remaining.count(), 2);
    }

    void theSameValueNeitherNotifiesNorRestarts()
    {
        ZigbeeNetwork network;
        auto *countdown = network.findChild<QTimer *>();
        network.setPermitJoiningRemaining(5);
        QVERIFY(countdown->isActive());
        // Stopped by hand, so that a restart by the repeated value would be visible in isActive.
        countdown->stop();
        QSignalSpy remaining(&network, &ZigbeeNetwork::permitJoiningRemainingChanged);
        network.setPermitJoiningRemaining(5);
        QCOMPARE(remaining.count(), 0);
        QVERIFY(!countdown->isActive());

        // Another value from the server counts from there.
        network.setPermitJoiningRemaining(254);
        QVERIFY(countdown->isActive());
        QCOMPARE(remaining.count(), 1);
    }

    // The node list and the node are owned through the network, so deleting the network must
    // delete them as well.
    void aRemovedNetworkTakesItsNodesWithIt()
    {
        ZigbeeNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QUuid uuid = QUuid::createUuid();
        ZigbeeNetwork *network = networkOn(QStringLiteral("/dev/ttyACM0"), uuid);
        networks.addNetwork(network);
        QCOMPARE(network->parent(), &networks);
        auto *node = new ZigbeeNode(uuid, QStringLiteral("00:15:8d"));
        network->nodes()->addNode(node);
        const QPointer<ZigbeeNodes> nodes = network->nodes();
        const QPointer<ZigbeeNode> guardedNode = node;
        QSignalSpy count(&networks, &ZigbeeNetworks::countChanged);

        // A UUID no network has: nothing is removed and no count is announced.
        networks.removeNetwork(QUuid::createUuid());
        QCOMPARE(count.count(), 0);
        networks.removeNetwork(uuid);
        QCOMPARE(count.count(), 1);
        QCOMPARE(networks.count(), 0);
        // Right after the removal the list and its node are still alive; they go only when the
        // posted deletion of the network is handled.
        QVERIFY(nodes);
        QVERIFY(guardedNode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nodes);
        QVERIFY(!guardedNode);
    }

    // Lookups return the first match in the order of adding, and null when nothing fits.
    void networkLookups()
    {
        ZigbeeNetworks networks;
        QVERIFY(!networks.getNetwork(QUuid()));
        const QUuid uuid = QUuid::createUuid();
        ZigbeeNetwork *first = networkOn(QStringLiteral("/dev/ttyACM0"), uuid);
        // Same port and same UUID as the first. The model accepts duplicates; the second can then
        // be reached only by its row.
        ZigbeeNetwork *second = networkOn(QStringLiteral("/dev/ttyACM0"), uuid);
        networks.addNetwork(first);
        networks.addNetwork(second);
        QCOMPARE(networks.getNetwork(uuid), first);
        // Both networks have a real UUID, so a null one must not match them.
        QVERIFY(!networks.getNetwork(QUuid()));
        QCOMPARE(networks.findBySerialPort(QStringLiteral("/dev/ttyACM0")), first);
        QVERIFY(!networks.findBySerialPort(QStringLiteral("/dev/ttyacm0")));
        QCOMPARE(networks.get(1), second);
        QVERIFY(!networks.get(2));
        QVERIFY(!networks.get(-1));

        // A null UUID is compared like any other, so it finds a network that has none.
        ZigbeeNetwork *withoutUuid = networkOn(QStringLiteral("/dev/ttyS0"), QUuid());
        networks.addNetwork(withoutUuid);
        QCOMPARE(networks.getNetwork(QUuid()), withoutUuid);

        QSignalSpy count(&networks, &ZigbeeNetworks::countChanged);
        QSignalSpy reset(&networks, &QAbstractItemModel::modelReset);
        // Clearing three networks gives one reset and one count signal, not one for each network.
        networks.clear();
        QCOMPARE(networks.count(), 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(reset.count(), 1);
    }
};

// The tests need an event loop for timers and deferred deletion but no window system. The moc file
// is included because the test class is declared in this source file.
QTEST_GUILESS_MAIN(TestZigbeeNetworks)
#include "tst_zigbeenetworks.moc"
