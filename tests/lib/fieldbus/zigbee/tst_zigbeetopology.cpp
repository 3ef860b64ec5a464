// The lines of the Zigbee topology: which neighbors are drawn, where their
// ends are, and that the lines follow the neighbor tables.

#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zigbee/zigbeetopology.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// makeNode gives this one uuid to each node, so the nodes of a test belong to the same network.
const QUuid networkUuid = QUuid::fromString(QStringLiteral("{5a1e8c43-0d56-4a4b-9d1f-3f2d4c0a7e10}"));

// A node of the network: "c" for the coordinator, "r" for a router.
struct NodeSpec
{
    // Anything other than "c" makes a router.
    QString kind;
    // Held as int for easy writing in the rows and narrowed to ushort in makeNode, so it has to
    // stay below 0x10000.
    int address;
    // Each neighbor as its network address and link quality.
    QList<QPair<int, int>> neighbors;
};

// Builds a node on the heap without a parent; the tests hand it straight to a ZigbeeNodes list.
// The number becomes the last part of the IEEE address, padded to two decimal digits, so 1 ends in
// ":01". It has to differ within a test, because nodes are removed by that address.
ZigbeeNode *makeNode(const NodeSpec &spec, int number)
{
    auto *node = new ZigbeeNode(networkUuid, QStringLiteral("00:00:00:00:00:00:00:%1").arg(number, 2, 10, QLatin1Char('0')));
    node->setNetworkAddress(ushort(spec.address));
    node->setType(spec.kind == QLatin1String("c") ? ZigbeeNode::ZigbeeNodeTypeCoordinator
                                                  : ZigbeeNode::ZigbeeNodeTypeRouter);
    QList<ushort> addresses;
    for (const auto &[address, lqi] : spec.neighbors) {
        // Entries are entered one at a time and then committed with the addresses of the whole
        // table, so the loop collects those addresses on the way.
        node->addOrUpdateNeighbor(ushort(address), ZigbeeNode::ZigbeeNodeRelationshipSibling, uchar(lqi), 1, false);
        addresses.append(ushort(address));
    }
    node->commitNeighbors(addresses);
    return node;
}

// Each line as "from->to quality", the quality with two decimals.
QStringList lines(const ZigbeeTopology &topology)
{
    // Reads the lines through the model roles and keeps the row order, so comparing the result
    // also checks the order. Addresses print in decimal: 0x1234 shows as 4660.
    QStringList result;
    for (int row = 0; row < topology.rowCount(); ++row) {
        const QModelIndex index = topology.index(row);
        result << QStringLiteral("%1->%2 %3")
                          .arg(index.data(ZigbeeTopology::RoleFromAddress).toInt())
                          .arg(index.data(ZigbeeTopology::RoleToAddress).toInt())
                          .arg(index.data(ZigbeeTopology::RoleQuality).toDouble(), 0, 'f', 2);
    }
    return result;
}

QPointF end(const ZigbeeTopology &topology, int row, bool from)
{
    // Gives the point where the line of that row starts, or where it ends if from is false.
    const QModelIndex index = topology.index(row);
    return from ? QPointF(index.data(ZigbeeTopology::RoleFromX).toDouble(), index.data(ZigbeeTopology::RoleFromY).toDouble())
                : QPointF(index.data(ZigbeeTopology::RoleToX).toDouble(), index.data(ZigbeeTopology::RoleToY).toDouble());
}

bool near(QPointF a, QPointF b)
{
    // Computed coordinates can miss the exact value by a rounding error. The tolerance is
    // absolute, because a relative one is of no use when the expected coordinate is 0.
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

} // namespace

// Needed for using the list as a test column. The macro specializes a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<NodeSpec>)

class TestZigbeeTopology : public QObject
{
    Q_OBJECT

private slots:
    void linesJoinTheDevicesOfTheNetwork_data()
    {
        QTest::addColumn<QList<NodeSpec>>("nodes");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no devices") << QList<NodeSpec>{} << QStringList{};
        QTest::newRow("a coordinator alone") << QList<NodeSpec>{{"c", 0, {}}} << QStringList{};
        // Each direction is a line of its own with its own quality, the link quality divided by
        // 255: 255 gives 1.00 and 51 gives 0.20.
        QTest::newRow("both ways between coordinator and router")
                << QList<NodeSpec>{{"c", 0, {{0x1234, 255}}}, {"r", 0x1234, {{0, 51}}}}
                << QStringList{"0->4660 1.00", "4660->0 0.20"};
        // No device has the address 0x9999, so that entry yields no line. A link quality of 0
        // towards a known device still does.
        QTest::newRow("a neighbor outside the network draws nothing")
                << QList<NodeSpec>{{"c", 0, {{0x9999, 200}}}, {"r", 0x10, {{0, 0}}}} << QStringList{"16->0 0.00"};
        // The nodes are added as 0x30, coordinator, 0x20, yet the line from 0x20 (32) comes before
        // the one from 0x30 (48).
        QTest::newRow("ring devices in the order of their address")
                << QList<NodeSpec>{{"r", 0x30, {{0x20, 255}}}, {"c", 0, {}}, {"r", 0x20, {{0x30, 255}}}}
                << QStringList{"32->48 1.00", "48->32 1.00"};
    }

    void linesJoinTheDevicesOfTheNetwork()
    {
        QFETCH(QList<NodeSpec>, nodes);
        QFETCH(QStringList, expected);
        ZigbeeNodes list;
        ZigbeeTopology topology;
        // Watches the model's signals while nodes are added and reports a broken row insertion or
        // reset as a test failure.
        QAbstractItemModelTester tester(&topology, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list is set while empty, so the lines have to come from following the additions. The
        // list is also declared before the topology and therefore outlives it.
        topology.setNodes(&list);
        for (int i = 0; i < nodes.count(); ++i)
            list.addNode(makeNode(nodes.at(i), i));
        QCOMPARE(lines(topology), expected);
        QCOMPARE(topology.property("count").toInt(), expected.count());
    }

    void theCoordinatorIsInTheMiddleAndTheOthersOnTheRing()
    {
        ZigbeeNodes list;
        // The table names 0x20 before 0x10. The lines keep this order, while the places on the
        // ring go by address, so row 0 ends at the second place and row 1 at the first.
        list.addNode(makeNode({"c", 0, {{0x20, 255}, {0x10, 255}}}, 0));
        list.addNode(makeNode({"r", 0x20, {}}, 1));
        list.addNode(makeNode({"r", 0x10, {}}, 2));
        ZigbeeTopology topology;
        topology.setNodes(&list);
        QCOMPARE(lines(topology), (QStringList{"0->32 1.00", "0->16 1.00"}));
        // The middle is (0, 0) and the ring has radius 1. The y axis points down, so (0, -1) is
        // the top.
        QVERIFY(near(end(topology, 0, true), QPointF(0, 0)));
        // The lower address is first on the ring, at the top; the next half
        // way round.
        QVERIFY(near(end(topology, 1, false), QPointF(0, -1)));
        QVERIFY(near(end(topology, 0, false), QPointF(0, 1)));
        // The second of four places is a quarter of the way round, to the right: the ring runs
        // clockwise.
        QVERIFY(near(ZigbeeTopology::ringPlace(1, 4), QPointF(1, 0)));
    }

    // A network of more devices than a drawing holds apart draws no line,
    // and says so; it is drawn again once it is small enough.
    void aNetworkTooLargeToDrawIsNotDrawn()
    {
        ZigbeeNodes list;
        ZigbeeTopology topology;
        QAbstractItemModelTester tester(&topology, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy drawnChanged(&topology, &ZigbeeTopology::drawnChanged);
        topology.setNodes(&list);
        list.addNode(makeNode({"c", 0, {{0x10, 255}}}, 0));
        // With the coordinator this makes exactly MostDrawnDevices nodes, the largest number that
        // is still drawn.
        for (int i = 1; i < ZigbeeTopology::MostDrawnDevices; ++i)
            list.addNode(makeNode({"r", 0x10 + i - 1, {{0, 255}}}, i));
        QVERIFY(topology.drawn());
        // The coordinator has one line and each of the MostDrawnDevices - 1 routers has one back
        // to it, which adds up to MostDrawnDevices rows.
        QCOMPARE(topology.rowCount(), ZigbeeTopology::MostDrawnDevices);

        // The address is far above those given out in the loop, so it is no duplicate.
        ZigbeeNode *oneTooMany = makeNode({"r", 0x10000 - 2, {{0, 255}}}, ZigbeeTopology::MostDrawnDevices);
        list.addNode(oneTooMany);
        QVERIFY(!topology.drawn());
        // Filling the list up to the limit announced nothing; only crossing it did.
        QCOMPARE(drawnChanged.count(), 1);
        QCOMPARE(topology.rowCount(), 0);
        QCOMPARE(topology.property("count").toInt(), 0);

        list.removeNode(oneTooMany->ieeeAddress());
        QVERIFY(topology.drawn());
        QCOMPARE(drawnChanged.count(), 2);
        QCOMPARE(topology.rowCount(), ZigbeeTopology::MostDrawnDevices);
    }

    void linesFollowTheNeighborTablesAndTheList()
    {
        ZigbeeNodes list;
        ZigbeeTopology topology;
        QAbstractItemModelTester tester(&topology, QAbstractItemModelTester::FailureReportingMode::QtTest);
        topology.setNodes(&list);
        ZigbeeNode *coordinator = makeNode({"c", 0, {{0x10, 255}}}, 0);
        list.addNode(coordinator);
        // The coordinator already names 0x10 as its neighbor, but that node is not in the list
        // yet. Adding it below brings the line without any change to the coordinator.
        QCOMPARE(lines(topology), QStringList{});
        list.addNode(makeNode({"r", 0x10, {}}, 1));
        QCOMPARE(lines(topology), QStringList{"0->16 1.00"});

        // A new quality for a known neighbor changes the line and adds none: 102 / 255 = 0.40.
        coordinator->addOrUpdateNeighbor(0x10, ZigbeeNode::ZigbeeNodeRelationshipChild, 102, 1, false);
        coordinator->commitNeighbors({0x10});
        QCOMPARE(lines(topology), QStringList{"0->16 0.40"});

        // This is the IEEE address makeNode built from number 1. The coordinator still lists the
        // neighbor, yet its line goes with the device.
        list.removeNode(QStringLiteral("00:00:00:00:00:00:00:01"));
        QCOMPARE(lines(topology), QStringList{});
        // The topology can be detached from its list and is then empty.
        topology.setNodes(nullptr);
        QCOMPARE(topology.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestZigbeeTopology)
#include "tst_zigbeetopology.moc"
