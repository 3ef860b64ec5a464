/*
 * Simulates a server's Zigbee administration on in-memory state: backends, adapters, networks, and
 * the nodes filed under their network's uuid. The constructor installs a fixture of two networks
 * and registers the request handlers, most of them through handle(), which puts scripted errors in
 * front. A handler checks its parameters, edits the state and returns a reply with the matching
 * notifications attached. The functions that act for the hardware, such as plugging in an adapter
 * or a node leaving, edit the same state and send their notification at once. Networks and nodes
 * are linked by uuid alone, so code that adds or removes a network has to keep both containers in
 * step.
 */
#include "testzigbee.h"

#include "testserver.h"

#include <QDateTime>

namespace {

const QString noError = QStringLiteral("ZigbeeErrorNoError");
const QString networkUuidKey = QStringLiteral("networkUuid");
const QString nodeKey = QStringLiteral("zigbeeNode");
// Bits 11 to 26 are set, one for each channel number that addNetwork() accepts; bit n stands for
// channel n.
const uint allChannels = 0x7FFF800;

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// The error is inserted last, so it replaces a "zigbeeError" that the additional values might
// hold. Refusals are protocol successes too, with the reason in that key.
TestServerReply zigbeeReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("zigbeeError"), error);
    return TestServerReply::success(params);
}

QVariantMap cluster(int clusterId, bool server)
{
    return {{QStringLiteral("clusterId"), clusterId},
            {QStringLiteral("direction"),
             server ? QStringLiteral("ZigbeeClusterDirectionServer") : QStringLiteral("ZigbeeClusterDirectionClient")}};
}

// The direction follows from the list an id is in: inputs become server clusters, outputs client
// clusters. The same id may be in both, as 0x0000 is on the dimmer's first endpoint.
QVariantMap endpoint(int endpointId, const QList<int> &inputs, const QList<int> &outputs)
{
    QVariantList inputClusters;
    for (int id : inputs)
        inputClusters.append(cluster(id, true));
    QVariantList outputClusters;
    for (int id : outputs)
        outputClusters.append(cluster(id, false));
    return {{QStringLiteral("endpointId"), endpointId},
            {QStringLiteral("inputClusters"), inputClusters},
            {QStringLiteral("outputClusters"), outputClusters}};
}

// The relationship is given without its prefix: "Child" becomes "ZigbeeNodeRelationshipChild".
QVariantMap neighbor(int networkAddress, const QString &relationship, int lqi, int depth)
{
    return {{QStringLiteral("networkAddress"), networkAddress},
            {QStringLiteral("relationship"), QStringLiteral("ZigbeeNodeRelationship") + relationship},
            {QStringLiteral("lqi"), lqi},
            {QStringLiteral("depth"), depth},
            {QStringLiteral("permitJoining"), false}};
}

// A next hop equal to the destination describes a direct route, such as the bulb's route to
// 0x0000.
QVariantMap route(int destinationAddress, int nextHopAddress)
{
    return {{QStringLiteral("destinationAddress"), destinationAddress},
            {QStringLiteral("nextHopAddress"), nextHopAddress},
            {QStringLiteral("status"), QStringLiteral("ZigbeeNodeRouteStatusActive")},
            {QStringLiteral("memoryConstrained"), false},
            {QStringLiteral("manyToOne"), false}};
}

// A network closed for joining; the state without its prefix ("Online").
QVariantMap networkMap(const QUuid &networkUuid, const QString &serialPort, const QVariant &baudRate,
                       const QString &macAddress, const QString &firmwareVersion, int panId, int channel,
                       uint channelMask, const QString &backend, const QString &state)
{
    // The uuid is stored as text without braces. Lookups convert it back with toUuid(), so the
    // text form does not affect whether a network is found.
    return {{networkUuidKey, networkUuid.toString(QUuid::WithoutBraces)},
            {QStringLiteral("serialPort"), serialPort},
            {QStringLiteral("baudRate"), baudRate},
            {QStringLiteral("macAddress"), macAddress},
            {QStringLiteral("firmwareVersion"), firmwareVersion},
            {QStringLiteral("panId"), panId},
            {QStringLiteral("channel"), channel},
            {QStringLiteral("channelMask"), channelMask},
            {QStringLiteral("permitJoiningEnabled"), false},
            {QStringLiteral("permitJoiningDuration"), 0},
            {QStringLiteral("permitJoiningRemaining"), 0},
            {QStringLiteral("backend"), backend},
            {QStringLiteral("networkState"), QStringLiteral("ZigbeeNetworkState") + state}};
}

// The binding record a create or remove request describes; the request's
// "destinationGroupAddress" is the record's "groupAddress".
QVariantMap bindingOf(const QVariantMap &params)
{
    // Values keep the type they had in the request, which is why sameBinding() compares them as
    // text.
    QVariantMap binding = {{QStringLiteral("sourceAddress"), params.value(QStringLiteral("sourceAddress"))},
                           {QStringLiteral("sourceEndpointId"), params.value(QStringLiteral("sourceEndpointId"))},
                           {QStringLiteral("clusterId"), params.value(QStringLiteral("clusterId"))}};
    // The group address decides the kind of record. If a request names both a group and a node,
    // the node destination is left out.
    if (params.contains(QStringLiteral("destinationGroupAddress"))) {
        binding.insert(QStringLiteral("groupAddress"), params.value(QStringLiteral("destinationGroupAddress")));
    } else {
        binding.insert(QStringLiteral("destinationAddress"), params.value(QStringLiteral("destinationAddress")));
        binding.insert(QStringLiteral("destinationEndpointId"), params.value(QStringLiteral("destinationEndpointId")));
    }
    return binding;
}

// Compares values as text, so that a cluster id of 6 matches whether it is held as an integer or
// as a floating-point number.
bool sameBinding(const QVariantMap &a, const QVariantMap &b)
{
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (b.value(it.key()).toString() != it.value().toString())
            return false;
    }
    // The loop looks at the keys of a alone. Comparing the counts rules out further keys in b: a
    // binding to a node has five keys, one to a group four.
    return a.count() == b.count();
}

} // namespace

TestZigbee::TestZigbee(TestServer *server)
    : m_server(server)
{
    installFixture();
    // These three are registered directly and not through handle(), so a scripted error does not
    // apply to them. They read the lists at the time of the call and thus show later edits.
    server->setHandler(QStringLiteral("Zigbee.GetAvailableBackends"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("backends"), backends}});
    });
    server->setHandler(QStringLiteral("Zigbee.GetAdapters"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("adapters"), adapters}});
    });
    server->setHandler(QStringLiteral("Zigbee.GetNetworks"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("zigbeeNetworks"), networks}});
    });
    handle(QStringLiteral("Zigbee.GetNodes"), &TestZigbee::getNodes);
    handle(QStringLiteral("Zigbee.AddNetwork"), &TestZigbee::addNetwork);
    handle(QStringLiteral("Zigbee.RemoveNetwork"), &TestZigbee::removeNetwork);
    handle(QStringLiteral("Zigbee.SetPermitJoin"), &TestZigbee::setPermitJoin);
    handle(QStringLiteral("Zigbee.FactoryResetNetwork"), &TestZigbee::factoryResetNetwork);
    handle(QStringLiteral("Zigbee.RemoveNode"), &TestZigbee::removeNode);
    handle(QStringLiteral("Zigbee.RefreshNeighborTables"), &TestZigbee::refreshNeighborTables);
    handle(QStringLiteral("Zigbee.CreateBinding"), &TestZigbee::createBinding);
    handle(QStringLiteral("Zigbee.RemoveBinding"), &TestZigbee::removeBinding);
}

QUuid TestZigbee::homeNetworkUuid()
{
    return QUuid(QStringLiteral("{3c5e0c5a-9d53-4c4b-a1f0-5b1d6a2f7e01}"));
}

QUuid TestZigbee::secondNetworkUuid()
{
    return QUuid(QStringLiteral("{3c5e0c5a-9d53-4c4b-a1f0-5b1d6a2f7e02}"));
}

QString TestZigbee::coordinatorAddress()
{
    return QStringLiteral("00:15:8d:00:04:5c:2a:10");
}

QString TestZigbee::bulbAddress()
{
    return QStringLiteral("00:0b:57:ff:fe:8a:3c:12");
}

QString TestZigbee::sensorAddress()
{
    return QStringLiteral("00:15:8d:00:02:4f:3b:91");
}

QString TestZigbee::switchAddress()
{
    return QStringLiteral("00:17:88:01:08:6c:2d:e4");
}

// The serial number is derived: a recognized adapter named "JN5189" gets "SN-JN5189", an
// unrecognized one gets an empty string.
QVariantMap TestZigbee::adapterMap(const QString &serialPort, const QString &name, const QString &description,
                                   bool hardwareRecognized, const QString &backend, int baudRate)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("serialPort"), serialPort},
            {QStringLiteral("serialNumber"), hardwareRecognized ? QStringLiteral("SN-") + name : QString()},
            {QStringLiteral("hardwareRecognized"), hardwareRecognized},
            {QStringLiteral("backend"), backend},
            {QStringLiteral("baudRate"), baudRate}};
}

// Builds an initialized node with empty tables and no endpoints; callers insert what they need
// afterwards. The type is given without its prefix, and "EndDevice" is the one value that turns
// "receiverOnWhileIdle" off. "lastSeen" is computed from the current time, one minute back for a
// reachable node and two hours back otherwise, so tests cannot expect a fixed number.
QVariantMap TestZigbee::nodeMap(const QUuid &networkUuid, const QString &ieeeAddress, int networkAddress,
                                const QString &type, const QString &manufacturer, const QString &model,
                                bool reachable, int lqi)
{
    return {{networkUuidKey, networkUuid.toString(QUuid::WithoutBraces)},
            {QStringLiteral("ieeeAddress"), ieeeAddress},
            {QStringLiteral("networkAddress"), networkAddress},
            {QStringLiteral("type"), QStringLiteral("ZigbeeNodeType") + type},
            {QStringLiteral("state"), QStringLiteral("ZigbeeNodeStateInitialized")},
            {QStringLiteral("manufacturer"), manufacturer},
            {QStringLiteral("model"), model},
            {QStringLiteral("version"), QStringLiteral("1.0")},
            {QStringLiteral("receiverOnWhileIdle"), type != QLatin1String("EndDevice")},
            {QStringLiteral("reachable"), reachable},
            {QStringLiteral("lqi"), lqi},
            {QStringLiteral("lastSeen"), QDateTime::currentSecsSinceEpoch() - (reachable ? 60 : 7200)},
            {QStringLiteral("neighborTableRecords"), QVariantList()},
            {QStringLiteral("routingTableRecords"), QVariantList()},
            {QStringLiteral("bindingTableRecords"), QVariantList()},
            {QStringLiteral("endpoints"), QVariantList()}};
}

// Returns a copy, empty for an unknown uuid. Editing it does not touch the stored network;
// changeNetwork() does that.
QVariantMap TestZigbee::network(const QUuid &networkUuid) const
{
    const int row = networkRow(networkUuid);
    return row < 0 ? QVariantMap() : networks.at(row).toMap();
}

QVariantMap TestZigbee::node(const QUuid &networkUuid, const QString &ieeeAddress) const
{
    const int row = nodeRow(networkUuid, ieeeAddress);
    return row < 0 ? QVariantMap() : nodes.value(networkUuid).at(row).toMap();
}

void TestZigbee::plugInAdapter(const QVariantMap &adapter)
{
    // The list is updated before the notification, so a client that reacts by asking for the
    // adapters already gets the new one.
    adapters.append(adapter);
    m_server->sendNotification(QStringLiteral("Zigbee.AdapterAdded"), {{QStringLiteral("adapter"), adapter}});
}

void TestZigbee::unplugAdapter(const QString &serialPort)
{
    for (int row = 0; row < adapters.count(); ++row) {
        // Removal moves the next adapter into this row, so the index steps back once. After
        // removing row 2, row becomes 1 and the loop's increment returns to 2, where the former
        // row 3 now is.
        if (adapters.at(row).toMap().value(QStringLiteral("serialPort")) == serialPort)
            adapters.removeAt(row--);
    }
    // The notification identifies the adapter by its port alone and is sent even if no adapter
    // matched. Networks that use the port stay listed.
    m_server->sendNotification(QStringLiteral("Zigbee.AdapterRemoved"),
                               {{QStringLiteral("adapter"), QVariantMap{{QStringLiteral("serialPort"), serialPort}}}});
}

QVariantMap TestZigbee::endpointMap(int endpointId, const QList<int> &inputClusters,
                                    const QList<int> &outputClusters)
{
    return endpoint(endpointId, inputClusters, outputClusters);
}

void TestZigbee::announceNode(const QVariantMap &node)
{
    // The node's own "networkUuid" decides where it is filed, and a list is created if there is
    // none yet. The network has to be in networks as well for "Zigbee.GetNodes" to return the
    // node.
    nodes[node.value(networkUuidKey).toUuid()].append(node);
    m_server->sendNotification(QStringLiteral("Zigbee.NodeAdded"), {{nodeKey, node}});
}

bool TestZigbee::leaveNode(const QUuid &networkUuid, const QString &ieeeAddress)
{
    const int row = nodeRow(networkUuid, ieeeAddress);
    if (row < 0)
        return false;
    // The node is taken out as a whole because the notification carries its full record, not just
    // the address.
    const QVariantMap node = nodes[networkUuid].takeAt(row).toMap();
    m_server->sendNotification(QStringLiteral("Zigbee.NodeRemoved"), {{nodeKey, node}});
    return true;
}

// Replaces the whole value under the key. To alter one entry of a table, pass the complete new
// list. After a change of "ieeeAddress" the node is found under its new address.
bool TestZigbee::changeNode(const QUuid &networkUuid, const QString &ieeeAddress, const QString &key,
                            const QVariant &value)
{
    const int row = nodeRow(networkUuid, ieeeAddress);
    if (row < 0)
        return false;
    QVariantMap changed = nodes.value(networkUuid).at(row).toMap();
    changed.insert(key, value);
    nodes[networkUuid][row] = changed;
    m_server->sendNotification(QStringLiteral("Zigbee.NodeChanged"), {{nodeKey, changed}});
    return true;
}

// Values are stored as given, so states need their full name: setting "networkState" to
// "ZigbeeNetworkStateOffline" makes setPermitJoin() refuse with "ZigbeeErrorNetworkOffline".
bool TestZigbee::changeNetwork(const QUuid &networkUuid, const QString &key, const QVariant &value)
{
    const int row = networkRow(networkUuid);
    if (row < 0)
        return false;
    QVariantMap changed = networks.at(row).toMap();
    changed.insert(key, value);
    networks[row] = changed;
    m_server->sendNotification(QStringLiteral("Zigbee.NetworkChanged"), {{QStringLiteral("zigbeeNetwork"), changed}});
    return true;
}

TestServerReply TestZigbee::getNodes(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    // The error reply carries an empty node list too, so the key is present in both outcomes.
    if (networkRow(networkUuid) < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"), {{QStringLiteral("zigbeeNodes"), QVariantList()}});
    return zigbeeReply(noError, {{QStringLiteral("zigbeeNodes"), nodes.value(networkUuid)}});
}

// Checks the adapter, then whether its port is free, then the backend and last the channels; the
// first failure is the one reported. In the fixture "/dev/ttyACM0" is refused as in use, while
// "/dev/ttyUSB0" is free. The backend has to be an available one but is not compared with the
// adapter's own.
TestServerReply TestZigbee::addNetwork(const TestServerRequest &request)
{
    const QString serialPort = request.params.value(QStringLiteral("serialPort")).toString();
    const QString backend = request.params.value(QStringLiteral("backend")).toString();
    bool known = false;
    for (const QVariant &adapter : qAsConst(adapters))
        known = known || adapter.toMap().value(QStringLiteral("serialPort")) == serialPort;
    if (!known)
        return zigbeeReply(QStringLiteral("ZigbeeErrorAdapterNotAvailable"));
    for (const QVariant &network : qAsConst(networks)) {
        if (network.toMap().value(QStringLiteral("serialPort")) == serialPort)
            return zigbeeReply(QStringLiteral("ZigbeeErrorAdapterAlreadyInUse"));
    }
    if (!backends.contains(backend))
        return zigbeeReply(QStringLiteral("ZigbeeErrorUnknownBackend"));
    // A request without a mask allows all channels. A mask sent as 0 is not the same thing and is
    // refused below.
    uint channelMask = allChannels;
    if (request.params.contains(QStringLiteral("channelMask")))
        channelMask = request.params.value(QStringLiteral("channelMask")).toUInt();
    // At least one bit from 11 to 26 has to be set and none outside that range, so 0x400 (bit 10)
    // is refused. The search below depends on this, as it would find no bit to stop at otherwise.
    if ((channelMask & allChannels) == 0 || (channelMask & ~allChannels) != 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorInvalidChannel"));
    // Takes the lowest allowed channel: the mask 0x108000 has bits 15 and 20 set and gives 15, the
    // full mask gives 11.
    int channel = 11;
    while (!(channelMask & (1u << channel)))
        ++channel;

    const QUuid networkUuid = QUuid::createUuid();
    // The last three bytes come from the number of networks, the channel and the length of the
    // port name. Adding "/dev/ttyUSB0" to the fixture with all channels gives 2 + 0x10, 11 and 12,
    // hence "00:12:4b:00:1c:12:0b:0c".
    const QString macAddress = QStringLiteral("00:12:4b:00:1c:%1:%2:%3")
                                       .arg(networks.count() + 0x10, 2, 16, QLatin1Char('0'))
                                       .arg(channel, 2, 16, QLatin1Char('0'))
                                       .arg(serialPort.size(), 2, 16, QLatin1Char('0'));
    const QVariantMap network = networkMap(networkUuid, serialPort, request.params.value(QStringLiteral("baudRate")),
                                           macAddress, QStringLiteral("2.6.0"), 0x2b4a, channel, channelMask, backend,
                                           QStringLiteral("Online"));
    networks.append(network);
    // The new network starts with its coordinator, which has network address 0 and the same
    // hardware address as the network record.
    QVariantMap coordinator = nodeMap(networkUuid, macAddress, 0, QStringLiteral("Coordinator"), backend,
                                      QStringLiteral("Coordinator"), true, 255);
    coordinator.insert(QStringLiteral("endpoints"), QVariantList{endpoint(1, {0x0000, 0x0003}, {0x0006, 0x0008})});
    nodes[networkUuid] = {coordinator};
    // The network is announced before its coordinator, so a client knows the network by the time a
    // node refers to it.
    return zigbeeReply(noError, {{networkUuidKey, networkUuid}})
            .coalescedWith({notification(QStringLiteral("Zigbee.NetworkAdded"),
                                         {{QStringLiteral("zigbeeNetwork"), network}}),
                            notification(QStringLiteral("Zigbee.NodeAdded"), {{nodeKey, coordinator}})});
}

TestServerReply TestZigbee::removeNetwork(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    const int row = networkRow(networkUuid);
    if (row < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    networks.removeAt(row);
    // The nodes go with their network, or they would stay behind under a uuid that is no longer
    // listed. Clients get a single "Zigbee.NetworkRemoved" and no notification per node.
    nodes.remove(networkUuid);
    return zigbeeReply(noError).coalescedWith(
            notification(QStringLiteral("Zigbee.NetworkRemoved"), {{networkUuidKey, networkUuid}}));
}

TestServerReply TestZigbee::setPermitJoin(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    const int row = networkRow(networkUuid);
    const uint duration = request.params.value(QStringLiteral("duration")).toUInt();
    if (row < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    // The range is checked before the state, so 255 seconds on an offline network answers
    // "ZigbeeErrorDurationOutOfRange". 254 is the longest duration accepted.
    if (duration > 254)
        return zigbeeReply(QStringLiteral("ZigbeeErrorDurationOutOfRange"));
    QVariantMap network = networks.at(row).toMap();
    if (network.value(QStringLiteral("networkState")) != QLatin1String("ZigbeeNetworkStateOnline"))
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkOffline"));
    // A duration of 0 closes the network again. The remaining time starts at the full duration and
    // is not counted down here; a test that needs it to fall can use changeNetwork().
    network.insert(QStringLiteral("permitJoiningEnabled"), duration > 0);
    network.insert(QStringLiteral("permitJoiningDuration"), duration);
    network.insert(QStringLiteral("permitJoiningRemaining"), duration);
    networks[row] = network;
    return zigbeeReply(noError).coalescedWith(
            notification(QStringLiteral("Zigbee.NetworkChanged"), {{QStringLiteral("zigbeeNetwork"), network}}));
}

TestServerReply TestZigbee::factoryResetNetwork(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    if (networkRow(networkUuid) < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    // Everything but the coordinator leaves the network.
    QList<QVariantMap> removed;
    // A reference to the stored list, so the removals below take effect directly. The uuid was
    // checked first because operator[] would create an entry for an unknown one.
    QVariantList &listed = nodes[networkUuid];
    // Going backwards keeps the rows still to be visited in place when one is removed.
    for (int row = listed.count() - 1; row >= 0; --row) {
        const QVariantMap node = listed.at(row).toMap();
        if (node.value(QStringLiteral("type")) == QLatin1String("ZigbeeNodeTypeCoordinator"))
            continue;
        listed.removeAt(row);
        // Prepending undoes the backward order. In the fixture rows 3, 2 and 1 are removed, yet
        // the notifications name the bulb, the sensor and the dimmer in listed order.
        removed.prepend(notification(QStringLiteral("Zigbee.NodeRemoved"), {{nodeKey, node}}));
    }
    return zigbeeReply(noError).coalescedWith(removed);
}

TestServerReply TestZigbee::removeNode(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    const QString ieeeAddress = request.params.value(QStringLiteral("ieeeAddress")).toString();
    if (networkRow(networkUuid) < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    const int row = nodeRow(networkUuid, ieeeAddress);
    if (row < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNodeNotFound"));
    // Copied before the removal, since the notification needs the whole record. Neighbor, route
    // and binding entries of other nodes that mention this one are left alone.
    const QVariantMap node = nodes.value(networkUuid).at(row).toMap();
    if (node.value(QStringLiteral("type")) == QLatin1String("ZigbeeNodeTypeCoordinator"))
        return zigbeeReply(QStringLiteral("ZigbeeErrorForbidden"));
    nodes[networkUuid].removeAt(row);
    return zigbeeReply(noError).coalescedWith(notification(QStringLiteral("Zigbee.NodeRemoved"), {{nodeKey, node}}));
}

// Changes no table itself: it sends the current record of each node in the network. A test that
// wants different tables to arrive edits the nodes beforehand.
TestServerReply TestZigbee::refreshNeighborTables(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    if (networkRow(networkUuid) < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    return zigbeeReply(noError).coalescedWith(nodeChangedOfAll(networkUuid));
}

TestServerReply TestZigbee::createBinding(const TestServerRequest &request)
{
    return changeBindings(request, [this, &request](QVariantList &bindings, const QVariantMap &binding) {
        const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
        // A destination node has to be known in the same network; a group has no node to look up
        // and is accepted as it is. Returning false makes changeBindings() answer
        // "ZigbeeErrorNodeNotFound".
        if (binding.contains(QStringLiteral("destinationAddress"))
            && nodeRow(networkUuid, binding.value(QStringLiteral("destinationAddress")).toString()) < 0) {
            return false;
        }
        bindings.append(binding);
        return true;
    });
}

TestServerReply TestZigbee::removeBinding(const TestServerRequest &request)
{
    return changeBindings(request, [](QVariantList &bindings, const QVariantMap &binding) {
        // Removes the first equal record, so one of two identical bindings remains. A binding that
        // is not found is reported like an unknown node.
        for (int i = 0; i < bindings.count(); ++i) {
            if (sameBinding(bindings.at(i).toMap(), binding)) {
                bindings.removeAt(i);
                return true;
            }
        }
        return false;
    });
}

// Holds what creating and removing a binding have in common: finding the source node, storing the
// new table and announcing the node. The callback edits the table and returns whether that worked.
TestServerReply TestZigbee::changeBindings(const TestServerRequest &request, const BindingChange &change)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    if (networkRow(networkUuid) < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNetworkUuidNotFound"));
    const QVariantMap binding = bindingOf(request.params);
    const int row = nodeRow(networkUuid, binding.value(QStringLiteral("sourceAddress")).toString());
    if (row < 0)
        return zigbeeReply(QStringLiteral("ZigbeeErrorNodeNotFound"));
    QVariantMap source = nodes.value(networkUuid).at(row).toMap();
    // The callback gets a copy of the table. If it returns false, the copy is dropped and the
    // stored node stays as it was.
    QVariantList bindings = source.value(QStringLiteral("bindingTableRecords")).toList();
    if (!change(bindings, binding))
        return zigbeeReply(QStringLiteral("ZigbeeErrorNodeNotFound"));
    // The table goes back into the node and the node into its list, as both steps above worked on
    // copies.
    source.insert(QStringLiteral("bindingTableRecords"), bindings);
    nodes[networkUuid][row] = source;
    return zigbeeReply(noError).coalescedWith(notification(QStringLiteral("Zigbee.NodeChanged"), {{nodeKey, source}}));
}

// Wraps a member function as the server's handler. The scripted error is looked up on each call
// under the full method name, so a test can set or clear it at any time; while it is set, the
// handler does not run and the state does not change.
void TestZigbee::handle(const QString &method, TestServerReply (TestZigbee::*handler)(const TestServerRequest &))
{
    m_server->setHandler(method, [this, method, handler](const TestServerRequest &request) {
        const QString error = errors.value(method);
        if (!error.isEmpty())
            return zigbeeReply(error);
        return (this->*handler)(request);
    });
}

// Sets up state whose parts refer to each other by port, uuid and address. A changed value has to
// be changed everywhere it occurs.
void TestZigbee::installFixture()
{
    backends = {QStringLiteral("deCONZ"), QStringLiteral("NXP")};
    // The third and fourth adapters are taken by the two networks below; the first two are free
    // for adding a network.
    adapters = {adapterMap(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("ConBee II"),
                           QStringLiteral("dresden elektronik ConBee II"), true, QStringLiteral("deCONZ")),
                adapterMap(QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0"), QStringLiteral("Serial port"), false),
                adapterMap(QStringLiteral("/dev/ttyACM0"), QStringLiteral("JN5189"),
                           QStringLiteral("NXP JN5189 Zigbee module"), true, QStringLiteral("NXP"), 115200),
                adapterMap(QStringLiteral("/dev/ttyUSB1"), QStringLiteral("RaspBee II"),
                           QStringLiteral("dresden elektronik RaspBee II"), true, QStringLiteral("deCONZ"))};

    const QUuid home = homeNetworkUuid();
    const QString secondCoordinator = QStringLiteral("00:21:2e:ff:ff:05:b7:c4");
    // The second network is offline and limited to the channels 11, 15, 20 and 25, the bits set in
    // 0x2108800; its own channel 20 is one of them.
    networks = {networkMap(home, QStringLiteral("/dev/ttyACM0"), 115200, coordinatorAddress(), QStringLiteral("1.0.3"),
                           6754, 15, allChannels, QStringLiteral("NXP"), QStringLiteral("Online")),
                networkMap(secondNetworkUuid(), QStringLiteral("/dev/ttyUSB1"), 38400, secondCoordinator,
                           QStringLiteral("26720700"), 23615, 20, 0x2108800, QStringLiteral("deCONZ"),
                           QStringLiteral("Offline"))};

    // The network forms a small tree: the bulb (0x5a3c) and the sensor (0x1f2e) are children of
    // the coordinator, and the dimmer (0x7b21) is a child of the bulb. The coordinator's route to
    // 0x7b21 therefore leads over 0x5a3c.
    QVariantMap coordinator = nodeMap(home, coordinatorAddress(), 0x0000, QStringLiteral("Coordinator"),
                                      QStringLiteral("NXP"), QStringLiteral("JN5189"), true, 255);
    coordinator.insert(QStringLiteral("version"), QStringLiteral("1.0.3"));
    coordinator.insert(QStringLiteral("neighborTableRecords"),
                       QVariantList{neighbor(0x5a3c, QStringLiteral("Child"), 200, 1),
                                    neighbor(0x1f2e, QStringLiteral("Child"), 150, 1)});
    coordinator.insert(QStringLiteral("routingTableRecords"), QVariantList{route(0x7b21, 0x5a3c)});
    coordinator.insert(QStringLiteral("endpoints"),
                       QVariantList{endpoint(1, {0x0000, 0x0003}, {0x0006, 0x0008, 0x0300})});

    // The bulb's tables mirror the coordinator's: 0x0000 is its parent and 0x7b21 its child at
    // depth 2.
    QVariantMap bulb = nodeMap(home, bulbAddress(), 0x5a3c, QStringLiteral("Router"), QStringLiteral("IKEA of Sweden"),
                               QStringLiteral("TRADFRI bulb E27 WS opal 980lm"), true, 200);
    bulb.insert(QStringLiteral("version"), QStringLiteral("2.3.086"));
    bulb.insert(QStringLiteral("neighborTableRecords"),
                QVariantList{neighbor(0x0000, QStringLiteral("Parent"), 230, 0),
                             neighbor(0x7b21, QStringLiteral("Child"), 90, 2)});
    bulb.insert(QStringLiteral("routingTableRecords"), QVariantList{route(0x0000, 0x0000)});
    bulb.insert(QStringLiteral("endpoints"),
                QVariantList{endpoint(1, {0x0000, 0x0003, 0x0004, 0x0005, 0x0006, 0x0008, 0x0300}, {0x0019})});

    QVariantMap sensor = nodeMap(home, sensorAddress(), 0x1f2e, QStringLiteral("EndDevice"), QStringLiteral("LUMI"),
                                 QStringLiteral("lumi.weather"), true, 150);
    sensor.insert(QStringLiteral("neighborTableRecords"), QVariantList{neighbor(0x0000, QStringLiteral("Parent"), 160, 0)});
    sensor.insert(QStringLiteral("endpoints"),
                  QVariantList{endpoint(1, {0x0000, 0x0001, 0x0003, 0x0402, 0x0403, 0x0405}, {0x0019})});

    // The one unreachable node of the home network, so its "lastSeen" lies two hours back. Its
    // neighbor table stays empty; its place in the tree shows in the bulb's table.
    QVariantMap dimmer = nodeMap(home, switchAddress(), 0x7b21, QStringLiteral("EndDevice"), QStringLiteral("Philips"),
                                 QStringLiteral("RWL021"), false, 40);
    dimmer.insert(QStringLiteral("version"), QStringLiteral("6.1.1.28573"));
    // One binding to a node and one to a group. The keys have to be exactly those that bindingOf()
    // produces, or sameBinding() would not match them when a test removes one.
    dimmer.insert(QStringLiteral("bindingTableRecords"),
                  QVariantList{QVariantMap{{QStringLiteral("sourceAddress"), switchAddress()},
                                           {QStringLiteral("sourceEndpointId"), 1},
                                           {QStringLiteral("clusterId"), 0x0006},
                                           {QStringLiteral("destinationAddress"), bulbAddress()},
                                           {QStringLiteral("destinationEndpointId"), 1}},
                               QVariantMap{{QStringLiteral("sourceAddress"), switchAddress()},
                                           {QStringLiteral("sourceEndpointId"), 1},
                                           {QStringLiteral("clusterId"), 0x0008},
                                           {QStringLiteral("groupAddress"), 1}}});
    dimmer.insert(QStringLiteral("endpoints"),
                  QVariantList{endpoint(1, {0x0000}, {0x0000, 0x0003, 0x0004, 0x0006, 0x0008, 0x0005}),
                               endpoint(2, {0x0000, 0x0001, 0x0003, 0x000F, 0xFC00}, {0x0019})});
    nodes.insert(home, {coordinator, bulb, sensor, dimmer});

    // Even the offline network has its coordinator listed, so a request for its nodes succeeds
    // with one entry.
    QVariantMap second = nodeMap(secondNetworkUuid(), secondCoordinator, 0x0000, QStringLiteral("Coordinator"),
                                 QStringLiteral("dresden elektronik"), QStringLiteral("RaspBee II"), false, 0);
    nodes.insert(secondNetworkUuid(), {second});
}

// Compares parsed uuids. A missing or malformed id becomes the null uuid, which matches neither
// fixture network, so handlers report it as not found.
int TestZigbee::networkRow(const QUuid &networkUuid) const
{
    for (int row = 0; row < networks.count(); ++row) {
        if (networks.at(row).toMap().value(networkUuidKey).toUuid() == networkUuid)
            return row;
    }
    return -1;
}

// Addresses are compared as text, so they have to be written as in the node, with lower-case hex
// digits for the fixture. An unknown network has an empty list and gives -1 as well.
int TestZigbee::nodeRow(const QUuid &networkUuid, const QString &ieeeAddress) const
{
    const QVariantList listed = nodes.value(networkUuid);
    for (int row = 0; row < listed.count(); ++row) {
        if (listed.at(row).toMap().value(QStringLiteral("ieeeAddress")) == ieeeAddress)
            return row;
    }
    return -1;
}

// One notification per node, in listed order; a network without nodes gives an empty list.
QList<QVariantMap> TestZigbee::nodeChangedOfAll(const QUuid &networkUuid) const
{
    QList<QVariantMap> changed;
    for (const QVariant &node : nodes.value(networkUuid))
        changed.append(notification(QStringLiteral("Zigbee.NodeChanged"), {{nodeKey, node}}));
    return changed;
}
