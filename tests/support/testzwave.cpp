/*
 * Plays the server side of the "ZWave" namespace for tests: the constructor fills in a fixture and
 * installs request handlers on a TestServer that answer from lists of variant maps held in memory.
 * Requests that change something edit those lists first and then return a reply with the matching
 * notifications coalesced behind it. Adding or removing a device takes two steps: a request sets a
 * waiting flag on the network, and the test then calls includeNode() or excludeNode(), which need
 * that flag and clear it. Node list requests can also be held back and answered later in reverse
 * order. Rows found by the lookup helpers are plain list positions, so they hold only until the
 * list is next edited.
 */
#include "testzwave.h"

#include "testserver.h"

#include <algorithm>

namespace {

const QString noError = QStringLiteral("ZWaveErrorNoError");
const QString networkUuidKey = QStringLiteral("networkUuid");
const QString nodeIdKey = QStringLiteral("nodeId");
// These two keys are both wire names and the selector passed to startWaiting(), which sets
// whichever flag it is given.
const QString additionKey = QStringLiteral("waitingForNodeAddition");
const QString removalKey = QStringLiteral("waitingForNodeRemoval");

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// The error goes in last, so a "zwaveError" already present in the extra values would be
// overwritten.
TestServerReply zwaveReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("zwaveError"), error);
    return TestServerReply::success(params);
}

// Carries the whole node record, while nodeRemoved() carries just the id.
QVariantMap nodeAdded(const QUuid &networkUuid, const QVariantMap &node)
{
    return notification(QStringLiteral("ZWave.NodeAdded"), {{networkUuidKey, networkUuid}, {QStringLiteral("node"), node}});
}

// Takes the id as a QVariant so that it goes out in the type the caller holds, be it from a stored
// record or from the request.
QVariantMap nodeRemoved(const QUuid &networkUuid, const QVariant &nodeId)
{
    return notification(QStringLiteral("ZWave.NodeRemoved"), {{networkUuidKey, networkUuid}, {nodeIdKey, nodeId}});
}

// Works on its own copy of the node, so calls can be nested around nodeMap() and the result edited
// further.
QVariantMap identified(QVariantMap node, int manufacturerId, const QString &manufacturerName, int productId,
                       const QString &productName, int productType)
{
    node.insert(QStringLiteral("manufacturerId"), manufacturerId);
    node.insert(QStringLiteral("manufacturerName"), manufacturerName);
    node.insert(QStringLiteral("productId"), productId);
    node.insert(QStringLiteral("productName"), productName);
    node.insert(QStringLiteral("productType"), productType);
    return node;
}

} // namespace

// The handlers capture this object, so it has to stay alive and at the same address for as long as
// the server may call them.
TestZWave::TestZWave(TestServer *server)
    : m_server(server)
{
    installFixture();
    // The four queries up to "ZWave.GetNodes" are installed directly instead of through handle(),
    // so entries in errors do not affect them.
    server->setHandler(QStringLiteral("ZWave.IsZWaveAvailable"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("available"), available}});
    });
    // Without Z-Wave support the query still succeeds, with an empty list; "ZWave.GetNetworks"
    // does the same. The stored lists stay untouched and show up again once available is true.
    server->setHandler(QStringLiteral("ZWave.GetSerialPorts"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("serialPorts"), available ? serialPorts : QVariantList()}});
    });
    server->setHandler(QStringLiteral("ZWave.GetNetworks"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("networks"), available ? networks : QVariantList()}});
    });
    // While requests are held, the request itself is stored and no reply goes out. It is needed
    // later to address the reply, and its node list is built only then, so it shows the nodes as
    // they are at release time.
    server->setHandler(QStringLiteral("ZWave.GetNodes"), [this](const TestServerRequest &request) {
        if (m_holdNodeRequests) {
            m_heldNodeRequests.append(request);
            return TestServerReply::none();
        }
        return getNodes(request);
    });
    handle(QStringLiteral("ZWave.AddNetwork"), &TestZWave::addNetwork);
    handle(QStringLiteral("ZWave.RemoveNetwork"), &TestZWave::removeNetwork);
    handle(QStringLiteral("ZWave.FactoryResetNetwork"), &TestZWave::factoryResetNetwork);
    handle(QStringLiteral("ZWave.AddNode"), &TestZWave::addNode);
    handle(QStringLiteral("ZWave.RemoveNode"), &TestZWave::removeNode);
    handle(QStringLiteral("ZWave.CancelPendingOperation"), &TestZWave::cancelPendingOperation);
    handle(QStringLiteral("ZWave.RemoveFailedNode"), &TestZWave::removeFailedNode);
}

QUuid TestZWave::homeNetworkUuid()
{
    return QUuid(QStringLiteral("{7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9d3}"));
}

QVariantMap TestZWave::serialPortMap(const QString &systemLocation, const QString &manufacturer,
                                     const QString &description, const QString &serialNumber)
{
    return {{QStringLiteral("systemLocation"), systemLocation},
            {QStringLiteral("manufacturer"), manufacturer},
            {QStringLiteral("description"), description},
            {QStringLiteral("serialNumber"), serialNumber}};
}

// The state is only the end of the wire value: "Online" would become "ZWaveNetworkStateOnline".
// Both waiting flags start out false, which startWaiting() requires before it accepts a request.
QVariantMap TestZWave::networkMap(const QUuid &networkUuid, const QString &serialPort, uint homeId,
                                  const QString &state)
{
    return {{networkUuidKey, networkUuid},
            {QStringLiteral("serialPort"), serialPort},
            {QStringLiteral("homeId"), homeId},
            {QStringLiteral("isZWavePlus"), true},
            {QStringLiteral("isPrimaryController"), true},
            {QStringLiteral("isStaticUpdateController"), true},
            {additionKey, false},
            {removalKey, false},
            {QStringLiteral("networkState"), QStringLiteral("ZWaveNetworkState") + state}};
}

// Gives an awake, reachable node without product details; callers overwrite what differs, often
// through identified(). Type, role and device type are passed without their prefix, so
// "RoutingSlave" becomes "ZWaveNodeTypeRoutingSlave".
QVariantMap TestZWave::nodeMap(const QUuid &networkUuid, int nodeId, const QString &name, const QString &nodeType,
                               const QString &role, const QString &deviceType)
{
    return {{networkUuidKey, networkUuid},
            {nodeIdKey, nodeId},
            {QStringLiteral("initialized"), true},
            {QStringLiteral("reachable"), true},
            {QStringLiteral("failed"), false},
            {QStringLiteral("sleeping"), false},
            {QStringLiteral("linkQuality"), 90},
            {QStringLiteral("securityMode"), 0},
            {QStringLiteral("nodeType"), QStringLiteral("ZWaveNodeType") + nodeType},
            {QStringLiteral("role"), QStringLiteral("ZWaveNodeRole") + role},
            {QStringLiteral("deviceType"), QStringLiteral("ZWaveDeviceType") + deviceType},
            {QStringLiteral("name"), name},
            {QStringLiteral("manufacturerId"), 0},
            {QStringLiteral("manufacturerName"), QString()},
            {QStringLiteral("productId"), 0},
            {QStringLiteral("productName"), QString()},
            {QStringLiteral("productType"), 0},
            {QStringLiteral("version"), 1},
            {QStringLiteral("isZWavePlusDevice"), false},
            {QStringLiteral("isSecurityDevice"), false},
            {QStringLiteral("isBeamingDevice"), false}};
}

// Returns a copy, so editing the result does not change the fixture; changeNetwork() does that.
QVariantMap TestZWave::network(const QUuid &networkUuid) const
{
    const int row = networkRow(networkUuid);
    return row < 0 ? QVariantMap() : networks.at(row).toMap();
}

QVariantMap TestZWave::node(const QUuid &networkUuid, int nodeId) const
{
    const int row = nodeRow(networkUuid, nodeId);
    return row < 0 ? QVariantMap() : nodes.value(networkUuid).at(row).toMap();
}

// Second step of adding a device: it succeeds only while the network named in the node record is
// waiting for an addition. Otherwise it returns false, changes nothing and sends nothing.
bool TestZWave::includeNode(const QVariantMap &node)
{
    const QUuid networkUuid = node.value(networkUuidKey).toUuid();
    const int row = networkRow(networkUuid);
    if (row < 0 || !networks.at(row).toMap().value(additionKey).toBool())
        return false;
    nodes[networkUuid].append(node);
    // The node is announced before the network stops waiting. The flag was just seen to be true,
    // so changedNetwork() has a real change to report and cannot return an empty message here.
    m_server->sendMessages({nodeAdded(networkUuid, node), changedNetwork(row, {{additionKey, false}})});
    return true;
}

// Counterpart of includeNode() for the removal flag. The network has to exist, list the node and
// be waiting for a removal; a pending addition does not count.
bool TestZWave::excludeNode(const QUuid &networkUuid, int nodeId)
{
    const int row = networkRow(networkUuid);
    const int listed = nodeRow(networkUuid, nodeId);
    if (row < 0 || listed < 0 || !networks.at(row).toMap().value(removalKey).toBool())
        return false;
    nodes[networkUuid].removeAt(listed);
    m_server->sendMessages({nodeRemoved(networkUuid, nodeId), changedNetwork(row, {{removalKey, false}})});
    return true;
}

// Sends the notification even when the value equals the old one. The key is not checked, so an
// unknown one is added to the record.
bool TestZWave::changeNode(const QUuid &networkUuid, int nodeId, const QString &key, const QVariant &value)
{
    const int row = nodeRow(networkUuid, nodeId);
    if (row < 0)
        return false;
    // Maps inside a QVariant come out as copies, so the edited map has to be written back into the
    // list to take effect.
    QVariantMap changed = nodes.value(networkUuid).at(row).toMap();
    changed.insert(key, value);
    nodes[networkUuid][row] = changed;
    m_server->sendNotification(QStringLiteral("ZWave.NodeChanged"),
                               {{networkUuidKey, networkUuid}, {QStringLiteral("node"), changed}});
    return true;
}

// Unlike changedNetwork(), this sends the notification itself and does so even if nothing differs.
// It is how a test sets values that no request touches, such as "networkState".
bool TestZWave::changeNetwork(const QUuid &networkUuid, const QString &key, const QVariant &value)
{
    const int row = networkRow(networkUuid);
    if (row < 0)
        return false;
    QVariantMap changed = networks.at(row).toMap();
    changed.insert(key, value);
    networks[row] = changed;
    m_server->sendNotification(QStringLiteral("ZWave.NetworkChanged"), {{QStringLiteral("network"), changed}});
    return true;
}

void TestZWave::holdNodeRequests()
{
    m_holdNodeRequests = true;
}

int TestZWave::heldNodeRequestCount() const
{
    return int(m_heldNodeRequests.count());
}

// Lets a test check that replies are matched to their requests and not to the order of arrival:
// requests held as 1, 2, 3 are answered as 3, 2, 1.
void TestZWave::answerNodeRequestsInReverse()
{
    // Holding ends and the list is emptied before the first reply, so a request that comes in from
    // here on is answered at once and cannot alter the list being walked.
    m_holdNodeRequests = false;
    const QList<TestServerRequest> held = std::exchange(m_heldNodeRequests, {});
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        m_server->reply(*it, getNodes(*it));
}

// Both error cases, no Z-Wave support and an unknown network, give the same error and still
// include an empty "nodes" list. A missing or malformed uuid parameter reads as a null uuid and is
// looked up like any other.
TestServerReply TestZWave::getNodes(const TestServerRequest &request) const
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    if (!available || networkRow(networkUuid) < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"), {{QStringLiteral("nodes"), QVariantList()}});
    return zwaveReply(noError, {{QStringLiteral("nodes"), nodes.value(networkUuid)}});
}

// The port must be listed in serialPorts and not be used by a network. An unlisted port is
// reported first, as a backend error, before the check for use.
TestServerReply TestZWave::addNetwork(const TestServerRequest &request)
{
    const QString serialPort = request.params.value(QStringLiteral("serialPort")).toString();
    const bool known = std::any_of(serialPorts.cbegin(), serialPorts.cend(), [&serialPort](const QVariant &port) {
        return port.toMap().value(QStringLiteral("systemLocation")) == serialPort;
    });
    if (!known)
        return zwaveReply(QStringLiteral("ZWaveErrorBackendError"));
    for (const QVariant &network : qAsConst(networks)) {
        if (network.toMap().value(QStringLiteral("serialPort")) == serialPort)
            return zwaveReply(QStringLiteral("ZWaveErrorInUse"));
    }

    // The uuid is new on each call, so a test has to take it from the reply or the notification.
    const QUuid networkUuid = QUuid::createUuid();
    // The home id counts from the networks listed before this one is appended: with the single
    // fixture network it is 0xC0DE0100 + 1 = 0xC0DE0101. After a removal the same number can come
    // up again.
    const QVariantMap network = networkMap(networkUuid, serialPort, 0xC0DE0100u + uint(networks.count()));
    networks.append(network);
    const QVariantMap controller = nodeMap(networkUuid, ControllerId, QString(), QStringLiteral("StaticController"),
                                           QStringLiteral("CentralController"), QStringLiteral("CentralController"));
    nodes[networkUuid] = {controller};
    // The network is announced before its controller, so a client already knows the network when
    // the node arrives.
    return zwaveReply(noError, {{networkUuidKey, networkUuid}})
            .coalescedWith({notification(QStringLiteral("ZWave.NetworkAdded"), {{QStringLiteral("network"), network}}),
                            nodeAdded(networkUuid, controller)});
}

// The node list goes along with the network, yet only "ZWave.NetworkRemoved" is sent; clients get
// no "ZWave.NodeRemoved" for the nodes.
TestServerReply TestZWave::removeNetwork(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    const int row = networkRow(networkUuid);
    if (row < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"));
    networks.removeAt(row);
    nodes.remove(networkUuid);
    return zwaveReply(noError).coalescedWith(
            notification(QStringLiteral("ZWave.NetworkRemoved"), {{networkUuidKey, networkUuid}}));
}

TestServerReply TestZWave::factoryResetNetwork(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    if (networkRow(networkUuid) < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"));
    // Every device but the controller leaves the network.
    QList<QVariantMap> removed;
    // A reference, so that the removals below edit the stored list and not a copy.
    QVariantList &listed = nodes[networkUuid];
    // Walking from the end keeps the rows still to be visited valid after removeAt(), and
    // prepending restores list order. In the fixture rows 3, 2 and 1 are removed, and the
    // notifications name the sensor, the failed node and the wall plug in that order.
    for (int row = listed.count() - 1; row >= 0; --row) {
        const QVariant nodeId = listed.at(row).toMap().value(nodeIdKey);
        if (nodeId.toInt() == ControllerId)
            continue;
        listed.removeAt(row);
        removed.prepend(nodeRemoved(networkUuid, nodeId));
    }
    return zwaveReply(noError).coalescedWith(removed);
}

// Adds no node by itself: it only puts the network into waiting, and the node appears when the
// test calls includeNode(). removeNode() pairs with excludeNode() in the same way.
TestServerReply TestZWave::addNode(const TestServerRequest &request)
{
    return startWaiting(request, additionKey);
}

TestServerReply TestZWave::removeNode(const TestServerRequest &request)
{
    return startWaiting(request, removalKey);
}

// Clears both flags with a single notification. When neither was set, changedNetwork() returns an
// empty map and the request still succeeds, but without a notification.
TestServerReply TestZWave::cancelPendingOperation(const TestServerRequest &request)
{
    const int row = networkRow(request.params.value(networkUuidKey).toUuid());
    if (row < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"));
    const QVariantMap changed = changedNetwork(row, {{additionKey, false}, {removalKey, false}});
    return changed.isEmpty() ? zwaveReply(noError) : zwaveReply(noError).coalescedWith(changed);
}

// Needs no waiting flag, unlike excludeNode(). In the untouched fixture only FailedId passes the
// check below; a test can make another node removable by setting its "failed" value with
// changeNode().
TestServerReply TestZWave::removeFailedNode(const TestServerRequest &request)
{
    const QUuid networkUuid = request.params.value(networkUuidKey).toUuid();
    const QVariant nodeId = request.params.value(nodeIdKey);
    if (networkRow(networkUuid) < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"));
    const int row = nodeRow(networkUuid, nodeId.toInt());
    if (row < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNodeIdNotFound"));
    // Only a device the controller gave up on goes without being excluded.
    if (!nodes.value(networkUuid).at(row).toMap().value(QStringLiteral("failed")).toBool())
        return zwaveReply(QStringLiteral("ZWaveErrorBackendError"));
    nodes[networkUuid].removeAt(row);
    return zwaveReply(noError).coalescedWith(nodeRemoved(networkUuid, nodeId));
}

// Wraps a handler in the checks shared by the changing requests. The scripted error is looked up
// on each request, so tests can set or clear it at any time, and it wins over missing Z-Wave
// support. Either way the handler is not run, so nothing changes.
void TestZWave::handle(const QString &method, TestServerReply (TestZWave::*handler)(const TestServerRequest &))
{
    // The method name is captured by value because the reference passed in may be to a temporary
    // that is gone when the first request arrives.
    m_server->setHandler(method, [this, method, handler](const TestServerRequest &request) {
        const QString error = errors.value(method);
        if (!error.isEmpty())
            return zwaveReply(error);
        if (!available)
            return zwaveReply(QStringLiteral("ZWaveErrorBackendError"));
        return (this->*handler)(request);
    });
}

// Common first step of adding and removing a device. Either flag blocks both requests: while an
// addition is pending, a removal gets "ZWaveErrorInUse" too, so requests alone cannot set both
// flags.
TestServerReply TestZWave::startWaiting(const TestServerRequest &request, const QString &flag)
{
    const int row = networkRow(request.params.value(networkUuidKey).toUuid());
    if (row < 0)
        return zwaveReply(QStringLiteral("ZWaveErrorNetworkUuidNotFound"));
    const QVariantMap network = networks.at(row).toMap();
    if (network.value(additionKey).toBool() || network.value(removalKey).toBool())
        return zwaveReply(QStringLiteral("ZWaveErrorInUse"));
    // Both flags were just found false, so setting one is a real change and the notification is
    // not empty.
    return zwaveReply(noError).coalescedWith(changedNetwork(row, {{flag, true}}));
}

// Merges the values into the network at a valid row, stores the result and returns the
// notification with the whole record. It sends nothing: the caller must pass the message on,
// either behind a reply or through sendMessages(). An empty map means that no value differed and
// there is nothing to announce.
QVariantMap TestZWave::changedNetwork(int row, const QVariantMap &values)
{
    QVariantMap network = networks.at(row).toMap();
    bool changed = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // One differing value is enough. With a removal pending, clearing both flags finds the
        // addition flag equal and the removal flag different, so the change is reported.
        changed = changed || network.value(it.key()) != it.value();
        network.insert(it.key(), it.value());
    }
    if (!changed)
        return {};
    networks[row] = network;
    return notification(QStringLiteral("ZWave.NetworkChanged"), {{QStringLiteral("network"), network}});
}

// Runs before the handlers are installed, so the first request already finds complete data.
void TestZWave::installFixture()
{
    // The first port carries the home network and the second is free, so "ZWave.AddNetwork" is
    // refused with "ZWaveErrorInUse" on "/dev/ttyACM0" and accepted on "/dev/ttyUSB0".
    serialPorts = {serialPortMap(QStringLiteral("/dev/ttyACM0"), QStringLiteral("Aeotec"),
                                 QStringLiteral("Z-Wave USB stick"), QStringLiteral("ZW-0042")),
                   serialPortMap(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FTDI"),
                                 QStringLiteral("USB serial adapter"), QStringLiteral("FT4Z1X9"))};

    const QUuid home = homeNetworkUuid();
    // The top bit set: a home id is unsigned.
    networks = {networkMap(home, QStringLiteral("/dev/ttyACM0"), 0xE3A1C7F2u)};

    QVariantMap controller = identified(nodeMap(home, ControllerId, QStringLiteral("Controller"),
                                                QStringLiteral("StaticController"),
                                                QStringLiteral("CentralController"),
                                                QStringLiteral("CentralController")),
                                        0x0086, QStringLiteral("AEON Labs"), 0x005A, QStringLiteral("Z-Stick Gen5"),
                                        0x0001);
    controller.insert(QStringLiteral("linkQuality"), 100);
    controller.insert(QStringLiteral("isZWavePlusDevice"), true);

    // A sleeping node that is still reachable, as "reachable" keeps the true set by nodeMap(). The
    // nodes together show the security modes 0, 1 and 2.
    QVariantMap sensor = identified(nodeMap(home, SensorId, QStringLiteral("Hallway sensor"),
                                            QStringLiteral("RoutingSlave"), QStringLiteral("ReportingSleepingSlave"),
                                            QStringLiteral("AirTemperatureSensor")),
                                    0x0086, QStringLiteral("AEON Labs"), 0x0064, QStringLiteral("MultiSensor 6"),
                                    0x0002);
    sensor.insert(QStringLiteral("sleeping"), true);
    sensor.insert(QStringLiteral("linkQuality"), 62);
    sensor.insert(QStringLiteral("isZWavePlusDevice"), true);
    sensor.insert(QStringLiteral("isSecurityDevice"), true);
    sensor.insert(QStringLiteral("securityMode"), 1);
    sensor.insert(QStringLiteral("version"), 4);

    QVariantMap failed = identified(nodeMap(home, FailedId, QStringLiteral("Garage door"),
                                            QStringLiteral("RoutingSlave"), QStringLiteral("ReportingSleepingSlave"),
                                            QStringLiteral("AccessControlSensor")),
                                    0x010F, QStringLiteral("Fibargroup"), 0x1000, QStringLiteral("Door/Window Sensor"),
                                    0x0700);
    failed.insert(QStringLiteral("reachable"), false);
    // This value, not "reachable", is what removeFailedNode() checks.
    failed.insert(QStringLiteral("failed"), true);
    failed.insert(QStringLiteral("linkQuality"), 0);
    failed.insert(QStringLiteral("version"), 3);

    QVariantMap wallPlug = identified(nodeMap(home, SwitchId, QStringLiteral("Kitchen plug"),
                                              QStringLiteral("RoutingSlave"), QStringLiteral("AlwaysOnSlabe"),
                                              QStringLiteral("OnOffPowerSwitch")),
                                      0x010F, QStringLiteral("Fibargroup"), 0x1001, QStringLiteral("Wall Plug"),
                                      0x0602);
    wallPlug.insert(QStringLiteral("linkQuality"), 88);
    wallPlug.insert(QStringLiteral("isZWavePlusDevice"), true);
    wallPlug.insert(QStringLiteral("isSecurityDevice"), true);
    wallPlug.insert(QStringLiteral("isBeamingDevice"), true);
    wallPlug.insert(QStringLiteral("securityMode"), 2);
    wallPlug.insert(QStringLiteral("version"), 5);

    // The order here is the order in which "ZWave.GetNodes" lists the nodes. The lookups go by
    // node id, so no code here depends on the controller being first.
    nodes.insert(home, {controller, sensor, failed, wallPlug});
}

// Gives the position in networks, or -1 for an unknown uuid; callers must test for that before
// using the row.
int TestZWave::networkRow(const QUuid &networkUuid) const
{
    for (int row = 0; row < networks.count(); ++row) {
        if (networks.at(row).toMap().value(networkUuidKey).toUuid() == networkUuid)
            return row;
    }
    return -1;
}

// An unknown network gives an empty list and so -1, the same as an unknown node. If an id is
// listed twice, the first entry is found.
int TestZWave::nodeRow(const QUuid &networkUuid, int nodeId) const
{
    const QVariantList listed = nodes.value(networkUuid);
    for (int row = 0; row < listed.count(); ++row) {
        if (listed.at(row).toMap().value(nodeIdKey).toInt() == nodeId)
            return row;
    }
    return -1;
}
