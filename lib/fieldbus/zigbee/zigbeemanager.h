#ifndef ZIGBEEMANAGER_H
#define ZIGBEEMANAGER_H

#include "connection/session/listfetches.h"
#include "connection/session/requestwindow.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

class Engine;
class ZigbeeAdapter;
class ZigbeeAdapters;
class ZigbeeNetwork;
class ZigbeeNetworks;
class ZigbeeNode;
class ZigbeeNodeBinding;

// The client of the server's "Zigbee" namespace: the backends the server
// supports, the adapters it offers and the networks it runs with their
// nodes, kept current by the server's notifications; and the requests that
// add, reset and remove networks, open them for joining, remove nodes and
// manage bindings, each answered by its reply signal.
//
// It fetches when it is given an engine, not when the connection comes back.
// The engine is held weakly: a manager that outlives its engine forgets it
// and keeps its lists.
class ZigbeeManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeeadapters.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenetworks.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodebinding.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // From the requests for the backends, the adapters and the networks
    // until the lists are taken in, or the requests failed or were lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // While the nodes of a network are on their way.
    Q_PROPERTY(bool nodesLoading READ nodesLoading NOTIFY nodesLoadingChanged)
    // Why a list could not be loaded, in words, by its key: "backends",
    // "adapters", "networks"; a list goes from here once it is asked for
    // again. The nodes of each network stand apart (nodesState()).
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer Zigbee at all: it
    // knows no way to list its networks. A part it does not offer beside
    // them (the nodes, the adapters) is said where that part is shown.
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)
    Q_PROPERTY(QStringList availableBackends READ availableBackends NOTIFY availableBackendsChanged)
    Q_PROPERTY(ZigbeeAdapters *adapters READ adapters CONSTANT)
    Q_PROPERTY(ZigbeeNetworks *networks READ networks CONSTANT)

public:
    // What one reply may make this program build (see BuildBudget): a home
    // has an adapter or two, and a network some hundred nodes at most. A
    // network list is read entry by entry whatever it holds, so it may be
    // long: its budget is far above any server's, not just any home's. An
    // adapter, a network (with its list of nodes) and a node (with its
    // endpoints) cost the interface some 15, 35 and 100 us each to take in:
    // the budgets keep a whole list within a third of a second.
    static constexpr BuildBudget AdapterBudget{"Zigbee adapters", 10000};
    static constexpr BuildBudget NetworkBudget{"Zigbee networks", 5000};
    static constexpr BuildBudget NodeBudget{"Zigbee nodes of a network", 3000};

    // The server's key names under "zigbeeError". A key that is missing or
    // unknown, and a request lost with the link, read as -1.
    enum ZigbeeError : int {
        ZigbeeErrorNoError = 0,
        ZigbeeErrorAdapterNotAvailable = 1,
        ZigbeeErrorAdapterAlreadyInUse = 2,
        ZigbeeErrorNetworkUuidNotFound = 3,
        ZigbeeErrorDurationOutOfRange = 4,
        ZigbeeErrorNetworkOffline = 5,
        ZigbeeErrorUnknownBackend = 6,
        ZigbeeErrorNodeNotFound = 7,
        ZigbeeErrorForbidden = 8,
        ZigbeeErrorInvalidChannel = 9,
        ZigbeeErrorNetworkError = 10,
        ZigbeeErrorTimeoutError = 11
    };
    Q_ENUM(ZigbeeError)

    // The 2.4 GHz channels 11 to 26, channel n being bit n.
    enum ZigbeeChannel {
        ZigbeeChannel11 = 0x800,
        ZigbeeChannel12 = 0x1000,
        ZigbeeChannel13 = 0x2000,
        ZigbeeChannel14 = 0x4000,
        ZigbeeChannel15 = 0x8000,
        ZigbeeChannel16 = 0x10000,
        ZigbeeChannel17 = 0x20000,
        ZigbeeChannel18 = 0x40000,
        ZigbeeChannel19 = 0x80000,
        ZigbeeChannel20 = 0x100000,
        ZigbeeChannel21 = 0x200000,
        ZigbeeChannel22 = 0x400000,
        ZigbeeChannel23 = 0x800000,
        ZigbeeChannel24 = 0x1000000,
        ZigbeeChannel25 = 0x2000000,
        ZigbeeChannel26 = 0x4000000,
        // Channels 11, 15, 20 and 25.
        ZigbeeChannelPrimaryLightLink = 0x2108800,
        ZigbeeChannelAll = 0x7FFF800
    };
    Q_DECLARE_FLAGS(ZigbeeChannels, ZigbeeChannel)
    Q_FLAG(ZigbeeChannels)

    explicit ZigbeeManager(QObject *parent = nullptr);
    ~ZigbeeManager() override;

    Engine *engine() const;
    // Another engine clears the lists and fetches anew; no engine sends
    // nothing and keeps the lists.
    void setEngine(Engine *engine);

    // From the start of a fetch until the network list has arrived, or its
    // request has failed.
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
    // The backend names the server offers, in its order.
    QStringList availableBackends() const;
    ZigbeeAdapters *adapters() const;
    ZigbeeNetworks *networks() const;

    // The requests. Those returning an int give the command id that their
    // reply signal carries, or -1, with nothing sent, without an engine. The
    // channel mask goes out only to servers that speak protocol 5.8 or later.
    Q_INVOKABLE int addNetwork(const QString &serialPort, uint baudRate, const QString &backend,
                               ZigbeeManager::ZigbeeChannels channels);
    Q_INVOKABLE int removeNetwork(const QUuid &networkUuid);
    Q_INVOKABLE void setPermitJoin(const QUuid &networkUuid, uint duration = 120);
    Q_INVOKABLE int factoryResetNetwork(const QUuid &networkUuid);
    Q_INVOKABLE void getNodes(const QUuid &networkUuid);
    Q_INVOKABLE int removeNode(const QUuid &networkUuid, const QString &ieeeAddress);
    // The server answers with changed nodes; the reply itself says nothing.
    Q_INVOKABLE void refreshNeighborTables(const QUuid &networkUuid);
    Q_INVOKABLE int createBinding(const QUuid &networkUuid, const QString &sourceAddress, uchar sourceEndpointId,
                                  ushort clusterId, const QString &destinationAddress, uchar destinationEndpointId);
    Q_INVOKABLE int createGroupBinding(const QUuid &networkUuid, const QString &sourceAddress,
                                       uchar sourceEndpointId, ushort clusterId, ushort destinationGroupAddress);
    // -1, with nothing sent, for a null binding.
    Q_INVOKABLE int removeBinding(const QUuid &networkUuid, ZigbeeNodeBinding *binding);

    // The readers of the server's maps. The new objects are not listed yet:
    // an adapter's parent is the adapter list, a network's the network list,
    // a node's this manager.
    ZigbeeAdapter *unpackAdapter(const QVariantMap &adapterMap);
    ZigbeeNetwork *unpackNetwork(const QVariantMap &networkMap);
    // Sets every property but enabled; a key the map lacks resets its property.
    void fillNetworkData(ZigbeeNetwork *network, const QVariantMap &networkMap);
    ZigbeeNode *unpackNode(const QVariantMap &nodeMap);
    // Updates the network's node with the map's IEEE address, or lists a new one.
    void addOrUpdateNode(ZigbeeNetwork *network, const QVariantMap &nodeMap);
    // Sets every property and merges the tables; a key the map lacks resets
    // its property or empties its table, but endpoints and clusters only grow.
    void updateNodeProperties(ZigbeeNode *node, const QVariantMap &nodeMap);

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
    void availableBackendsChanged();
    void addNetworkReply(int commandId, ZigbeeManager::ZigbeeError error, const QUuid &networkUuid);
    void removeNetworkReply(int commandId, ZigbeeManager::ZigbeeError error);
    void factoryResetNetworkReply(int commandId, ZigbeeManager::ZigbeeError error);
    void removeNodeReply(int commandId, ZigbeeManager::ZigbeeError error);
    void createBindingReply(int commandId, ZigbeeManager::ZigbeeError error);
    void removeBindingReply(int commandId, ZigbeeManager::ZigbeeError error);

private:
    using ReplyMethod = void (ZigbeeManager::*)(int, const QVariantMap &);

    Q_INVOKABLE void notificationReceived(const QVariantMap &notification);
    void getAvailableBackendsResponse(int commandId, const QVariantMap &params);
    void getAdaptersResponse(int commandId, const QVariantMap &params);
    void getNetworksResponse(int commandId, const QVariantMap &params);
    void addNetworkResponse(int commandId, const QVariantMap &params);
    void removeNetworkResponse(int commandId, const QVariantMap &params);
    void setPermitJoinResponse(int commandId, const QVariantMap &params);
    void factoryResetNetworkResponse(int commandId, const QVariantMap &params);
    void getNodesResponse(int commandId, const QVariantMap &params);
    void removeNodeResponse(int commandId, const QVariantMap &params);
    void createBindingResponse(int commandId, const QVariantMap &params);
    void removeBindingResponse(int commandId, const QVariantMap &params);

    void init();
    void setFetchingData(bool fetchingData);
    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
             const QList<ReplyLists::List> &lists = {});
    int requestNodes(const QUuid &networkUuid);
    // Asks for the nodes of a network as a list that may fail.
    int fetchNodes(const QUuid &networkUuid);
    // The server's error of the reply being handled; -1 for a failed reply
    // that names no error of its own, and for a missing or unknown key.
    ZigbeeError zigbeeErrorOf(const QVariantMap &params) const;
    // The network a node map names; null, with the warning, when none is listed.
    ZigbeeNetwork *networkOfNode(const QVariantMap &nodeMap, const char *warning) const;
    void fillAdapter(ZigbeeAdapter *adapter, const QVariantMap &adapterMap);
    void addOrUpdateAdapter(const QVariantMap &adapterMap);
    void addOrUpdateNetwork(const QVariantMap &networkMap);
    // Lists the network, its nodes standing as they are asked for.
    void listNetwork(ZigbeeNetwork *network);
    // The key's network tells how its nodes stand: key as stateChanged of
    // the node fetches gives it.
    void nodesStateOfListChanged(const QString &key);
    void showNodesState(ZigbeeNetwork *network) const;
    void dropNode(const QVariantMap &nodeMap);
    void updateNetwork(const QVariantMap &networkMap);
    void mergeTables(ZigbeeNode *node, const QVariantMap &nodeMap);
    void addEndpoints(ZigbeeNode *node, const QVariantList &endpoints);

    void abandonFetch();

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // The nodes of each network, apart: a page of networks is not loading
    // while a network's nodes are, and a server may run thousands of
    // networks, each of whose cards follows its own nodes alone.
    ListFetches m_nodeFetches{[this]() { emit nodesLoadingChanged(); }, {},
                              [this](const QString &key) { nodesStateOfListChanged(key); }};
    bool m_fetchingData = false;
    QStringList m_availableBackends;
    ZigbeeAdapters *m_adapters;
    ZigbeeNetworks *m_networks;
    // The "Zigbee.GetNodes" of the fetch, one per listed network, a few at a
    // time. Emptied with every change of engine.
    RequestWindow m_nodeRequests;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZigbeeManager::ZigbeeChannels)

#endif // ZIGBEEMANAGER_H
