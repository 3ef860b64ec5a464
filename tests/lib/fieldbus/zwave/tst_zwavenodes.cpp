/*
 * Checks a list model of nodes and the proxy that filters and sorts it, by calling their public
 * methods and counting their signals. Nodes built by the helpers go into a ZWaveNodes, which takes
 * them as its children, and a ZWaveNodesProxy set on that list shows the part its flags allow. The
 * signal spies count from the moment they are created, so where a spy stands among the calls
 * decides the expected numbers. A slot ending in _data supplies the rows for the slot of the same
 * name without that ending.
 */
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"
#include "fieldbus/zwave/zwavenodesproxy.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The nodes built by makeNode share this network, so the tests tell them apart by node id or by
// pointer.
const QUuid networkUuid(QStringLiteral("{7a0d3e52-0000-4f1b-9e57-000000000001}"));

// The returned node has no parent and belongs to the caller until addNode takes it. The id is cut
// to eight bits, so 200 stays 200 but 256 would become 0.
ZWaveNode *makeNode(int nodeId, ZWaveNode::ZWaveNodeType type, ZWaveNode::ZWaveNodeRole role, bool reachable)
{
    auto *node = new ZWaveNode(networkUuid, quint8(nodeId));
    node->setNodeType(type);
    node->setRole(role);
    node->setReachable(reachable);
    return node;
}

// Neither this type nor this role counts as the controller, so such a node stays visible when the
// controller is hidden and only its reachability decides.
ZWaveNode *device(int nodeId, bool reachable = true)
{
    return makeNode(nodeId, ZWaveNode::ZWaveNodeTypeRoutingSlave, ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe, reachable);
}

// Collects the ids from the top row down, so one comparison covers both which nodes are shown and
// their order. The result of get() is used unchecked: each row below rowCount() has to give a
// node.
QList<int> shownIds(const ZWaveNodesProxy &proxy)
{
    QList<int> ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids.append(proxy.get(row)->nodeId());
    return ids;
}

using Flags = std::function<void(ZWaveNodesProxy *proxy)>;
using NodeChange = std::function<void(ZWaveNode *node)>;

} // namespace

// Test data columns travel as QVariant, so these function types must be declared as meta types.
// The macro specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Flags)
Q_DECLARE_METATYPE(NodeChange)

class TestZWaveNodes : public QObject
{
    Q_OBJECT

private slots:
    void theListServesTheNodeIdUnderItsOneRole()
    {
        ZWaveNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(nodes.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "nodeId"}}));
        // An id above 127 shows that the value is read as unsigned; a signed eight-bit reading
        // would give -56.
        nodes.addNode(device(200));
        QCOMPARE(nodes.data(nodes.index(0), ZWaveNodes::RoleId).toInt(), 200);
        QVERIFY(!nodes.data(nodes.index(0), ZWaveNodes::RoleId + 1).isValid());
        // With one node, row 1 is past the end, so index() yields an invalid index and data() has
        // to answer that with an invalid variant.
        QVERIFY(!nodes.data(nodes.index(1), ZWaveNodes::RoleId).isValid());
    }

    void lookupsTakeTheFirstOfTwoAndNothingOutOfRange()
    {
        ZWaveNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // In an empty list even row 0 is out of range, and the answer is null.
        QVERIFY(!nodes.get(0));
        QVERIFY(!nodes.getNode(5));
        ZWaveNode *first = device(5);
        ZWaveNode *second = device(5);
        nodes.addNode(first);
        nodes.addNode(second);
        // An id may occur twice: the second addNode appends another row and does not replace the
        // first.
        QCOMPARE(nodes.count(), 2);
        // The list is now the QObject parent, so both nodes are destroyed with it and the test
        // deletes nothing.
        QCOMPARE(first->parent(), &nodes);
        QCOMPARE(nodes.getNode(5), first);
        QVERIFY(!nodes.get(-1));
        // Two nodes occupy rows 0 and 1, so 2 is the first row past the end.
        QVERIFY(!nodes.get(2));
        QCOMPARE(nodes.get(1), second);
    }

    void removingAnIdRemovesEveryNodeWithIt()
    {
        ZWaveNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        nodes.addNode(device(1));
        // A QPointer becomes null when its object is destroyed, which lets the test tell a node
        // taken off the list from one that is gone.
        QPointer<ZWaveNode> first = device(5);
        QPointer<ZWaveNode> second = device(5);
        nodes.addNode(first);
        nodes.addNode(second);
        nodes.addNode(device(12));
        // The spies start after the four additions, so they count the removals alone.
        QSignalSpy countChanged(&nodes, &ZWaveNodes::countChanged);
        QSignalSpy removed(&nodes, &QAbstractItemModel::rowsRemoved);

        nodes.removeNode(5);
        QCOMPARE(nodes.count(), 2);
        // The ids are 1, 5, 5, 12. The two matches leave one at a time, each with its own
        // rowsRemoved and countChanged, although they are neighbours.
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(nodes.get(0)->nodeId(), quint8(1));
        QCOMPARE(nodes.get(1)->nodeId(), quint8(12));
        // Removal only schedules the deletion, so a pointer to a removed node still holds until
        // control returns to the event loop.
        QVERIFY(first && second);
        // No event loop runs inside the test, and deferred deletions have to be asked for by type
        // to be carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first && !second);

        // An id that is no longer in the list is passed over without a signal.
        nodes.removeNode(5);
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(removed.count(), 2);
    }

    void clearingResetsAlsoAnEmptyList()
    {
        ZWaveNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&nodes, &ZWaveNodes::countChanged);
        QSignalSpy reset(&nodes, &QAbstractItemModel::modelReset);
        // The count stays 0, yet both signals are sent: clear() does not check first whether there
        // is anything to remove.
        nodes.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(countChanged.count(), 1);
        QPointer<ZWaveNode> node = device(3);
        nodes.addNode(node);
        nodes.clear();
        QCOMPARE(nodes.count(), 0);
        // Adding the node was an insertion, not a reset, so the second reset comes from the second
        // clear().
        QCOMPARE(reset.count(), 2);
        // As with removeNode, a cleared node outlives the call and goes with the deferred
        // deletions.
        QVERIFY(node);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!node);
    }

    void whatAProxyFiltersByAnnouncesTheNodesRow_data()
    {
        QTest::addColumn<NodeChange>("change");
        QTest::addColumn<bool>("announced");

        // The first three rows change what the proxy filters by; without a dataChanged for them it
        // would keep a node that no longer fits. The other three must stay silent. Each value
        // differs from what device(5) starts with, since setting an equal value would prove
        // nothing.
        QTest::newRow("reachable") << NodeChange([](ZWaveNode *n) { n->setReachable(false); })
                                   << true;
        QTest::newRow("node type") << NodeChange([](ZWaveNode *n) {
            n->setNodeType(ZWaveNode::ZWaveNodeTypeStaticController);
        }) << true;
        QTest::newRow("role") << NodeChange([](ZWaveNode *n) {
            n->setRole(ZWaveNode::ZWaveNodeRoleCentralController);
        }) << true;
        QTest::newRow("name") << NodeChange([](ZWaveNode *n) { n->setName("Plug"); }) << false;
        QTest::newRow("failed") << NodeChange([](ZWaveNode *n) { n->setFailed(true); })
                                << false;
        QTest::newRow("link quality") << NodeChange([](ZWaveNode *n) { n->setLinkQuality(7); })
                                      << false;
    }

    void whatAProxyFiltersByAnnouncesTheNodesRow()
    {
        QFETCH(NodeChange, change);
        QFETCH(bool, announced);

        ZWaveNodes nodes;
        QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        nodes.addNode(device(1));
        ZWaveNode *node = device(5);
        nodes.addNode(node);
        // Created after both additions and before the change, so a count of 1 can only come from
        // the setter.
        QSignalSpy rowChanged(&nodes, &QAbstractItemModel::dataChanged);
        change(node);
        QCOMPARE(rowChanged.count(), announced ? 1 : 0);
        if (announced) {
            // Node 5 was added second and sits in row 1. The range from 1 to 1 shows that its
            // neighbour in row 0 is not announced along with it.
            QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), 1);
            QCOMPARE(rowChanged.first().at(1).toModelIndex().row(), 1);
            // In dataChanged an empty list of roles means that any role may have changed, so no
            // listener may skip the signal because of its role.
            QVERIFY(rowChanged.first().at(2).value<QList<int>>().isEmpty());
        }
    }

    void aNewProxyShowsEverythingInListOrder()
    {
        ZWaveNodesProxy proxy;
        QVERIFY(proxy.showController());
        QVERIFY(proxy.showOnline());
        QVERIFY(proxy.showOffline());
        QVERIFY(!proxy.newOnTop());
        // Without a list the proxy is still usable: it counts 0 rows, and get() gives null.
        QVERIFY(!proxy.zwaveNodes());
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.get(0));
        QVERIFY(!proxy.get(-1));

        QSignalSpy showControllerChanged(&proxy, &ZWaveNodesProxy::showControllerChanged);
        proxy.setShowController(false);
        QCOMPARE(showControllerChanged.count(), 1);
        // Setting the value already held sends no signal, so the count stays at 1.
        proxy.setShowController(false);
        QCOMPARE(showControllerChanged.count(), 1);

        // Declared after the proxy and so destroyed before it, which means the proxy outlives its
        // list at the end of this test.
        ZWaveNodes nodes;
        QSignalSpy zwaveNodesChanged(&proxy, &ZWaveNodesProxy::zwaveNodesChanged);
        proxy.setZWaveNodes(&nodes);
        proxy.setZWaveNodes(&nodes);
        QCOMPARE(zwaveNodesChanged.count(), 1);
        QCOMPARE(proxy.zwaveNodes(), &nodes);
    }

    void theFlagsHideTheControllerAndReachableOrUnreachableNodes_data()
    {
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<QList<int>>("shown");

        // Nodes: 1 the static controller, 2 a controller by its role alone,
        // 3 a portable controller, 4 a reachable device, 5 an unreachable one,
        // 6 an unreachable static controller.
        QTest::newRow("all") << Flags([](ZWaveNodesProxy *) {}) << QList<int>{1, 2, 3, 4, 5, 6};
        // Either sign is enough to be hidden: node 1 has both the type and the role, node 2 only
        // the role, node 6 only the type. Node 3 stays because a portable controller has neither.
        QTest::newRow("without the controller")
                << Flags([](ZWaveNodesProxy *p) { p->setShowController(false); }) << QList<int>{3, 4, 5};
        // Reachability applies to controllers too: node 1 disappears, while the unreachable node 6
        // remains.
        QTest::newRow("offline only") << Flags([](ZWaveNodesProxy *p) { p->setShowOnline(false); })
                                      << QList<int>{5, 6};
        QTest::newRow("online only") << Flags([](ZWaveNodesProxy *p) { p->setShowOffline(false); })
                                     << QList<int>{1, 2, 3, 4};
        // The flags add up, and a node must pass each of them. Hiding the controller takes 1, 2
        // and 6, hiding the reachable ones takes 3 and 4, and 5 is left.
        QTest::newRow("disconnected devices") << Flags([](ZWaveNodesProxy *p) {
            p->setShowController(false);
            p->setShowOnline(false);
        }) << QList<int>{5};
        QTest::newRow("nothing") << Flags([](ZWaveNodesProxy *p) {
            p->setShowOnline(false);
            p->setShowOffline(false);
        }) << QList<int>{};
    }

    void theFlagsHideTheControllerAndReachableOrUnreachableNodes()
    {
        QFETCH(Flags, flags);
        QFETCH(QList<int>, shown);

        ZWaveNodes nodes;
        ZWaveNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The list is attached while empty, so the six nodes arrive as inserted rows and the flags
        // then have to filter rows already shown.
        proxy.setZWaveNodes(&nodes);
        nodes.addNode(makeNode(1, ZWaveNode::ZWaveNodeTypeStaticController,
                               ZWaveNode::ZWaveNodeRoleCentralController, true));
        nodes.addNode(makeNode(2, ZWaveNode::ZWaveNodeTypeController, ZWaveNode::ZWaveNodeRoleCentralController, true));
        nodes.addNode(makeNode(3, ZWaveNode::ZWaveNodeTypeController, ZWaveNode::ZWaveNodeRolePortableController, true));
        nodes.addNode(device(4));
        nodes.addNode(device(5, false));
        nodes.addNode(makeNode(6, ZWaveNode::ZWaveNodeTypeStaticController, ZWaveNode::ZWaveNodeRoleUnknown, false));

        flags(&proxy);
        QCOMPARE(shownIds(proxy), shown);
        QCOMPARE(proxy.count(), shown.count());
        // The same rows when the flags come before the list.
        ZWaveNodesProxy early;
        flags(&early);
        early.setZWaveNodes(&nodes);
        QCOMPARE(shownIds(early), shown);
    }

    void aNodeIsFilteredAgainWhenItComesOrGoesOrChangesItsRole()
    {
        ZWaveNodes nodes;
        ZWaveNodesProxy disconnected;
        QAbstractItemModelTester tester(&disconnected, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Together these two flags leave the unreachable nodes that are not the controller.
        disconnected.setShowController(false);
        disconnected.setShowOnline(false);
        disconnected.setZWaveNodes(&nodes);
        ZWaveNode *plug = device(12);
        ZWaveNode *sensor = device(5, false);
        nodes.addNode(plug);
        nodes.addNode(sensor);
        QCOMPARE(shownIds(disconnected), QList<int>{5});
        // Both spies start after the additions, with one row shown and one hidden.
        QSignalSpy countChanged(&disconnected, &ZWaveNodesProxy::countChanged);
        QSignalSpy rowChanged(&nodes, &QAbstractItemModel::dataChanged);

        plug->setReachable(false);
        QCOMPARE(rowChanged.count(), 1);
        // The plug takes its place from the list, where it was added before the sensor, so 12
        // comes before 5.
        QCOMPARE(shownIds(disconnected), (QList<int>{12, 5}));
        QCOMPARE(countChanged.count(), 1);

        sensor->setReachable(true);
        QCOMPARE(shownIds(disconnected), QList<int>{12});
        QCOMPARE(countChanged.count(), 2);

        // A device that turns out to be the controller leaves the list.
        plug->setRole(ZWaveNode::ZWaveNodeRoleCentralController);
        // Two reachability changes and this role change make three. The plug is still unreachable,
        // so its role alone hides it.
        QCOMPARE(rowChanged.count(), 3);
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(countChanged.count(), 3);
        plug->setRole(ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe);
        QCOMPARE(disconnected.count(), 1);
        plug->setNodeType(ZWaveNode::ZWaveNodeTypeStaticController);
        QCOMPARE(disconnected.count(), 0);
        // The role hid the plug (3), the old role brought it back (4), and the type hid it again
        // (5).
        QCOMPARE(countChanged.count(), 5);

        // Changes that do not matter to the filter leave the count alone.
        plug->setName(QStringLiteral("Kitchen plug"));
        sensor->setLinkQuality(50);
        QCOMPARE(countChanged.count(), 5);
    }

    void theCountFollowsEveryChangeOfTheRows()
    {
        ZWaveNodes nodes;
        ZWaveNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setShowController(false);
        QSignalSpy countChanged(&proxy, &ZWaveNodesProxy::countChanged);
        proxy.setZWaveNodes(&nodes);
        // Attaching an empty list leaves the count at 0, so there is nothing to announce.
        QCOMPARE(countChanged.count(), 0);

        nodes.addNode(device(5));
        QCOMPARE(countChanged.count(), 1);
        // A hidden row changes nothing that shows.
        nodes.addNode(makeNode(1, ZWaveNode::ZWaveNodeTypeStaticController,
                               ZWaveNode::ZWaveNodeRoleCentralController, true));
        QCOMPARE(countChanged.count(), 1);
        nodes.addNode(device(7));
        QCOMPARE(countChanged.count(), 2);
        nodes.removeNode(5);
        QCOMPARE(countChanged.count(), 3);
        proxy.setShowController(true);
        // The list now holds 1 and 7. Showing the controller raises the count from 1 to 2 without
        // any change to the list itself.
        QCOMPARE(proxy.count(), 2);
        QCOMPARE(countChanged.count(), 4);
        nodes.clear();
        QCOMPARE(proxy.count(), 0);
        // Both rows go in one reset, which counts as one change, not one for each row.
        QCOMPARE(countChanged.count(), 5);

        // Another list, and none.
        ZWaveNodes other;
        other.addNode(device(3));
        proxy.setZWaveNodes(&other);
        QCOMPARE(proxy.count(), 1);
        QCOMPARE(countChanged.count(), 6);
        // Detaching also ends the proxy's use of the second list before that list goes out of
        // scope.
        proxy.setZWaveNodes(nullptr);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(countChanged.count(), 7);
    }

    void newNodesComeFirstNewestFirst()
    {
        ZWaveNodes nodes;
        // These three are in the list before the proxy sees it, so they do not count as new later.
        nodes.addNode(device(1));
        nodes.addNode(device(5));
        nodes.addNode(device(7));
        ZWaveNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setZWaveNodes(&nodes);
        QSignalSpy newOnTopChanged(&proxy, &ZWaveNodesProxy::newOnTopChanged);
        proxy.setNewOnTop(true);
        proxy.setNewOnTop(true);
        QCOMPARE(newOnTopChanged.count(), 1);
        // Those that were there keep the list's order.
        QCOMPARE(shownIds(proxy), (QList<int>{1, 5, 7}));

        nodes.addNode(device(30));
        nodes.addNode(device(2));
        // Each new node goes above the earlier new ones: 30 comes first, then 2 is put over it.
        // The id plays no part in the order.
        QCOMPARE(shownIds(proxy), (QList<int>{2, 30, 1, 5, 7}));
        // A new node that goes and comes back is new again.
        nodes.removeNode(30);
        QCOMPARE(shownIds(proxy), (QList<int>{2, 1, 5, 7}));
        nodes.addNode(device(30));
        QCOMPARE(shownIds(proxy), (QList<int>{30, 2, 1, 5, 7}));
        // A change of a node keeps its place.
        nodes.getNode(2)->setReachable(false);
        // The reachability change announces the row and has it filtered and sorted again, but it
        // must not make the node count as new.
        QCOMPARE(shownIds(proxy), (QList<int>{30, 2, 1, 5, 7}));

        proxy.setNewOnTop(false);
        // The list's own order returns. 30 is last because it was added again after 2.
        QCOMPARE(shownIds(proxy), (QList<int>{1, 5, 7, 2, 30}));
    }

    void aNodeListDestroyedUnderTheProxyLeavesItEmpty()
    {
        // Held by pointer so that the list can be destroyed in the middle of the test, before the
        // proxy.
        auto nodes = std::make_unique<ZWaveNodes>();
        nodes->addNode(device(5));
        nodes->addNode(device(7, false));
        ZWaveNodesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setNewOnTop(true);
        proxy.setZWaveNodes(nodes.get());
        // Added while attached and with newOnTop set, so the proxy has a new node at the time the
        // list dies.
        nodes->addNode(device(9));
        QCOMPARE(proxy.count(), 3);
        QSignalSpy countChanged(&proxy, &ZWaveNodesProxy::countChanged);
        QSignalSpy zwaveNodesChanged(&proxy, &ZWaveNodesProxy::zwaveNodesChanged);

        // Nobody calls setZWaveNodes(nullptr) first. The proxy has to notice the destruction
        // itself, drop its pointer and announce the count going from 3 to 0 once.
        nodes.reset();
        QCOMPARE(zwaveNodesChanged.count(), 1);
        QVERIFY(!proxy.zwaveNodes());
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(countChanged.count(), 1);
        QVERIFY(!proxy.get(0));
        // The proxy still works with a list of its own again.
        proxy.setShowOffline(false);
        ZWaveNodes again;
        again.addNode(device(3));
        proxy.setZWaveNodes(&again);
        // Node 3 is reachable, so it passes although unreachable nodes are now hidden.
        QCOMPARE(shownIds(proxy), QList<int>{3});
    }
};

// Supplies a QCoreApplication without a GUI. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZWaveNodes)
#include "tst_zwavenodes.moc"
