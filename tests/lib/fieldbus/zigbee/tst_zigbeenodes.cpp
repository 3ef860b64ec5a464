/*
 * Checks the list model ZigbeeNodes and the proxy ZigbeeNodesProxy that filters and sorts it.
 * Nodes are built detached, handed to a list with addNode and from then on belong to it; a setter
 * called on a listed node travels through the list's dataChanged to the proxy, which may then show
 * or hide the row. The tests pin down the signals on that path, their number and order, and the
 * deferred deletion of nodes that leave. Many of them run with a QAbstractItemModelTester
 * attached, which checks the model's row bookkeeping on each change it announces.
 */
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zigbee/zigbeenodesproxy.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Given to each node made here. No lookup in these tests depends on it, it only has to come back
// unchanged from RoleNetworkUuid.
const QUuid networkUuid(QStringLiteral("{9a1c2f40-1111-4c3e-8f00-000000000001}"));

// Returns a node without a parent, so the caller owns it until addNode makes the list its parent.
// The properties are set before the node is listed, so they cause no dataChanged that a spy could
// count by mistake.
ZigbeeNode *makeNode(const QString &ieeeAddress, ushort networkAddress,
                     ZigbeeNode::ZigbeeNodeType type = ZigbeeNode::ZigbeeNodeTypeEndDevice, bool reachable = true)
{
    auto *node = new ZigbeeNode(networkUuid, ieeeAddress);
    node->setNetworkAddress(networkAddress);
    node->setType(type);
    node->setReachable(reachable);
    return node;
}

// Reads the rows through get() instead of data(), so a comparison with the result also checks that
// the proxy maps its own rows to the right source nodes.
QStringList shown(const ZigbeeNodesProxy &proxy)
{
    QStringList addresses;
    for (int row = 0; row < proxy.count(); ++row)
        addresses.append(proxy.get(row)->ieeeAddress());
    return addresses;
}

// The nodes of the filter cases: a coordinator, a router and two end
// devices, one of them out of reach; listed out of address order.
void fillNetwork(ZigbeeNodes *nodes)
{
    // The order matters to the tests: row 0 is the one unreachable node, row 1 the coordinator.
    // Sorted by network address the four become coordinator (0x0000), router (0x1000), online
    // (0x2000), offline (0x3000), which is the exact order the filter cases expect.
    nodes->addNode(makeNode(QStringLiteral("end device offline"), 0x3000, ZigbeeNode::ZigbeeNodeTypeEndDevice, false));
    nodes->addNode(makeNode(QStringLiteral("coordinator"), 0x0000, ZigbeeNode::ZigbeeNodeTypeCoordinator));
    nodes->addNode(makeNode(QStringLiteral("end device online"), 0x2000));
    nodes->addNode(makeNode(QStringLiteral("router"), 0x1000, ZigbeeNode::ZigbeeNodeTypeRouter));
}

} // namespace

// Each test builds its own list and proxy, so no state passes from one slot to the next. QtTest
// runs the private slots by itself and feeds theProxyFilters once for each row of
// theProxyFilters_data.
class TestZigbeeNodes : public QObject
{
    Q_OBJECT

private:
    static void setList(ZigbeeNodesProxy &proxy, ZigbeeNodes *nodes)
    {
        proxy.setZigbeeNodes(nodes);
    }

private slots:
    // Records the signals of one addition and one removal in a single list, because separate spies
    // could count them but not show their order. The rows change first, then the count, then the
    // node is announced, so a receiver of nodeAdded or nodeRemoved already finds the model up to
    // date.
    void theListAnnouncesAddingAndRemovingInOrder()
    {
        ZigbeeNodes nodes;
        // The tester listens to the model's signals and reports an inconsistency as a failure of
        // the running test. It must be attached before the first change to see all of them.
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList events;
        connect(&nodes, &QAbstractItemModel::rowsInserted, this, [&]() { events << "rowsInserted"; });
        connect(&nodes, &QAbstractItemModel::rowsRemoved, this, [&]() { events << "rowsRemoved"; });
        connect(&nodes, &ZigbeeNodes::countChanged, this, [&]() { events << "countChanged"; });
        connect(&nodes, &ZigbeeNodes::nodeAdded, this,
                [&](ZigbeeNode *node) { events << "nodeAdded " + node->ieeeAddress(); });
        connect(&nodes, &ZigbeeNodes::nodeRemoved, this,
                [&](const QString &ieeeAddress) { events << "nodeRemoved " + ieeeAddress; });

        ZigbeeNode *node = makeNode(QStringLiteral("00:01"), 1);
        nodes.addNode(node);
        QCOMPARE(events, QStringList({"rowsInserted", "countChanged", "nodeAdded 00:01"}));
        QCOMPARE(node->parent(), &nodes);
        QCOMPARE(nodes.count(), 1);

        events.clear();
        // A QPointer turns null when its object is destroyed, so it can tell a node that is only
        // scheduled for deletion from one that is gone.
        const QPointer<ZigbeeNode> removed = node;
        nodes.removeNode(QStringLiteral("00:01"));
        QCOMPARE(events, QStringList({"rowsRemoved", "countChanged", "nodeRemoved 00:01"}));
        // The removed node outlives removeNode, so receivers that still hold the pointer can
        // finish with it. No event loop runs inside a test function, so the pending deletion has
        // to be delivered by hand.
        QVERIFY(removed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);

        events.clear();
        // Removing an address that is not listed is silent: no row, count or node signal.
        nodes.removeNode(QStringLiteral("00:01"));
        QVERIFY(events.isEmpty());
    }

    // Sets distinct values on one node and reads them back by role. It also fixes what lies
    // outside: an unknown role, an index without a row and a get() out of range give an invalid
    // variant or null.
    void rolesAnswerTheNodesProperties()
    {
        ZigbeeNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZigbeeNode *node = makeNode(QStringLiteral("00:0b:57"), 0x5a3c, ZigbeeNode::ZigbeeNodeTypeRouter);
        node->setState(ZigbeeNode::ZigbeeNodeStateInitialized);
        node->setManufacturer(QStringLiteral("IKEA of Sweden"));
        node->setModel(QStringLiteral("TRADFRI bulb"));
        node->setVersion(QStringLiteral("2.3"));
        node->setRxOnWhenIdle(true);
        node->setLastSeen(QDateTime::fromSecsSinceEpoch(1700000000));
        nodes.addNode(node);

        // The numbers are written out instead of using the enumerators, so inserting or reordering
        // a role fails here. Views bind to the names, so a renamed role would break them without a
        // compile error.
        const QHash<int, QByteArray> roles = {
            {Qt::UserRole, "networkUuid"}, {Qt::UserRole + 1, "ieeeAddress"}, {Qt::UserRole + 2, "networkAddress"},
            {Qt::UserRole + 3, "type"}, {Qt::UserRole + 4, "state"}, {Qt::UserRole + 5, "manufacturer"},
            {Qt::UserRole + 6, "model"}, {Qt::UserRole + 7, "version"}, {Qt::UserRole + 8, "rxOnWhenIdle"},
            {Qt::UserRole + 9, "reachable"}, {Qt::UserRole + 10, "lqi"}, {Qt::UserRole + 11, "lastSeen"}};
        QCOMPARE(nodes.roleNames(), roles);
        const QModelIndex index = nodes.index(0);
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleNetworkUuid).toUuid(), networkUuid);
        // Qt's own roles, which views read as text to show, stay unanswered.
        QVERIFY(!nodes.data(index, Qt::DisplayRole).isValid());
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleNetworkAddress).toUInt(), 0x5a3cu);
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleType).toInt(), int(ZigbeeNode::ZigbeeNodeTypeRouter));
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleState).toInt(), int(ZigbeeNode::ZigbeeNodeStateInitialized));
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleModel).toString(), QStringLiteral("TRADFRI bulb"));
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleRxOnWhenIdle).toBool(), true);
        QCOMPARE(nodes.data(index, ZigbeeNodes::RoleLastSeen).toDateTime().toSecsSinceEpoch(), 1700000000);
        // RoleLastSeen is the highest role, so one above it is unknown. With a single node,
        // index(1) is an invalid index, and data() has to cope with that too.
        QVERIFY(!nodes.data(index, ZigbeeNodes::RoleLastSeen + 1).isValid());
        QVERIFY(!nodes.data(nodes.index(1), ZigbeeNodes::RoleNetworkUuid).isValid());
        QVERIFY(!nodes.get(-1));
        QVERIFY(!nodes.get(1));
        QCOMPARE(nodes.get(0), node);
    }

    // The list takes two nodes with the same address and does not merge them; both lookups then
    // return the one added first. Addresses are compared with case, so "00:AA" does not find
    // "00:aa", and a lookup without a match gives null.
    void lookupsFindTheFirstExactMatch()
    {
        ZigbeeNodes nodes;
        ZigbeeNode *first = makeNode(QStringLiteral("00:aa"), 7);
        ZigbeeNode *second = makeNode(QStringLiteral("00:aa"), 7);
        nodes.addNode(first);
        nodes.addNode(second);
        QCOMPARE(nodes.getNode(QStringLiteral("00:aa")), first);
        QVERIFY(!nodes.getNode(QStringLiteral("00:AA")));
        QCOMPARE(nodes.getNodeByNetworkAddress(7), first);
        QVERIFY(!nodes.getNodeByNetworkAddress(8));
    }

    // Guards against a row number remembered from the time of adding. The node "last" is added as
    // row 2 and moves to row 1 when "middle" goes, so its change must be announced for row 1, with
    // just the role that changed.
    void aChangeReachesItsRowAfterAnEarlierRowWent()
    {
        ZigbeeNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        nodes.addNode(makeNode(QStringLiteral("first"), 1));
        nodes.addNode(makeNode(QStringLiteral("middle"), 2));
        ZigbeeNode *last = makeNode(QStringLiteral("last"), 3);
        nodes.addNode(last);
        QSignalSpy changed(&nodes, &QAbstractItemModel::dataChanged);

        nodes.removeNode(QStringLiteral("middle"));
        last->setModel(QStringLiteral("moved"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ZigbeeNodes::RoleModel}));

        // A node that left the list speaks for no row any more.
        ZigbeeNode *first = nodes.get(0);
        nodes.removeNode(QStringLiteral("first"));
        // The pointer is still usable here, since the removed node waits for its deferred
        // deletion. The count staying at 1 shows that the list no longer forwards its changes.
        first->setLqi(2);
        QCOMPARE(changed.count(), 1);
    }

    // clear() announces a reset and the count even when the list was empty already. That explains
    // the total of 6 below: one for the first clear, four for the nodes added and one for the
    // second clear.
    void clearingResetsAndAnnouncesTheCount()
    {
        ZigbeeNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&nodes, &ZigbeeNodes::countChanged);
        QSignalSpy reset(&nodes, &QAbstractItemModel::modelReset);
        nodes.clear();
        QCOMPARE(count.count(), 1);
        QCOMPARE(reset.count(), 1);

        fillNetwork(&nodes);
        const QPointer<ZigbeeNode> node = nodes.get(0);
        nodes.clear();
        QCOMPARE(nodes.count(), 0);
        QCOMPARE(count.count(), 6);
        QVERIFY(node);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!node);
    }

    // Expected rows are in network address order, not in the order of adding. In the last case the
    // coordinator is wanted but still hidden: it is reachable, so the online switch applies to it
    // as to other nodes.
    void theProxyFilters_data()
    {
        QTest::addColumn<bool>("showCoordinator");
        QTest::addColumn<bool>("showOnline");
        QTest::addColumn<bool>("showOffline");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("everything") << true << true << true
                                    << QStringList{"coordinator", "router", "end device online", "end device offline"};
        QTest::newRow("without the coordinator") << false << true << true
                                                 << QStringList{"router", "end device online", "end device offline"};
        QTest::newRow("online only") << true << true << false
                                     << QStringList{"coordinator", "router", "end device online"};
        QTest::newRow("disconnected devices") << false << false << true << QStringList{"end device offline"};
        QTest::newRow("neither online nor offline") << true << false << false << QStringList{};
    }

    // The list is set while empty, so the nodes reach the proxy as single insertions. The filters
    // are changed afterwards, with the rows in place.
    void theProxyFilters()
    {
        QFETCH(bool, showCoordinator);
        QFETCH(bool, showOnline);
        QFETCH(bool, showOffline);
        QFETCH(QStringList, shown);

        ZigbeeNodes nodes;
        ZigbeeNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setList(proxy, &nodes);
        fillNetwork(&nodes);
        // Created after the nodes are in, so it counts changes made by the filters alone.
        QSignalSpy count(&proxy, &ZigbeeNodesProxy::countChanged);
        proxy.setShowCoordinator(showCoordinator);
        proxy.setShowOnline(showOnline);
        proxy.setShowOffline(showOffline);
        // The fetched variable hides the function of the same name, hence the leading colons.
        QCOMPARE(::shown(proxy), shown);
        QCOMPARE(proxy.count(), shown.count());
        // countChanged must stay away exactly when no row was hidden. The case that shows all four
        // sets the switches to true, which leaves the count alone.
        QCOMPARE(count.isEmpty(), shown.count() == 4);
        QVERIFY(!proxy.get(shown.count()));
        QVERIFY(!proxy.get(-1));
    }

    // Here the filters are set before the list, and single nodes change afterwards. The count goes
    // from 1 to 0, back to 1 and to 0 again, with one countChanged for each step; both the
    // reachable state and the type of a node must make the proxy decide anew.
    void aDisconnectedNodeThatComesBackLeavesTheDisconnectedOnes()
    {
        ZigbeeNodes nodes;
        ZigbeeNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setShowCoordinator(false);
        proxy.setShowOnline(false);
        setList(proxy, &nodes);
        fillNetwork(&nodes);
        QCOMPARE(::shown(proxy), QStringList({"end device offline"}));
        QSignalSpy count(&proxy, &ZigbeeNodesProxy::countChanged);

        nodes.getNode(QStringLiteral("end device offline"))->setReachable(true);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 1);

        nodes.getNode(QStringLiteral("router"))->setReachable(false);
        QCOMPARE(::shown(proxy), QStringList({"router"}));
        QCOMPARE(count.count(), 2);

        // A router that turns coordinator leaves a list without coordinators.
        nodes.getNode(QStringLiteral("router"))->setType(ZigbeeNode::ZigbeeNodeTypeCoordinator);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 3);
    }

    // Uses a row with an outdated filter result as a probe. The offline node becomes reachable
    // unnoticed, so the proxy keeps showing it until something makes it filter the whole list
    // again; whether the row is still there tells if that happened.
    void aChangeWithoutRolesDoesNotRefilterTheWholeList()
    {
        ZigbeeNodes nodes;
        ZigbeeNodesProxy proxy;
        proxy.setShowOnline(false);
        setList(proxy, &nodes);
        fillNetwork(&nodes);
        QCOMPARE(::shown(proxy), QStringList({"end device offline"}));

        // The list says nothing of this change...
        nodes.blockSignals(true);
        nodes.getNode(QStringLiteral("end device offline"))->setReachable(true);
        nodes.blockSignals(false);
        // ...and a change of another row without roles does not make the
        // proxy look at every row again.
        const QModelIndex coordinator = nodes.index(1);
        emit nodes.dataChanged(coordinator, coordinator, {});
        QCOMPARE(::shown(proxy), QStringList({"end device offline"}));

        // A change of the reachable role does.
        emit nodes.dataChanged(coordinator, coordinator, {ZigbeeNodes::RoleReachable});
        QCOMPARE(proxy.count(), 0);
    }

    // Covers both sort orders and switching between them. The addresses 30, 10, 20 are added
    // unsorted, so list order, address order and newest first all give different results.
    void newNodesComeOnTopNewestFirst()
    {
        ZigbeeNodes nodes;
        nodes.addNode(makeNode(QStringLiteral("thirty"), 30));
        nodes.addNode(makeNode(QStringLiteral("ten"), 10));
        nodes.addNode(makeNode(QStringLiteral("twenty"), 20));
        ZigbeeNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy newOnTopChanged(&proxy, &ZigbeeNodesProxy::newOnTopChanged);
        proxy.setNewOnTop(true);
        QCOMPARE(newOnTopChanged.count(), 1);
        setList(proxy, &nodes);

        // The nodes that were there keep the list's order.
        QCOMPARE(shown(proxy), QStringList({"thirty", "ten", "twenty"}));
        nodes.addNode(makeNode(QStringLiteral("five"), 5));
        QCOMPARE(shown(proxy), QStringList({"five", "thirty", "ten", "twenty"}));
        nodes.addNode(makeNode(QStringLiteral("forty"), 40));
        QCOMPARE(shown(proxy), QStringList({"forty", "five", "thirty", "ten", "twenty"}));

        // Without it, the network address decides.
        proxy.setNewOnTop(false);
        QCOMPARE(shown(proxy), QStringList({"five", "ten", "twenty", "thirty", "forty"}));
        nodes.addNode(makeNode(QStringLiteral("fifteen"), 15));
        QCOMPARE(shown(proxy), QStringList({"five", "ten", "fifteen", "twenty", "thirty", "forty"}));

        // "fifteen" was added while the switch was off and still comes first now. The order of
        // arrival must therefore be tracked whether or not it is used for sorting.
        proxy.setNewOnTop(true);
        QCOMPARE(shown(proxy), QStringList({"fifteen", "forty", "five", "thirty", "ten", "twenty"}));
        // Setting the same value again emits nothing: three real changes, three signals.
        proxy.setNewOnTop(true);
        QCOMPARE(newOnTopChanged.count(), 3);

        // A node that left and came back is new again.
        nodes.removeNode(QStringLiteral("thirty"));
        nodes.addNode(makeNode(QStringLiteral("thirty"), 30));
        QCOMPARE(shown(proxy), QStringList({"thirty", "fifteen", "forty", "five", "ten", "twenty"}));
    }

    // Setting a filled list gives one change of the list and one of the count, not one for each of
    // its four nodes. Setting the same pointer again must return early, without signals.
    void theSameListAgainChangesNothing()
    {
        ZigbeeNodes nodes;
        fillNetwork(&nodes);
        ZigbeeNodesProxy proxy;
        QSignalSpy listChanged(&proxy, &ZigbeeNodesProxy::zigbeeNodesChanged);
        QSignalSpy count(&proxy, &ZigbeeNodesProxy::countChanged);
        setList(proxy, &nodes);
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(listChanged.first().at(0).value<ZigbeeNodes *>(), &nodes);
        QCOMPARE(proxy.zigbeeNodes(), &nodes);
        QCOMPARE(count.count(), 1);

        // No warning either: the message handler would fail on an unexpected one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        proxy.setZigbeeNodes(&nodes);
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(count.count(), 1);
    }

    // The list is held by a unique_ptr so that it can be destroyed while the proxy lives. The
    // proxy must then drop its pointer and announce both the list and the count, as if it had been
    // given no list.
    void aListThatGoesWithItsNetworkLeavesTheProxyEmpty()
    {
        auto nodes = std::make_unique<ZigbeeNodes>();
        fillNetwork(nodes.get());
        ZigbeeNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setList(proxy, nodes.get());
        QCOMPARE(proxy.count(), 4);
        QSignalSpy listChanged(&proxy, &ZigbeeNodesProxy::zigbeeNodesChanged);
        QSignalSpy count(&proxy, &ZigbeeNodesProxy::countChanged);

        nodes.reset();
        QVERIFY(!proxy.zigbeeNodes());
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 1);
        QVERIFY(!proxy.get(0));

        // No list at all is accepted too.
        ZigbeeNodes other;
        fillNetwork(&other);
        setList(proxy, &other);
        QCOMPARE(proxy.count(), 4);
        setList(proxy, nullptr);
        QCOMPARE(proxy.count(), 0);
        // One for the destroyed list, one for the new list and one for null.
        QCOMPARE(listChanged.count(), 3);
    }
};

// Models need no window system, but the deferred deletions need an application object, which this
// macro creates. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestZigbeeNodes)
#include "tst_zigbeenodes.moc"
