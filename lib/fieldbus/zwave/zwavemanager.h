#ifndef ZWAVEMANAGER_H
#define ZWAVEMANAGER_H

#include "connection/session/listfetches.h"
#include "connection/session/requestwindow.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

class Engine;
class SerialPorts;
class ZWaveNetwork;
class ZWaveNetworks;
class ZWaveNode;

// The client of the server's "ZWave" namespace: whether the server offers
// Z-Wave, the serial ports it offers for a controller, the networks it runs
// with their devices, kept current by the server's notifications; and the
// requests that add, reset and remove networks, open a network for the
// inclusion or exclusion of a device and remove failed devices, each
// answered by its reply signal. No request changes the lists: they follow
// the notifications alone.
//
// It fetches when it is given an engine, not when the connection comes back.
// The engine is held weakly: a manager that outlives its engine forgets it
// and keeps its lists.
class ZWaveManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("fieldbus/serialports.h")
    Q_MOC_INCLUDE("fieldbus/zwave/zwavenetworks.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // From the requests for the availability, the serial ports and the
    // networks until their answers are taken in, or the requests failed or
    // were lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // While the nodes of a network are on their way.
    Q_PROPERTY(bool nodesLoading READ nodesLoading NOTIFY nodesLoadingChanged)
    // Why a list could not be loaded, in words, by its key: "available",
    // "serialPorts", "networks"; a list goes from here once it is asked for
    // again. The nodes of each network stand apart (nodesState()).
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer Z-Wave at all: it
    // knows no way to list its networks. A part it does not offer beside
    // them (the nodes, the serial ports) is said where that part is shown.
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)
    Q_PROPERTY(bool zwaveAvailable READ zwaveAvailable NOTIFY zwaveAvailableChanged)
    Q_PROPERTY(SerialPorts *serialPorts READ serialPorts CONSTANT)
    Q_PROPERTY(ZWaveNetworks *networks READ networks CONSTANT)

public:
    // What one reply may make this program build (see BuildBudget): a home
    // has a controller or two, and a network holds at most 232 nodes. A
    // network list is read entry by entry whatever it holds, so it may be
    // long: its budget is far above any server's, not just any home's. A
    // network costs the interface some 15 us to take in: 10 000 take a
    // sixth of a second.
    static constexpr BuildBudget SerialPortBudget{"serial ports", 50000};
    static constexpr BuildBudget NetworkBudget{"Z-Wave networks", 10000};
    static constexpr BuildBudget NodeBudget{"Z-Wave nodes of a network", 1000};

    // The server's key names under "zwaveError". A key that is missing or
    // unknown, a refused request and one lost with the link read as -1.
    enum ZWaveError : int {
        ZWaveErrorNoError = 0,
        ZWaveErrorInUse = 1,
        ZWaveErrorNetworkUuidNotFound = 2,
        ZWaveErrorNodeIdNotFound = 3,
        ZWaveErrorTimeout = 4,
        ZWaveErrorBackendError = 5
    };
    Q_ENUM(ZWaveError)

    explicit ZWaveManager(QObject *parent = nullptr);
    ~ZWaveManager() override;

    Engine *engine() const;
    // Another engine clears the lists and fetches anew; no engine sends
    // nothing and keeps the lists.
    void setEngine(Engine *engine);

    // From the start of a fetch until the network list has arrived, or its
    // request has failed; the node lists may still be on their way.
    bool fetchingData() const;
    bool loading() const;
    bool nodesLoading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    bool notOffered() const;
    // Asks again for every list whose request failed, the nodes of each
    // network included.
    Q_INVOKABLE void fetchAgain();
    // The key under which the nodes of a network are asked for.
    Q_INVOKABLE static QString nodesList(const QUuid &networkUuid);
    // How the nodes of a network stand (ListState), also for a network that
    // is not listed; a listed network says the same as its nodesState.
    Q_INVOKABLE int nodesState(const QUuid &networkUuid) const;
    // Why the nodes of a network could not be loaded; empty unless they
    // failed.
    QString nodesFailure(const QUuid &networkUuid) const;
    // The server's answer; false until it came, and at each new fetch.
    bool zwaveAvailable() const;
    // The ports the server offers for a controller, as of the last fetch.
    SerialPorts *serialPorts() const;
    ZWaveNetworks *networks() const;

    // The requests. Each returns the command id that its reply signal
    // carries, or -1, with nothing sent, without an engine.
    Q_INVOKABLE int addNetwork(const QString &serialPort);
    Q_INVOKABLE int removeNetwork(const QUuid &networkUuid);
    Q_INVOKABLE int factoryResetNetwork(const QUuid &networkUuid);
    // Opens the network for the inclusion of a device, which is then chosen
    // by its own pairing procedure.
    Q_INVOKABLE int addNode(const QUuid &networkUuid);
    // Opens the network for the exclusion of a device.
    Q_INVOKABLE int removeNode(const QUuid &networkUuid);
    // Ends an inclusion or exclusion under way; the interface calls it
    // before each of them too.
    Q_INVOKABLE int cancelPendingOperation(const QUuid &networkUuid);
    // Only for a node the network reports as failed.
    Q_INVOKABLE int removeFailedNode(const QUuid &networkUuid, int nodeId);

    // The readers of the server's maps. Every field they set is set on every
    // call, so a key the map lacks resets it. With null, a new object
    // without a parent, built from the map's uuid and serial port (network)
    // or uuid and node id (node); an object given keeps those.
    static ZWaveNetwork *unpackNetwork(const QVariantMap &networkMap, ZWaveNetwork *network = nullptr);
    static ZWaveNode *unpackNode(const QVariantMap &nodeMap, ZWaveNode *node = nullptr);

signals:
    void engineChanged();
    void fetchingDataChanged();
    void loadingChanged();
    void nodesLoadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    // How the nodes of that network stand changed; for the null uuid, of
    // every network.
    void nodesStateChanged(const QUuid &networkUuid);
    void zwaveAvailableChanged();
    void addNetworkReply(int commandId, ZWaveManager::ZWaveError error, const QUuid &networkUuid);
    void removeNetworkReply(int commandId, ZWaveManager::ZWaveError error);
    void cancelPendingOperationReply(int commandId, ZWaveManager::ZWaveError error);
    // No request of this client asks for a soft reset; a server's answer to
    // one still has its signal.
    void softResetControllerReply(int commandId, ZWaveManager::ZWaveError error);
    void factoryResetNetworkReply(int commandId, ZWaveManager::ZWaveError error);
    void addNodeReply(int commandId, ZWaveManager::ZWaveError error);
    void removeNodeReply(int commandId, ZWaveManager::ZWaveError error);
    void removeFailedNodeReply(int commandId, ZWaveManager::ZWaveError error);

private:
    using ReplyMethod = void (ZWaveManager::*)(int, const QVariantMap &);

    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    Q_INVOKABLE void isZWaveAvailableResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getSerialPortsResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getNetworksResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getNodesResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void addNetworkResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeNetworkResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void cancelPendingOperationResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void softResetControllerResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void factoryResetNetworkResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void addNodeResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeNodeResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeFailedNodeResponse(int commandId, const QVariantMap &params);

    void init();
    void leaveEngine();
    // Asks for the nodes of a network as a list that may fail.
    int fetchNodes(const QUuid &networkUuid);
    int requestNodes(const QUuid &networkUuid);
    void setFetchingData(bool fetchingData);
    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
             const QList<ReplyLists::List> &lists = {});
    // The server's error of the reply being handled; -1 for a failed reply
    // that names no error of its own, and for a missing or unknown key.
    ZWaveError zwaveErrorOf(const QVariantMap &params) const;
    // The network the map names, listed anew or updated; null where the list
    // is full. added says whether it is new.
    ZWaveNetwork *addOrUpdateNetwork(const QVariantMap &networkMap, bool *added = nullptr);
    // The key's network tells how its nodes stand: key as stateChanged of
    // the node fetches gives it.
    void nodesStateOfListChanged(const QString &key);
    void showNodesState(ZWaveNetwork *network) const;
    void addOrUpdateNode(ZWaveNetwork *network, const QVariantMap &nodeMap);
    // The listed network that the params name; null, with the warning, when
    // there is none.
    ZWaveNetwork *networkOf(const QVariantMap &params, const char *warning) const;
    void updateNetwork(const QVariantMap &networkMap);
    void updateNode(const QVariantMap &params);

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // The nodes of each network, apart: a page of networks is not loading
    // while a network's nodes are, and a server may run thousands of
    // networks, each of whose cards follows its own nodes alone.
    ListFetches m_nodeFetches{[this]() { emit nodesLoadingChanged(); }, {},
                              [this](const QString &key) { nodesStateOfListChanged(key); }};
    // The network each "ZWave.GetNodes" on its way asked for, also those
    // asked again outside the fetch's window.
    QHash<int, QUuid> m_nodesAsked;
    bool m_fetchingData = false;
    bool m_zwaveAvailable = false;
    SerialPorts *m_serialPorts;
    ZWaveNetworks *m_networks;
    // The "ZWave.GetNodes" of the fetch, one per listed network, a few at a
    // time; each knows the network it asked for. Emptied with every change
    // of engine: two servers number their requests alike.
    RequestWindow m_nodeRequests;
};

#endif // ZWAVEMANAGER_H
