/*
 * Checks how ZigbeeManager turns variant maps into nodes, networks and adapters. Most tests are
 * driven by tables: a row holds a map and the expected values, the test unpacks the map and
 * compares the object's getters with them. The rows cover absent keys, unknown enumerator names
 * and numbers wider than their field. Further tests apply a second map to an existing object, to
 * show what it resets, what it keeps and when it stays silent. One manager serves the whole run,
 * so the objects unpacked from maps are deleted by the test that asked for them.
 */
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeenodeneighbor.h"
#include "fieldbus/zigbee/zigbeenoderoute.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include <QtTest>

#include <memory>

namespace {

// Written without braces, a form QUuid parses as well as the one with braces.
const QString networkUuid = QStringLiteral("9a1c2f40-1111-4c3e-8f00-000000000001");
const QString ieeeAddress = QStringLiteral("00:15:8d:00:02:4f:3b:91");

// Builds a node map with the two identifying keys and adds the given ones. A key in more replaces
// the basic one, since insert overwrites. With no argument it is the smallest map used here, the
// one that shows the defaults.
QVariantMap nodeMap(const QVariantMap &more = {})
{
    QVariantMap map = {{"networkUuid", networkUuid}, {"ieeeAddress", ieeeAddress}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// What a node holds, in the order of the wire keys.
QVariantList propertiesOf(const ZigbeeNode *node)
{
    // Enumerations become int and the time becomes seconds, so that a table row can list plain
    // values. The order must match the expected lists in nodeProperties_data, as they are compared
    // by position.
    return {node->networkAddress(), int(node->type()), int(node->state()), node->manufacturer(), node->model(),
            node->version(), node->rxOnWhenIdle(), node->reachable(), node->lqi(),
            node->lastSeen().toSecsSinceEpoch()};
}

// Turns each binding into one line of text, so that a failed comparison is readable. The type
// alone decides which target is printed, a group or an address with its endpoint; a binding given
// the wrong type therefore shows up even if its addresses are right.
QStringList bindingsOf(const ZigbeeNode *node)
{
    QStringList result;
    for (const ZigbeeNodeBinding *b : node->bindings()) {
        result.append(QStringLiteral("%1/%2 cluster %3 to %4")
                              .arg(b->sourceAddress())
                              .arg(b->sourceEndpointId())
                              .arg(b->clusterId())
                              .arg(b->type() == ZigbeeNode::ZigbeeNodeBindingTypeGroup
                                           ? QStringLiteral("group %1").arg(b->groupAddress())
                                           : QStringLiteral("%1/%2").arg(b->destinationAddress())
                                                     .arg(b->destinationEndpointId())));
    }
    return result;
}

// Lists input clusters before output clusters, each with its id and the number of its direction: 0
// for server, 1 for client, -1 if the direction was absent or unknown. "in 6 0" is thus input
// cluster 6 with direction server.
QStringList clustersOf(const ZigbeeNodeEndpoint *endpoint)
{
    QStringList result;
    for (const ZigbeeCluster *cluster : endpoint->inputClusters())
        result.append(QStringLiteral("in %1 %2").arg(cluster->clusterId()).arg(int(cluster->direction())));
    for (const ZigbeeCluster *cluster : endpoint->outputClusters())
        result.append(QStringLiteral("out %1 %2").arg(cluster->clusterId()).arg(int(cluster->direction())));
    return result;
}

} // namespace

// The data slots fill the tables and the slots of the same name without _data run once for each
// row. Names of rows appear in the output of a failed test.
class TestZigbeeReaders : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. Nodes get the manager itself as their parent, networks and adapters get
    // its lists, so without the unique_ptr in the tests they would pile up until the manager goes.
    ZigbeeManager m_manager;

private slots:
    void initTestCase()
    {
        // Local times must not depend on where the tests run: a zone with
        // daylight saving, whose epoch is an hour off UTC.
        qputenv("TZ", "Europe/Vienna");
        // Makes sure the zone took effect before other tests rely on it: Vienna was one hour, 3600
        // seconds, ahead of UTC at the epoch.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(0).offsetFromUtc(), 3600);
    }

    // An absent type reads as end device and an absent state as handled; absent texts, flags and
    // numbers read as empty, false and zero. Each expected list has ten values, in the order of
    // propertiesOf.
    void nodeProperties_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QVariantList>("expected");

        const int coordinator = ZigbeeNode::ZigbeeNodeTypeCoordinator;
        const int router = ZigbeeNode::ZigbeeNodeTypeRouter;
        const int endDevice = ZigbeeNode::ZigbeeNodeTypeEndDevice;
        const int initialized = ZigbeeNode::ZigbeeNodeStateInitialized;
        const int handled = ZigbeeNode::ZigbeeNodeStateHandled;
        // Gives each property a value other than its default, so a key that is not read cannot go
        // unnoticed. The flag is called receiverOnWhileIdle in the map but rxOnWhenIdle in the
        // node.
        QTest::newRow("every key") << nodeMap({{"networkAddress", 0x5a3c}, {"type", "ZigbeeNodeTypeRouter"},
                                               {"state", "ZigbeeNodeStateInitialized"}, {"manufacturer", "IKEA"},
                                               {"model", "TRADFRI"}, {"version", "2.3.086"},
                                               {"receiverOnWhileIdle", true}, {"reachable", true}, {"lqi", 180},
                                               {"lastSeen", 1700000000}})
                                   << QVariantList{ushort(0x5a3c), router, initialized, "IKEA", "TRADFRI", "2.3.086",
                                                   true, true, 180u, qint64(1700000000)};
        QTest::newRow("the coordinator") << nodeMap({{"type", "ZigbeeNodeTypeCoordinator"}})
                                         << QVariantList{ushort(0), coordinator, handled, "", "", "", false, false, 0u,
                                                         qint64(0)};
        // The address keeps its lower 16 bits: 70000 - 65536 = 4464. It is neither clamped to
        // 65535 nor reset to zero.
        QTest::newRow("16 bits of the network address")
                << nodeMap({{"networkAddress", 70000}})
                << QVariantList{ushort(4464), endDevice, handled, "", "", "", false, false, 0u, qint64(0)};
        QTest::newRow("without type and state")
                << nodeMap({{"manufacturer", "LUMI"}})
                << QVariantList{ushort(0), endDevice, handled, "LUMI", "", "", false, false, 0u, qint64(0)};
        // Seconds since the epoch in UTC, shown as local time. Mixing up the two would move the
        // value by the hour set in initTestCase, to 82800 or 90000 instead of 86400.
        QTest::newRow("lastSeen a day after the epoch")
                << nodeMap({{"lastSeen", 86400}})
                << QVariantList{ushort(0), endDevice, handled, "", "", "", false, false, 0u, qint64(86400)};
        // Text that is no number reads as zero, and the rest of the node is still filled.
        QTest::newRow("a number that is text") << nodeMap({{"networkAddress", "abc"}, {"lqi", "many"}})
                                               << QVariantList{ushort(0), endDevice, handled, "", "", "", false,
                                                               false, 0u, qint64(0)};
    }

    // unpackNode makes a new node with the manager as parent. The unique_ptr deletes it earlier,
    // which is fine for a QObject: its destructor takes it off the parent's list of children.
    void nodeProperties()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QVariantList, expected);

        const std::unique_ptr<ZigbeeNode> node(m_manager.unpackNode(map));
        QCOMPARE(node->parent(), &m_manager);
        QCOMPARE(node->networkUuid(), QUuid(networkUuid));
        QCOMPARE(node->ieeeAddress(), ieeeAddress);
        QCOMPARE(propertiesOf(node.get()), expected);
        // A missing lastSeen is the epoch itself, a valid time.
        QVERIFY(node->lastSeen().isValid());
        // The seconds alone would match in UTC too, so the time specification is checked
        // separately.
        QCOMPARE(node->lastSeen().timeSpec(), Qt::LocalTime);
    }

    // The link quality and the depth are 8 bits wide, the address 16. So 300 becomes 300 - 256 =
    // 44, 257 becomes 1 and 70000 becomes 4464. An unknown relationship is stored as -1, which
    // keeps it apart from the known ones, and the record itself is kept.
    void neighborRecords_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QVariantList>("expected");

        QTest::newRow("neighbor") << QVariantMap{{"networkAddress", 0x5a3c}, {"relationship", "ZigbeeNodeRelationshipChild"},
                                                 {"lqi", 200}, {"depth", 2}, {"permitJoining", true}}
                                  << QVariantList{ushort(0x5a3c), int(ZigbeeNode::ZigbeeNodeRelationshipChild),
                                                  uchar(200), uchar(2), true};
        QTest::newRow("neighbor beyond its widths")
                << QVariantMap{{"networkAddress", 70000}, {"relationship", "ZigbeeNodeRelationshipSibling"},
                               {"lqi", 300}, {"depth", 257}}
                << QVariantList{ushort(4464), int(ZigbeeNode::ZigbeeNodeRelationshipSibling), uchar(44), uchar(1),
                                false};
        QTest::newRow("neighbor with an unknown relationship")
                << QVariantMap{{"networkAddress", 1}, {"relationship", "ZigbeeNodeRelationshipCousin"}}
                << QVariantList{ushort(1), -1, uchar(0), uchar(0), false};
    }

    // Wraps the record in a list of one, as the table is read from a whole node map. The count is
    // checked first, because constFirst() must not be called on an empty list.
    void neighborRecords()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QVariantList, expected);

        const std::unique_ptr<ZigbeeNode> node(m_manager.unpackNode(nodeMap({{"neighborTableRecords", QVariantList{record}}})));
        QCOMPARE(node->neighbors().count(), 1);
        const ZigbeeNodeNeighbor *neighbor = node->neighbors().constFirst();
        // The parentheses around the braced list are needed: the preprocessor would otherwise take
        // its commas for further arguments of QCOMPARE.
        QCOMPARE((QVariantList{neighbor->networkAddress(), int(neighbor->relationship()), neighbor->lqi(),
                               neighbor->depth(), neighbor->permitJoining()}),
                 expected);
    }

    // Both addresses are cut to 16 bits, so 70000 gives 4464 and 65537 gives 1. The status has to
    // be the full enumerator name: "Active" without its prefix is unknown and gives -1.
    void routeRecords_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QVariantList>("expected");

        QTest::newRow("route") << QVariantMap{{"destinationAddress", 0x1f2e}, {"nextHopAddress", 0x5a3c},
                                              {"status", "ZigbeeNodeRouteStatusActive"}, {"memoryConstrained", true},
                                              {"manyToOne", true}}
                               << QVariantList{ushort(0x1f2e), ushort(0x5a3c), int(ZigbeeNode::ZigbeeNodeRouteStatusActive),
                                               true, true};
        QTest::newRow("route beyond its widths with an unknown status")
                << QVariantMap{{"destinationAddress", 70000}, {"nextHopAddress", 65537}, {"status", "Active"}}
                << QVariantList{ushort(4464), ushort(1), -1, false, false};
    }

    // Follows the same path as the neighbors, with the record under routingTableRecords. A record
    // with an unknown status is still listed, so the count is 1 in both rows.
    void routeRecords()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QVariantList, expected);

        const std::unique_ptr<ZigbeeNode> node(m_manager.unpackNode(nodeMap({{"routingTableRecords", QVariantList{record}}})));
        QCOMPARE(node->routes().count(), 1);
        const ZigbeeNodeRoute *route = node->routes().constFirst();
        QCOMPARE((QVariantList{route->destinationAddress(), route->nextHopAddress(), int(route->status()),
                               route->memoryConstrained(), route->manyToOne()}),
                 expected);
    }

    // Shows how a binding gets its type. If the record has a groupAddress it is a group binding,
    // otherwise it goes to a device address and endpoint.
    void bindingRecords_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("expected");

        const QString source = QStringLiteral("00:17:88:01");
        QTest::newRow("device") << QVariantMap{{"sourceAddress", source}, {"sourceEndpointId", 1}, {"clusterId", 6},
                                               {"destinationAddress", "00:0b:57"}, {"destinationEndpointId", 2}}
                                << "00:17:88:01/1 cluster 6 to 00:0b:57/2";
        QTest::newRow("group") << QVariantMap{{"sourceAddress", source}, {"sourceEndpointId", 1}, {"clusterId", 8},
                                              {"groupAddress", 3}}
                               << "00:17:88:01/1 cluster 8 to group 3";
        // The presence of the key counts, not its value: group 0 is a group like the others. A
        // test for a nonzero address would turn this record into a device binding with an empty
        // destination.
        QTest::newRow("group 0") << QVariantMap{{"sourceAddress", source}, {"sourceEndpointId", 1},
                                                {"clusterId", 8}, {"groupAddress", 0}}
                                 << "00:17:88:01/1 cluster 8 to group 0";
        // With both targets in one record the group wins.
        QTest::newRow("group and destination") << QVariantMap{{"sourceAddress", source}, {"sourceEndpointId", 1},
                                                              {"clusterId", 6}, {"groupAddress", 7},
                                                              {"destinationAddress", "00:0b:57"},
                                                              {"destinationEndpointId", 2}}
                                               << "00:17:88:01/1 cluster 6 to group 7";
        // The endpoint keeps 8 bits and the cluster and group 16: 257 becomes 1, 65542 becomes 6
        // and 65539 becomes 3.
        QTest::newRow("beyond the widths") << QVariantMap{{"sourceAddress", source}, {"sourceEndpointId", 257},
                                                          {"clusterId", 65542}, {"groupAddress", 65539}}
                                           << "00:17:88:01/1 cluster 6 to group 3";
    }

    // Compares whole lists, so a record that was dropped or read twice fails as well as one with
    // wrong values.
    void bindingRecords()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, expected);

        const std::unique_ptr<ZigbeeNode> node(m_manager.unpackNode(nodeMap({{"bindingTableRecords", QVariantList{record}}})));
        QCOMPARE(bindingsOf(node.get()), QStringList({expected}));
    }

    // A node map is taken as the complete state: a key it lacks sets the property back to its
    // default instead of leaving it. Endpoints are the exception, they stay. A caller that sends
    // just the changed keys would therefore wipe the rest.
    void aPartialChangeResetsAllButTheEndpoints()
    {
        // Fills each part that the second map must reset. The table records hold just enough to be
        // counted, and the input cluster has no direction, which later shows as "in 6 -1".
        const QVariantMap full = nodeMap({
                {"networkAddress", 0x5a3c}, {"type", "ZigbeeNodeTypeRouter"}, {"state", "ZigbeeNodeStateInitialized"},
                {"manufacturer", "IKEA"}, {"model", "TRADFRI"}, {"version", "2.3"}, {"receiverOnWhileIdle", true},
                {"reachable", true}, {"lqi", 180}, {"lastSeen", 1700000000},
                {"neighborTableRecords", QVariantList{QVariantMap{{"networkAddress", 0}}}},
                {"routingTableRecords", QVariantList{QVariantMap{{"destinationAddress", 0}}}},
                {"bindingTableRecords", QVariantList{QVariantMap{{"sourceAddress", ieeeAddress}, {"groupAddress", 1}}}},
                {"endpoints", QVariantList{QVariantMap{{"endpointId", 1},
                                                       {"inputClusters", QVariantList{QVariantMap{{"clusterId", 6}}}}}}},
        });
        ZigbeeNetwork network;
        // The address is not in the network's list yet, so this call adds a node.
        m_manager.addOrUpdateNode(&network, full);
        QCOMPARE(network.nodes()->count(), 1);
        ZigbeeNode *node = network.nodes()->get(0);
        QCOMPARE(node->neighbors().count(), 1);
        QCOMPARE(node->routes().count(), 1);
        QCOMPARE(node->bindings().count(), 1);

        // The same address updates the listed node.
        m_manager.addOrUpdateNode(&network, nodeMap());
        QCOMPARE(network.nodes()->count(), 1);
        // It must be the same object, not an equal one: a view or a binding that holds the pointer
        // has to stay valid over an update.
        QCOMPARE(network.nodes()->get(0), node);
        // These are the values a fresh node gets from the smallest map, so an update and a first
        // read have the same defaults.
        QCOMPARE(propertiesOf(node),
                 (QVariantList{ushort(0), int(ZigbeeNode::ZigbeeNodeTypeEndDevice),
                               int(ZigbeeNode::ZigbeeNodeStateHandled), "", "", "", false, false, 0u, qint64(0)}));
        QVERIFY(node->neighbors().isEmpty());
        QVERIFY(node->routes().isEmpty());
        QVERIFY(node->bindings().isEmpty());
        QCOMPARE(node->endpoints().count(), 1);
        QCOMPARE(clustersOf(node->endpoints().constFirst()), QStringList({"in 6 -1"}));
    }

    // Endpoints and clusters are merged by id, within one map and across later maps, and none is
    // removed. Ids are cut to their width before the lookup, so an id that is too wide can meet an
    // existing entry.
    void endpointsAndClustersOnlyGrow()
    {
        // Makes a cluster record; the direction is passed as text, the way the maps carry it, so
        // unknown words can be tried too.
        const auto cluster = [](int clusterId, const char *direction) {
            return QVariantMap{{"clusterId", clusterId}, {"direction", direction}};
        };
        const QVariantMap first{{"endpointId", 1},
                                {"inputClusters", QVariantList{cluster(0, "ZigbeeClusterDirectionServer"),
                                                               cluster(6, "ZigbeeClusterDirectionServer")}},
                                {"outputClusters", QVariantList{cluster(25, "ZigbeeClusterDirectionClient")}}};
        // The same endpoint again in the same map: only what it lacks is added,
        // and a known cluster keeps its direction.
        const QVariantMap again{{"endpointId", 257},
                                {"inputClusters", QVariantList{cluster(6, "ZigbeeClusterDirectionClient"),
                                                               cluster(8, "ZigbeeClusterDirectionServer")}},
                                {"outputClusters", QVariantList{cluster(65561, "Sideways")}}};
        // An endpoint without any cluster keys is still created, with both cluster lists empty.
        const QVariantMap second{{"endpointId", 242}};

        const std::unique_ptr<ZigbeeNode> node(
                m_manager.unpackNode(nodeMap({{"endpoints", QVariantList{first, again, second}}})));
        // Three records, but two endpoints, as the first two have the same id after the cut.
        QCOMPARE(node->endpoints().count(), 2);
        const ZigbeeNodeEndpoint *endpoint = node->getEndpoint(1);
        QVERIFY(endpoint);
        QCOMPARE(endpoint->parent(), node.get());
        // Input cluster 6 keeps direction 0 although it came again as client, 8 is new, and 25
        // keeps 1.
        QCOMPARE(clustersOf(endpoint), QStringList({"in 0 0", "in 6 0", "in 8 0", "out 25 1"}));
        QVERIFY(node->getEndpoint(242));
        QVERIFY(clustersOf(node->getEndpoint(242)).isEmpty());
        // Ownership follows the tree, cluster to endpoint to node, so deleting the node frees the
        // whole branch.
        QCOMPARE(endpoint->getInputCluster(8)->parent(), endpoint);

        // A later map without endpoints leaves them; one with a new cluster adds it.
        m_manager.updateNodeProperties(node.get(), nodeMap());
        QCOMPARE(node->endpoints().count(), 2);
        // Endpoint 242 is found again and gets its first cluster. The direction name is unknown,
        // and as the cluster is new there is no earlier value to keep, so it is -1.
        m_manager.updateNodeProperties(
                node.get(), nodeMap({{"endpoints", QVariantList{QVariantMap{
                                                           {"endpointId", 242},
                                                           {"outputClusters", QVariantList{cluster(1, "Unknown")}}}}}}));
        QCOMPARE(clustersOf(node->getEndpoint(242)), QStringList({"out 1 -1"}));
    }

    // Networks differ from nodes in their defaults: an absent state is not replaced by a usual one
    // but gives -1, just like an unknown name.
    void networkMaps_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QVariantList>("expected");

        const QString uuid = QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");
        // The channel mask has one bit for each channel, at the position of the channel number:
        // 34637824 is 2^11 + 2^15 + 2^20 + 2^25, hence channels 11, 15, 20 and 25.
        QTest::newRow("every key") << QVariantMap{{"networkUuid", uuid}, {"serialPort", "/dev/ttyACM0"},
                                                  {"baudRate", 115200}, {"macAddress", "00:15:8d"},
                                                  {"firmwareVersion", "1.0.3"}, {"panId", 6754}, {"channel", 15},
                                                  {"channelMask", 34637824}, {"permitJoiningEnabled", true},
                                                  {"permitJoiningDuration", 120}, {"permitJoiningRemaining", 0},
                                                  {"backend", "NXP"}, {"networkState", "ZigbeeNetworkStateOnline"}}
                                   << QVariantList{QUuid(uuid), "/dev/ttyACM0", 115200u, "00:15:8d", "1.0.3", 6754u, 15u,
                                                   uint(ZigbeeManager::ZigbeeChannel11 | ZigbeeManager::ZigbeeChannel15
                                                        | ZigbeeManager::ZigbeeChannel20
                                                        | ZigbeeManager::ZigbeeChannel25),
                                                   true, 120u, 0u, "NXP",
                                                   int(ZigbeeNetwork::ZigbeeNetworkStateOnline)};
        // An empty map still yields a network, with a null uuid and empty values.
        QTest::newRow("nothing") << QVariantMap{}
                                 << QVariantList{QUuid(), "", 0u, "", "", 0u, 0u, 0u, false, 0u, 0u, "", -1};
        // The uuid is the same as in the first row, but without braces; both forms must give an
        // equal QUuid.
        QTest::newRow("an unknown state and a uuid without braces")
                << QVariantMap{{"networkUuid", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"},
                               {"networkState", "ZigbeeNetworkStateSleeping"}}
                << QVariantList{QUuid(uuid), "", 0u, "", "", 0u, 0u, 0u, false, 0u, 0u, "", -1};
    }

    // unpackNetwork only builds the object. The manager's list of networks becomes its parent, but
    // the network is not added to the list, so the count stays 0 and listing it is left to the
    // caller.
    void networkMaps()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QVariantList, expected);

        const std::unique_ptr<ZigbeeNetwork> network(m_manager.unpackNetwork(map));
        QCOMPARE(network->parent(), m_manager.networks());
        QCOMPARE(m_manager.networks()->count(), 0);
        QCOMPARE((QVariantList{network->networkUuid(), network->serialPort(), network->baudRate(),
                               network->macAddress(), network->firmwareVersion(), network->panId(),
                               network->channel(), network->channelMask(), network->permitJoiningEnabled(),
                               network->permitJoiningDuration(), network->permitJoiningRemaining(),
                               network->backend(), int(network->networkState())}),
                 expected);
        // None of the maps has a key for enabled, so a new network starts out disabled.
        QVERIFY(!network->enabled());
    }

    // Applies the same map twice to one network. The setters must compare before they emit,
    // otherwise each refresh would make bound views update for nothing.
    void aRefreshWithEqualValuesAnnouncesNothing()
    {
        const QVariantMap map{{"networkUuid", QUuid::createUuid()}, {"serialPort", "/dev/ttyACM0"},
                              {"permitJoiningRemaining", 0}, {"networkState", "ZigbeeNetworkStateOnline"}};
        const std::unique_ptr<ZigbeeNetwork> network(m_manager.unpackNetwork(map));
        // Set to a value other than the initial one, so that the last check can tell whether a
        // refresh touches it. The map does not carry it, so it must survive; this differs from a
        // node, where absent keys reset properties.
        network->setEnabled(true);
        QSignalSpy changes(network.get(), &ZigbeeNetwork::serialPortChanged);
        QSignalSpy state(network.get(), &ZigbeeNetwork::networkStateChanged);
        // The spies were created after the first fill, so they count just what this second one
        // emits.
        m_manager.fillNetworkData(network.get(), map);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(state.count(), 0);
        QVERIFY(network->enabled());
    }

    // Adapters follow the pattern of the networks: the manager's list of adapters is the parent,
    // but unpacking alone does not list them.
    void adapterMaps()
    {
        const QVariantMap map{{"name", "ConBee II"}, {"description", "Zigbee USB stick"},
                              {"serialPort", "/dev/ttyUSB0"}, {"serialNumber", "DE2132123"},
                              {"hardwareRecognized", true}, {"backend", "deCONZ"}, {"baudRate", 38400}};
        const std::unique_ptr<ZigbeeAdapter> adapter(m_manager.unpackAdapter(map));
        QCOMPARE(adapter->parent(), m_manager.adapters());
        QCOMPARE(m_manager.adapters()->count(), 0);
        QCOMPARE((QVariantList{adapter->name(), adapter->description(), adapter->serialPort(),
                               adapter->serialNumber(), adapter->hardwareRecognized(), adapter->backend(),
                               adapter->baudRate()}),
                 (QVariantList{"ConBee II", "Zigbee USB stick", "/dev/ttyUSB0", "DE2132123", true, "deCONZ", 38400}));

        // Missing keys are empty values; the baud rate too.
        const std::unique_ptr<ZigbeeAdapter> empty(m_manager.unpackAdapter({}));
        QCOMPARE(empty->baudRate(), 0);
        QVERIFY(empty->serialPort().isEmpty());
        QVERIFY(!empty->hardwareRecognized());
    }
};

// Runs the tests with a core application and no GUI. The moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZigbeeReaders)
#include "tst_zigbeereaders.moc"
