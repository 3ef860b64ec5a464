/*
 * Exercises a network object and the list model that holds such networks, mostly through their
 * signals. A network is built with an id and a serial port, handed to the model with addNetwork,
 * and then changed directly, while signal spies count what the network announces and what the
 * model passes on as dataChanged. Qt Test runs a slot whose name ends in _data first and then
 * calls its partner once for each row of that table. Removed networks are deleted later rather
 * than at once, so tests that watch deletion deliver the deferred delete events themselves.
 */
#include "connection/session/liststate.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"


#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Pads the number with zeros to twelve decimal digits, which also read as hexadecimal, so the text
// parses as a UUID. For example, 2 ends the id in 000000000002, and equal numbers give equal ids.
QUuid idFor(int n)
{
    return QUuid(QStringLiteral("{7a0d3e52-0000-4f1b-9e57-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

using Change = std::function<void(ZWaveNetwork *network)>;

} // namespace

// Lets a std::function travel through the test table, since addColumn and QFETCH need a known
// metatype. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestZWaveNetworks : public QObject
{
    Q_OBJECT

private slots:
    void aNewNetworkIsOfflineWithNoDevices()
    {
        const ZWaveNetwork network(idFor(1), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(network.networkUuid(), idFor(1));
        QCOMPARE(network.serialPort(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(network.homeId(), 0u);
        QCOMPARE(network.networkState(), ZWaveNetwork::ZWaveNetworkStateOffline);
        QVERIFY(!network.isPrimaryController());
        QVERIFY(!network.isBridgeController());
        QVERIFY(!network.waitingForNodeAddition());
        // The node list is a child of its network, so it is destroyed along with it.
        QCOMPARE(network.nodes()->parent(), &network);
        QCOMPARE(network.nodes()->count(), 0);
    }

    void aNetworksSettersAnnounceOnlyRealChangesAndOnlyItsStateChangesItsRow_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QList<int>>("rowRoles");

        // An empty role list means that the model must emit no dataChanged at all. That holds even
        // for the home id and the flags that the model does offer as roles.
        const QList<int> none;
        QTest::newRow("the state") << QByteArray("networkState")
                                   << Change([](ZWaveNetwork *n) {
                                          n->setNetworkState(ZWaveNetwork::ZWaveNetworkStateOnline);
                                      })
                                   << QList<int>{ZWaveNetworks::RoleNetworkState};
        // A second row for the same property checks that the error state is announced like any
        // other. Both target states differ from the initial offline one, so the first call is a
        // real change.
        QTest::newRow("an error state") << QByteArray("networkState")
                                        << Change([](ZWaveNetwork *n) {
                                               n->setNetworkState(ZWaveNetwork::ZWaveNetworkStateError);
                                           })
                                        << QList<int>{ZWaveNetworks::RoleNetworkState};
        QTest::newRow("the home id") << QByteArray("homeId")
                                     << Change([](ZWaveNetwork *n) { n->setHomeId(0xE3A1C7F2u); }) << none;
        QTest::newRow("Z-Wave Plus") << QByteArray("isZWavePlus")
                                     << Change([](ZWaveNetwork *n) { n->setIsZWavePlus(true); }) << none;
        QTest::newRow("primary") << QByteArray("isPrimaryController")
                                 << Change([](ZWaveNetwork *n) { n->setIsPrimaryController(true); }) << none;
        QTest::newRow("static update controller")
                << QByteArray("isStaticUpdateController")
                << Change([](ZWaveNetwork *n) { n->setIsStaticUpdateController(true); }) << none;
        QTest::newRow("bridge") << QByteArray("isBridgeController")
                                << Change([](ZWaveNetwork *n) { n->setIsBridgeController(true); }) << none;
        QTest::newRow("waiting for a device to include")
                << QByteArray("waitingForNodeAddition")
                << Change([](ZWaveNetwork *n) { n->setWaitingForNodeAddition(true); }) << none;
        QTest::newRow("waiting for a device to exclude")
                << QByteArray("waitingForNodeRemoval")
                << Change([](ZWaveNetwork *n) { n->setWaitingForNodeRemoval(true); }) << none;
    }

    void aNetworksSettersAnnounceOnlyRealChangesAndOnlyItsStateChangesItsRow()
    {
        QFETCH(QByteArray, property);
        QFETCH(Change, change);
        QFETCH(QList<int>, rowRoles);

        ZWaveNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::Fatal);
        networks.addNetwork(new ZWaveNetwork(idFor(1), QStringLiteral("/dev/ttyACM0")));
        // The network under test goes in second, so its row is 1. A model that always reported row
        // 0 would fail the checks below.
        auto *network = new ZWaveNetwork(idFor(2), QStringLiteral("/dev/ttyUSB0"));
        networks.addNetwork(network);
        const QMetaProperty metaProperty =
                network->metaObject()->property(network->metaObject()->indexOfProperty(property.constData()));
        // The notify signal is looked up from the property name in the table. Both spies start
        // after the networks are added, so insertion cannot affect the counts.
        QSignalSpy changed(network, metaProperty.notifySignal());
        QSignalSpy rowChanged(&networks, &QAbstractItemModel::dataChanged);

        change(network);
        QCOMPARE(changed.count(), 1);
        // Applying the same change again sets an equal value, so the count has to stay at 1.
        change(network);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rowChanged.count(), rowRoles.isEmpty() ? 0 : 1);
        if (!rowRoles.isEmpty()) {
            // The arguments of dataChanged are the first index, the last index and the roles. Both
            // indexes being row 1 shows that the announcement covers just this network.
            QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), 1);
            QCOMPARE(rowChanged.first().at(1).toModelIndex().row(), 1);
            QCOMPARE(rowChanged.first().at(2).value<QList<int>>(), rowRoles);
            QCOMPARE(networks.data(networks.index(1), ZWaveNetworks::RoleNetworkState).toInt(),
                     int(network->networkState()));
        }
    }

    void howTheNodesStandIsTheNetworksOwn_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QVariantMap>("loadFailures");
        QTest::newRow("on their way") << int(ListState::OnItsWay) << QString() << QVariantMap();
        QTest::newRow("in") << int(ListState::In) << QString() << QVariantMap();
        QTest::newRow("failed") << int(ListState::Failed) << QStringLiteral("Not loaded. Not now")
                                << QVariantMap({{QStringLiteral("nodes"), QStringLiteral("Not loaded. Not now")}});
        // A reason is passed here with a state other than Failed. The network must then report no
        // load failure, so the expected map is empty although the text is not.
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
        ZWaveNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *network = new ZWaveNetwork(idFor(1), QStringLiteral("/dev/ttyACM0"));
        networks.addNetwork(network);
        QCOMPARE(network->nodesState(), int(ListState::Unasked));
        QCOMPARE(network->listStates(), QVariantMap({{QStringLiteral("nodes"), int(ListState::Unasked)}}));
        QVERIFY(network->loadFailures().isEmpty());
        // Asked again before the manager said how, nothing happens.
        network->fetchAgain();

        QSignalSpy changed(network, &ZWaveNetwork::nodesStateChanged);
        QSignalSpy rowChanged(&networks, &QAbstractItemModel::dataChanged);
        network->setNodesState(ListState::State(state), failure);
        // Same state and same reason as the call before, so nodesStateChanged is not emitted a
        // second time.
        network->setNodesState(ListState::State(state), failure);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rowChanged.count(), 0);
        QCOMPARE(network->nodesState(), state);
        QCOMPARE(network->listStates(), QVariantMap({{QStringLiteral("nodes"), state}}));
        QCOMPARE(network->loadFailures(), loadFailures);

        int askedAgain = 0;
        // The callback runs within fetchAgain itself, so the counter can be checked right after
        // the call without an event loop.
        network->setFetchNodesAgain([&askedAgain]() { ++askedAgain; });
        network->fetchAgain();
        QCOMPARE(askedAgain, 1);
    }

    void theRowsReadTheirNetwork()
    {
        ZWaveNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::Fatal);
        auto *network = new ZWaveNetwork(idFor(1), QStringLiteral("/dev/ttyACM0"));
        // These values are set before the network joins the model, so the row has to read them
        // from the network and cannot depend on having seen its change signals.
        network->setHomeId(0xE3A1C7F2u);
        network->setIsZWavePlus(true);
        network->setIsStaticUpdateController(true);
        networks.addNetwork(network);
        QCOMPARE(network->parent(), &networks);
        const QModelIndex row = networks.index(0);
        QCOMPARE(networks.data(row, ZWaveNetworks::RoleUuid).toUuid(), idFor(1));
        QCOMPARE(networks.data(row, ZWaveNetworks::RoleSerialPort).toString(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(networks.data(row, ZWaveNetworks::RoleHomeId).toUInt(), 0xE3A1C7F2u);
        QVERIFY(networks.data(row, ZWaveNetworks::RoleIsZWavePlus).toBool());
        QVERIFY(!networks.data(row, ZWaveNetworks::RoleIsPrimaryController).toBool());
        QVERIFY(networks.data(row, ZWaveNetworks::RoleIsStaticUpdateController).toBool());
        // The state was not set, so 0 is the number of the initial offline state.
        QCOMPARE(networks.data(row, ZWaveNetworks::RoleNetworkState).toInt(), 0);
        // One past the state's role is no role of this model, and the answer is an invalid
        // QVariant rather than a default value.
        QVERIFY(!networks.data(row, ZWaveNetworks::RoleNetworkState + 1).isValid());
        QCOMPARE(networks.roleNames().value(ZWaveNetworks::RoleNetworkState), QByteArray("networkState"));
        QCOMPARE(networks.roleNames().count(), 7);
    }

    void lookupsTakeTheFirstOfTwoAndNothingOutOfRange()
    {
        ZWaveNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(!networks.get(0));
        QVERIFY(!networks.getNetwork(idFor(1)));
        auto *first = new ZWaveNetwork(idFor(1), QStringLiteral("/dev/ttyACM0"));
        // Both networks carry the same id on different ports. The model accepts the duplicate, and
        // lookup by id then finds the one added first.
        auto *second = new ZWaveNetwork(idFor(1), QStringLiteral("/dev/ttyACM1"));
        networks.addNetwork(first);
        networks.addNetwork(second);
        QCOMPARE(networks.count(), 2);
        QCOMPARE(networks.getNetwork(idFor(1)), first);
        QVERIFY(!networks.getNetwork(idFor(2)));
        // With two networks the valid rows are 0 and 1, so -1 and 2 are the nearest values outside
        // on either side. Both give null.
        QVERIFY(!networks.get(-1));
        QVERIFY(!networks.get(2));
        QCOMPARE(networks.get(1), second);

        // Removing takes the first of the two, later; its state no longer
        // speaks for a row.
        QSignalSpy countChanged(&networks, &ZWaveNetworks::countChanged);
        QSignalSpy rowChanged(&networks, &QAbstractItemModel::dataChanged);
        // A QPointer turns null when its object is destroyed, which tells apart being off the list
        // and being deleted.
        QPointer<ZWaveNetwork> removed(first);
        networks.removeNetwork(idFor(1));
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(networks.get(0), second);
        QVERIFY(removed);
        // The removed network still exists until its deferred delete is delivered, so it can
        // change state here. The model must no longer react to it.
        first->setNetworkState(ZWaveNetwork::ZWaveNetworkStateStarting);
        QCOMPARE(rowChanged.count(), 0);
        second->setNetworkState(ZWaveNetwork::ZWaveNetworkStateStarting);
        QCOMPARE(rowChanged.count(), 1);
        // The second network was added at row 1 and moved up to 0 with the removal. The row
        // therefore has to be found when the change happens, not remembered from insertion.
        QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), 0);
        // No event loop runs inside the test, so the pending deletions are delivered by hand.
        // Without this line the pointer below would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
    }

    void removingAnUnlistedNetworkSaysNothing()
    {
        ZWaveNetworks networks;
        networks.addNetwork(new ZWaveNetwork(idFor(1), QString()));
        QSignalSpy countChanged(&networks, &ZWaveNetworks::countChanged);
        // Watching rowsRemoved and modelReset together covers both ways in which a model could
        // announce the loss of a row.
        QSignalSpy removed(&networks, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&networks, &QAbstractItemModel::modelReset);
        networks.removeNetwork(idFor(2));
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(networks.count(), 1);
    }

    void clearingResetsAlsoAnEmptyListAndDeletesTheNetworksWithTheirNodesLater()
    {
        ZWaveNetworks networks;
        QAbstractItemModelTester tester(&networks, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&networks, &ZWaveNetworks::countChanged);
        QSignalSpy reset(&networks, &QAbstractItemModel::modelReset);
        networks.clear();
        // Clearing an empty list still counts as a reset and still announces the count, so callers
        // get both signals whatever the list held.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(countChanged.count(), 1);

        auto *network = new ZWaveNetwork(idFor(1), QString());
        auto *node = new ZWaveNode(idFor(1), 5);
        network->addNode(node);
        networks.addNetwork(network);
        QPointer<ZWaveNetwork> watchedNetwork(network);
        QPointer<ZWaveNode> watchedNode(node);
        networks.clear();
        QCOMPARE(networks.count(), 0);
        QCOMPARE(reset.count(), 2);
        // One countChanged came from the first clear, one from addNetwork and one from the second
        // clear. Adding a network is no reset, so that count is only 2.
        QCOMPARE(countChanged.count(), 3);
        QVERIFY(watchedNetwork);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watchedNetwork);
        // The node belongs to the node list and the list to the network, so deleting the network
        // takes the node with it.
        QVERIFY(!watchedNode);
    }

    void aNetworkHandsNodesToItsList()
    {
        ZWaveNetwork network(idFor(1), QString());
        auto *node = new ZWaveNode(idFor(1), 5);
        network.addNode(node);
        QCOMPARE(network.nodes()->getNode(5), node);
        // addNode passes ownership to the network's node list, so the caller must not delete the
        // node. Removal then goes by node id, not by pointer.
        QCOMPARE(node->parent(), network.nodes());
        network.removeNode(5);
        QCOMPARE(network.nodes()->count(), 0);
    }
};

// The tests need a QCoreApplication for posted events but no GUI. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZWaveNetworks)
#include "tst_zwavenetworks.moc"
