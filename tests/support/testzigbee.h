#ifndef TESTZIGBEE_H
#define TESTZIGBEE_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Zigbee" namespace on a TestServer: Zigbee networks on the
// server's serial adapters. Made on a server, it answers every request of
// the namespace from the values below, in their wire form:
//   "Zigbee.GetAvailableBackends"  {"backends"}
//   "Zigbee.GetAdapters"           {"adapters"}
//   "Zigbee.GetNetworks"           {"zigbeeNetworks"}
//   "Zigbee.GetNodes"              {"zigbeeError", "zigbeeNodes"} of one network
//   "Zigbee.AddNetwork", "RemoveNetwork", "SetPermitJoin", "FactoryResetNetwork",
//   "RemoveNode", "RefreshNeighborTables", "CreateBinding", "RemoveBinding"
//                                  {"zigbeeError"[, "networkUuid"]}
// and, as the server does, follows each accepted change with its
// notifications in the same write, right after the reply: "Zigbee.NetworkAdded"
// with the coordinator's "Zigbee.NodeAdded", "Zigbee.NetworkRemoved",
// "Zigbee.NetworkChanged" for permit-join, "Zigbee.NodeRemoved" for removed
// nodes and "Zigbee.NodeChanged" for refreshed tables and changed bindings.
//
// Errors: "ZigbeeErrorNetworkUuidNotFound" for an unknown network,
// "ZigbeeErrorAdapterNotAvailable" for an unknown serial port,
// "ZigbeeErrorAdapterAlreadyInUse" for one a network runs on,
// "ZigbeeErrorUnknownBackend", "ZigbeeErrorInvalidChannel" for a mask without
// any channel from 11 to 26, "ZigbeeErrorDurationOutOfRange" above 254 s,
// "ZigbeeErrorNetworkOffline" for permit-join on a network that is not online,
// "ZigbeeErrorNodeNotFound" for an unknown node or binding and
// "ZigbeeErrorForbidden" for removing a coordinator. A method listed in
// errors is answered with that error and changes nothing.
//
// The fixture: backends "deCONZ" and "NXP"; the adapters "/dev/ttyUSB0"
// (recognised, free), "/dev/ttyS0" (a plain serial port, free), "/dev/ttyACM0"
// and "/dev/ttyUSB1" (recognised, used); the online network homeNetworkUuid()
// on "/dev/ttyACM0" with a coordinator, a router (a bulb) and two end devices
// (a sensor and an unreachable dimmer switch), with neighbor, routing and
// binding tables and endpoints with clusters; the offline network
// secondNetworkUuid() on "/dev/ttyUSB1" with its coordinator alone.
class TestZigbee
{
public:
    explicit TestZigbee(TestServer *server);

    // The server's values in the wire form; tests may edit them.
    QStringList backends;
    QVariantList adapters;
    QVariantList networks;
    QHash<QUuid, QVariantList> nodes;
    // "Zigbee.Method" -> the "zigbeeError" it is answered with instead.
    QHash<QString, QString> errors;

    static QUuid homeNetworkUuid();
    static QUuid secondNetworkUuid();
    static QString coordinatorAddress();
    static QString bulbAddress();
    static QString sensorAddress();
    static QString switchAddress();

    static QVariantMap adapterMap(const QString &serialPort, const QString &name, const QString &description,
                                  bool hardwareRecognized, const QString &backend = QString(), int baudRate = 38400);
    // A node of the network with the values that every node has; the
    // tables and endpoints are added by the caller.
    static QVariantMap nodeMap(const QUuid &networkUuid, const QString &ieeeAddress, int networkAddress,
                               const QString &type, const QString &manufacturer, const QString &model,
                               bool reachable, int lqi);

    // An endpoint record serving the input clusters and using the output
    // ones, for a node's "endpoints".
    static QVariantMap endpointMap(int endpointId, const QList<int> &inputClusters, const QList<int> &outputClusters);

    // The listed network or node; empty when there is none.
    QVariantMap network(const QUuid &networkUuid) const;
    QVariantMap node(const QUuid &networkUuid, const QString &ieeeAddress) const;

    // Server-side changes, announced to every connection.
    void plugInAdapter(const QVariantMap &adapter);
    void unplugAdapter(const QString &serialPort);
    // Lists the node and sends "Zigbee.NodeAdded".
    void announceNode(const QVariantMap &node);
    // Unlists the node and sends "Zigbee.NodeRemoved"; false when there is
    // none.
    bool leaveNode(const QUuid &networkUuid, const QString &ieeeAddress);
    // Sets one value of a listed node or network and sends its changed
    // notification; false when there is none.
    bool changeNode(const QUuid &networkUuid, const QString &ieeeAddress, const QString &key, const QVariant &value);
    bool changeNetwork(const QUuid &networkUuid, const QString &key, const QVariant &value);

private:
    TestServerReply getNodes(const TestServerRequest &request);
    TestServerReply addNetwork(const TestServerRequest &request);
    TestServerReply removeNetwork(const TestServerRequest &request);
    TestServerReply setPermitJoin(const TestServerRequest &request);
    TestServerReply factoryResetNetwork(const TestServerRequest &request);
    TestServerReply removeNode(const TestServerRequest &request);
    TestServerReply refreshNeighborTables(const TestServerRequest &request);
    TestServerReply createBinding(const TestServerRequest &request);
    TestServerReply removeBinding(const TestServerRequest &request);

    // Edits the binding table of the request's source node; false for a
    // binding the server cannot make or does not have.
    using BindingChange = std::function<bool(QVariantList &bindings, const QVariantMap &binding)>;
    TestServerReply changeBindings(const TestServerRequest &request, const BindingChange &change);
    // Installs a handler that answers a scripted error first.
    void handle(const QString &method, TestServerReply (TestZigbee::*handler)(const TestServerRequest &));
    void installFixture();
    int networkRow(const QUuid &networkUuid) const;
    int nodeRow(const QUuid &networkUuid, const QString &ieeeAddress) const;
    QList<QVariantMap> nodeChangedOfAll(const QUuid &networkUuid) const;

    TestServer *m_server;
};

#endif // TESTZIGBEE_H
