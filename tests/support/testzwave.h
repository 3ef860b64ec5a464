#ifndef TESTZWAVE_H
#define TESTZWAVE_H

#include "testserverrequest.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;

// The server's "ZWave" namespace on a TestServer: Z-Wave networks on
// controllers at the server's serial ports. Made on a server, it answers
// every request of the namespace from the values below, in their wire form:
//   "ZWave.IsZWaveAvailable"        {"available"}
//   "ZWave.GetSerialPorts"          {"serialPorts"}
//   "ZWave.GetNetworks"             {"networks"}
//   "ZWave.GetNodes"                {"zwaveError", "nodes"} of one network
//   "ZWave.AddNetwork"              {"zwaveError"[, "networkUuid"]}
//   "ZWave.RemoveNetwork", "FactoryResetNetwork", "AddNode", "RemoveNode",
//   "CancelPendingOperation", "RemoveFailedNode"
//                                   {"zwaveError"}
// and, as the server does, follows each accepted change with its
// notifications in the same write, right after the reply:
// "ZWave.NetworkAdded" with its controller's "ZWave.NodeAdded",
// "ZWave.NetworkRemoved", "ZWave.NodeRemoved" for each device a factory
// reset or the removal of a failed device takes, and "ZWave.NetworkChanged"
// when a network starts or stops waiting for a device to include or
// exclude. A device is included or excluded later, by includeNode() and
// excludeNode(), as a person would do at the device.
//
// Errors: "ZWaveErrorNetworkUuidNotFound" for an unknown network,
// "ZWaveErrorNodeIdNotFound" for an unknown node, "ZWaveErrorInUse" for a
// serial port a network runs on and for inclusion or exclusion while the
// network already waits, "ZWaveErrorBackendError" for an unknown serial
// port, for removing a device that has not failed and for everything but
// the lists while available is false (the lists are then empty). A method
// listed in errors is answered with that error and changes nothing.
//
// The fixture: the ports "/dev/ttyACM0" (a Z-Wave stick) and "/dev/ttyUSB0"
// (a plain USB serial adapter); the online network homeNetworkUuid() on
// "/dev/ttyACM0", Z-Wave Plus, with its primary static update controller
// (node 1), a sleeping battery multisensor (node 5), a door sensor that has
// failed (node 7) and a Z-Wave Plus wall plug (node 12).
class TestZWave
{
public:
    explicit TestZWave(TestServer *server);

    // The server's values in the wire form; tests may edit them.
    bool available = true;
    QVariantList serialPorts;
    QVariantList networks;
    QHash<QUuid, QVariantList> nodes;
    // "ZWave.Method" -> the "zwaveError" it is answered with instead.
    QHash<QString, QString> errors;

    static QUuid homeNetworkUuid();
    // The fixture's node ids.
    static constexpr int ControllerId = 1;
    static constexpr int SensorId = 5;
    static constexpr int FailedId = 7;
    static constexpr int SwitchId = 12;

    // Maps with the values that every network and node has; the keys of
    // enums take the names without their prefix ("Online", "RoutingSlave").
    static QVariantMap serialPortMap(const QString &systemLocation, const QString &manufacturer,
                                     const QString &description, const QString &serialNumber = QString());
    static QVariantMap networkMap(const QUuid &networkUuid, const QString &serialPort, uint homeId,
                                  const QString &state = QStringLiteral("Online"));
    static QVariantMap nodeMap(const QUuid &networkUuid, int nodeId, const QString &name,
                               const QString &nodeType, const QString &role, const QString &deviceType);

    // The listed network or node; empty when there is none.
    QVariantMap network(const QUuid &networkUuid) const;
    QVariantMap node(const QUuid &networkUuid, int nodeId) const;

    // Server-side changes, announced to every connection. A device joins a
    // network that waits for one ("ZWave.NodeAdded", then the network stops
    // waiting), or leaves one ("ZWave.NodeRemoved" likewise); false when the
    // network is not waiting.
    bool includeNode(const QVariantMap &node);
    bool excludeNode(const QUuid &networkUuid, int nodeId);
    // Sets one value of a listed node or network and sends its changed
    // notification; false when there is none.
    bool changeNode(const QUuid &networkUuid, int nodeId, const QString &key, const QVariant &value);
    bool changeNetwork(const QUuid &networkUuid, const QString &key, const QVariant &value);

    // Keeps the "ZWave.GetNodes" requests from now on unanswered, until
    // answerNodeRequestsInReverse() answers them all, the last one first.
    void holdNodeRequests();
    int heldNodeRequestCount() const;
    void answerNodeRequestsInReverse();

private:
    TestServerReply getNodes(const TestServerRequest &request) const;
    TestServerReply addNetwork(const TestServerRequest &request);
    TestServerReply removeNetwork(const TestServerRequest &request);
    TestServerReply factoryResetNetwork(const TestServerRequest &request);
    TestServerReply addNode(const TestServerRequest &request);
    TestServerReply removeNode(const TestServerRequest &request);
    TestServerReply cancelPendingOperation(const TestServerRequest &request);
    TestServerReply removeFailedNode(const TestServerRequest &request);

    // Installs a handler that answers a scripted error, or the error of a
    // server without Z-Wave, first.
    void handle(const QString &method, TestServerReply (TestZWave::*handler)(const TestServerRequest &));
    // Opens the request's network for one device: sets the waiting flag and
    // answers with the network's change.
    TestServerReply startWaiting(const TestServerRequest &request, const QString &flag);
    // Sets the values and returns the "ZWave.NetworkChanged" notification;
    // empty when nothing changed.
    QVariantMap changedNetwork(int row, const QVariantMap &values);
    void installFixture();
    int networkRow(const QUuid &networkUuid) const;
    int nodeRow(const QUuid &networkUuid, int nodeId) const;

    TestServer *m_server;
    QList<TestServerRequest> m_heldNodeRequests;
    bool m_holdNodeRequests = false;
};

#endif // TESTZWAVE_H
