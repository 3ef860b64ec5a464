// The readers of ZigbeeManager: the server's adapter, network and node maps
// turned into the program's objects, and a node's tables merged.

#include "fieldbus/zigbee/zigbeemanager.h"

#include "core/wireenum.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeeloggingcategories.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include <QDateTime>

namespace {

// A missing key gives an invalid QVariant, which reads as an empty string. The callers cannot tell
// an absent name from an empty one.
QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// Every number but "lastSeen" comes as an unsigned 32-bit value; the
// narrower fields keep its low bits.
uint number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toUInt();
}

// Keeps the low 16 bits without a range check: 65537 (0x10001) reads as 1.
ushort number16(const QVariantMap &map, const char *key)
{
    return static_cast<ushort>(number(map, key));
}

// Keeps the low 8 bits: 300 (0x12C) reads as 44 (0x2C).
uchar number8(const QVariantMap &map, const char *key)
{
    return static_cast<uchar>(number(map, key));
}

bool flag(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toBool();
}

// A missing key gives an empty list, so loops over the result simply run no rounds.
QVariantList list(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toList();
}

// Enum appears only in the return type, so the compiler cannot deduce it and each call has to name
// it.
template<typename Enum>
Enum keyName(const QVariantMap &map, const char *key)
{
    return WireEnum::fromKey<Enum>(text(map, key));
}

// The clusters of one direction list that the endpoint does not have yet;
// a cluster it has is left as it is.
template<typename Get, typename Add>
void addNewClusters(ZigbeeNodeEndpoint *endpoint, const QVariantList &clusters, Get get, Add add)
{
    for (const QVariant &element : clusters) {
        const QVariantMap cluster = element.toMap();
        const ushort clusterId = number16(cluster, "clusterId");
        // For an id the endpoint already has, the direction in the map is not even read, so a
        // changed direction does not reach the existing cluster.
        if ((endpoint->*get)(clusterId))
            continue;
        (endpoint->*add)(new ZigbeeCluster(
                clusterId, keyName<ZigbeeCluster::ZigbeeClusterDirection>(cluster, "direction")));
    }
}

} // namespace

// Only builds and fills the adapter. m_adapters is passed to its constructor, but no row is added
// here; that is left to the caller.
ZigbeeAdapter *ZigbeeManager::unpackAdapter(const QVariantMap &adapterMap)
{
    auto *adapter = new ZigbeeAdapter(m_adapters);
    fillAdapter(adapter, adapterMap);
    return adapter;
}

// Writes each of these fields on every call. A key missing from the map is not skipped: it resets
// its field to an empty string, false or 0, so the map has to be complete, also when an existing
// adapter is refreshed.
void ZigbeeManager::fillAdapter(ZigbeeAdapter *adapter, const QVariantMap &adapterMap)
{
    adapter->setName(text(adapterMap, "name"));
    adapter->setDescription(text(adapterMap, "description"));
    adapter->setSerialPort(text(adapterMap, "serialPort"));
    adapter->setSerialNumber(text(adapterMap, "serialNumber"));
    adapter->setHardwareRecognized(flag(adapterMap, "hardwareRecognized"));
    adapter->setBackend(text(adapterMap, "backend"));
    adapter->setBaudRate(static_cast<int>(number(adapterMap, "baudRate")));
}

// The network becomes a QObject child of m_networks, which therefore deletes it at the latest with
// itself. Being a child is not being a row: until the caller adds it with addNetwork, the list's
// lookups and roles do not cover it.
ZigbeeNetwork *ZigbeeManager::unpackNetwork(const QVariantMap &networkMap)
{
    auto *network = new ZigbeeNetwork(m_networks);
    fillNetworkData(network, networkMap);
    return network;
}

// Fills a new network or refreshes a known one. The setters signal only real changes, so repeating
// the same map is silent. As with adapters, a missing key resets its field. The enabled flag and
// the state of the node list are not touched.
void ZigbeeManager::fillNetworkData(ZigbeeNetwork *network, const QVariantMap &networkMap)
{
    // A missing or unreadable value gives a null QUuid.
    network->setNetworkUuid(networkMap.value(QStringLiteral("networkUuid")).toUuid());
    network->setSerialPort(text(networkMap, "serialPort"));
    network->setBaudRate(number(networkMap, "baudRate"));
    network->setMacAddress(text(networkMap, "macAddress"));
    network->setFirmwareVersion(text(networkMap, "firmwareVersion"));
    network->setPanId(number(networkMap, "panId"));
    network->setChannel(number(networkMap, "channel"));
    network->setChannelMask(number(networkMap, "channelMask"));
    network->setPermitJoiningEnabled(flag(networkMap, "permitJoiningEnabled"));
    network->setPermitJoiningDuration(number(networkMap, "permitJoiningDuration"));
    // This setter also drives the network's own countdown: a value that differs from the one
    // counted down so far restarts it, and 0, which a missing key gives too, stops it.
    network->setPermitJoiningRemaining(number(networkMap, "permitJoiningRemaining"));
    network->setBackend(text(networkMap, "backend"));
    network->setNetworkState(keyName<ZigbeeNetwork::ZigbeeNetworkState>(networkMap, "networkState"));
}

// The network's uuid and the node's address are passed to the constructor alone;
// updateNodeProperties does not set them again, so later maps change what the node reports but not
// which node it is.
ZigbeeNode *ZigbeeManager::unpackNode(const QVariantMap &nodeMap)
{
    auto *node = new ZigbeeNode(nodeMap.value(QStringLiteral("networkUuid")).toUuid(), text(nodeMap, "ieeeAddress"),
                                this);
    updateNodeProperties(node, nodeMap);
    return node;
}

// Matches on ieeeAddress within this one network. A known node is updated in place, so the object
// that others hold stays the same one.
void ZigbeeManager::addOrUpdateNode(ZigbeeNetwork *network, const QVariantMap &nodeMap)
{
    ZigbeeNode *node = network->nodes()->getNode(text(nodeMap, "ieeeAddress"));
    // The known node comes first, so a full list still takes its updates. Only a new node asks the
    // budget, with the count the list would reach: at 9 rows the question is about 10.
    if (node)
        updateNodeProperties(node, nodeMap);
    // Nodes come one reply after another, and one at a time by notification:
    // a network whose list is full takes no more.
    else if (NodeBudget.admits(network->nodes()->rowCount() + 1, dcZigbee()))
        network->nodes()->addNode(unpackNode(nodeMap));
}

// Expects the whole node map, since a missing key writes an empty, false or zero value. Shared by
// new and known nodes, so both get their fields, tables and endpoints by the same path.
void ZigbeeManager::updateNodeProperties(ZigbeeNode *node, const QVariantMap &nodeMap)
{
    node->setNetworkAddress(number16(nodeMap, "networkAddress"));
    node->setType(ZigbeeNode::stringToNodeType(text(nodeMap, "type")));
    node->setState(ZigbeeNode::stringToNodeState(text(nodeMap, "state")));
    node->setManufacturer(text(nodeMap, "manufacturer"));
    node->setModel(text(nodeMap, "model"));
    node->setVersion(text(nodeMap, "version"));
    node->setRxOnWhenIdle(flag(nodeMap, "receiverOnWhileIdle"));
    node->setReachable(flag(nodeMap, "reachable"));
    node->setLqi(number(nodeMap, "lqi"));
    // Read with 64 bits, unlike the other numbers. The server's value is in seconds and Qt wants
    // milliseconds: 1700000000 becomes 1700000000000, which would not fit 32 bits, so the widening
    // has to come before the multiplication. A missing key gives 0, the start of 1970.
    const qint64 lastSeen = static_cast<qint64>(nodeMap.value(QStringLiteral("lastSeen")).toULongLong());
    node->setLastSeen(QDateTime::fromMSecsSinceEpoch(lastSeen * 1000));
    mergeTables(node, nodeMap);
    addEndpoints(node, list(nodeMap, "endpoints"));
}

// Each table goes to the node in two steps: its records one by one, then a commit that closes the
// table. Neighbors and routes also collect the addresses seen, so that the commit can tell the
// records of this map from older ones.
void ZigbeeManager::mergeTables(ZigbeeNode *node, const QVariantMap &nodeMap)
{
    QList<ushort> neighbors;
    for (const QVariant &element : list(nodeMap, "neighborTableRecords")) {
        const QVariantMap neighbor = element.toMap();
        const ushort networkAddress = number16(neighbor, "networkAddress");
        node->addOrUpdateNeighbor(networkAddress,
                                  keyName<ZigbeeNode::ZigbeeNodeRelationship>(neighbor, "relationship"),
                                  number8(neighbor, "lqi"), number8(neighbor, "depth"),
                                  flag(neighbor, "permitJoining"));
        neighbors.append(networkAddress);
    }
    // Called after the loop and for an empty table too; the empty list then says that the server
    // named no neighbors.
    node->commitNeighbors(neighbors);

    // Routes are identified by destination alone. The next hop is passed as a value, so a route
    // that changes its hop keeps its key.
    QList<ushort> destinations;
    for (const QVariant &element : list(nodeMap, "routingTableRecords")) {
        const QVariantMap route = element.toMap();
        const ushort destinationAddress = number16(route, "destinationAddress");
        node->addOrUpdateRoute(destinationAddress, number16(route, "nextHopAddress"),
                               keyName<ZigbeeNode::ZigbeeNodeRouteStatus>(route, "status"),
                               flag(route, "memoryConstrained"), flag(route, "manyToOne"));
        destinations.append(destinationAddress);
    }
    node->commitRoutes(destinations);

    // Bindings have no single address to serve as key, so no list is collected, and commitBindings
    // is called without one.
    for (const QVariant &element : list(nodeMap, "bindingTableRecords")) {
        const QVariantMap binding = element.toMap();
        const QString sourceAddress = text(binding, "sourceAddress");
        const uchar sourceEndpointId = number8(binding, "sourceEndpointId");
        const ushort clusterId = number16(binding, "clusterId");
        // The key alone makes a group binding, whatever its value.
        if (binding.contains(QStringLiteral("groupAddress"))) {
            // The four-argument overload is the group form. A destinationAddress or
            // destinationEndpointId in the same map is not read here.
            node->addBinding(sourceAddress, sourceEndpointId, clusterId, number16(binding, "groupAddress"));
        } else {
            node->addBinding(sourceAddress, sourceEndpointId, clusterId, text(binding, "destinationAddress"),
                             number8(binding, "destinationEndpointId"));
        }
    }
    node->commitBindings();
}

// Only adds: an endpoint or cluster that the new map no longer names stays on the node. A known
// endpoint is kept, and merely gains the clusters it lacks.
void ZigbeeManager::addEndpoints(ZigbeeNode *node, const QVariantList &endpoints)
{
    for (const QVariant &element : endpoints) {
        const QVariantMap endpointMap = element.toMap();
        const uchar endpointId = number8(endpointMap, "endpointId");
        ZigbeeNodeEndpoint *endpoint = node->getEndpoint(endpointId);
        if (!endpoint) {
            // Starts with empty cluster lists, so that new and known endpoints are filled by the
            // same two calls below.
            endpoint = new ZigbeeNodeEndpoint(endpointId, {}, {});
            node->addEndpoint(endpoint);
        }
        // Input and output clusters are looked up separately, so the same cluster id may stand in
        // both directions of an endpoint.
        addNewClusters(endpoint, list(endpointMap, "inputClusters"), &ZigbeeNodeEndpoint::getInputCluster,
                       &ZigbeeNodeEndpoint::addInputCluster);
        addNewClusters(endpoint, list(endpointMap, "outputClusters"), &ZigbeeNodeEndpoint::getOutputCluster,
                       &ZigbeeNodeEndpoint::addOutputCluster);
    }
}
