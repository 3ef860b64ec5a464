/*
 * Keeps a client-side copy of the server's Z-Wave networks, their nodes and the serial ports, and
 * passes the interface's requests on to the server. A new engine starts init(), which asks for the
 * availability, the ports and the networks; the network reply then queues one node request for
 * each network through m_nodeRequests. Replies and notifications both end in addOrUpdateNetwork()
 * and addOrUpdateNode(), so either may come first without listing something twice. m_listFetches
 * and m_nodeFetches record how each list stands, and m_nodesAsked remembers which network a node
 * request was for. Leaving an engine drops these records but not the lists shown.
 */
#include "fieldbus/zwave/zwavemanager.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/zwave/zwaveloggingcategories.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"

namespace {

// Used for writing request parameters as well as for reading replies and notifications, so both
// directions change together.
const QString networkUuidKey = QStringLiteral("networkUuid");
const QString nodeIdKey = QStringLiteral("nodeId");

QVariantMap networkParams(const QUuid &networkUuid)
{
    return {{networkUuidKey, networkUuid}};
}

// nodesList() puts this in front of the uuid and nodesStateOfListChanged() cuts off exactly its
// length, so building and reading a key must go by the same constant.
const QString nodesListPrefix = QStringLiteral("nodes ");

// A function rather than a constant like the keys above: tr() has to run at the time of use, when
// the translator is installed, and not during static initialisation.
QString nodesNotLoaded()
{
    return ZWaveManager::tr("The devices of this Z-Wave network could not be loaded.");
}

// Node ids are one byte on the air; the server's number keeps its low bits.
quint8 nodeIdOf(const QVariantMap &map)
{
    // The conversion is modulo 256: 5 stays 5, 260 becomes 4, and a missing key reads as 0. Nodes
    // are looked up and removed by this value, so every id from the server has to pass through
    // here to match.
    return quint8(map.value(nodeIdKey).toUInt());
}

} // namespace

// The notification handler is given to the binding as a string, so the compiler does not notice
// when the method is renamed. The two functions given to m_nodeRequests are the one that asks for
// a network's nodes and the one that reports a network whose turn came with no link left.
ZWaveManager::ZWaveManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcZWave(), {QStringLiteral("ZWave")}, "notificationReceived"),
      m_serialPorts(new SerialPorts(this)),
      m_networks(new ZWaveNetworks(this)),
      m_nodeRequests(
              [this](const QUuid &networkUuid) { return fetchNodes(networkUuid); },
              [this](const QUuid &networkUuid) {
                  qCDebug(dcZWave()) << "The nodes of the Z-Wave network" << networkUuid.toString()
                                     << "were not asked for: the link is gone";
                  // The failure is recorded under the network's own key together with a way to ask
                  // again, so fetchAgain() reaches networks whose request was never sent. That
                  // retry calls requestNodes() directly and does not queue in the window again.
                  m_nodeFetches.lostUnasked(nodesList(networkUuid), nodesNotLoaded(),
                                            [this, networkUuid]() { return requestNodes(networkUuid); });
              })
{
    // The interface reads the errors of the replies.
    qRegisterMetaType<ZWaveManager::ZWaveError>();
}

ZWaveManager::~ZWaveManager() = default;

Engine *ZWaveManager::engine() const
{
    return m_binding.engine();
}

void ZWaveManager::setEngine(Engine *engine)
{
    // The function handed over does the leaving for an engine that goes away without a call of
    // this setter. It does not call init(), so the lists stay as they were.
    if (!m_binding.setEngine(engine, [this]() {
            leaveEngine();
            emit engineChanged();
        })) {
        return;
    }
    // The old engine is left before init() runs: the other way round, leaveEngine() would wipe the
    // records of the requests just sent. Listeners hear of the new engine before the signals of
    // its first fetch.
    leaveEngine();
    emit engineChanged();
    if (engine)
        init();
}

bool ZWaveManager::fetchingData() const
{
    return m_fetchingData;
}

bool ZWaveManager::loading() const
{
    return m_listFetches.loading();
}

bool ZWaveManager::nodesLoading() const
{
    return m_nodeFetches.loading();
}

QVariantMap ZWaveManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ZWaveManager::listStates() const
{
    return m_listFetches.states();
}

bool ZWaveManager::notOffered() const
{
    return m_listFetches.state(QStringLiteral("networks")) == ListState::NotOffered;
}

QString ZWaveManager::nodesList(const QUuid &networkUuid)
{
    // Written without braces, which QUuid accepts when nodesStateOfListChanged() parses the key
    // back into a uuid.
    return nodesListPrefix + networkUuid.toString(QUuid::WithoutBraces);
}

int ZWaveManager::nodesState(const QUuid &networkUuid) const
{
    return m_nodeFetches.state(nodesList(networkUuid));
}

QString ZWaveManager::nodesFailure(const QUuid &networkUuid) const
{
    return m_nodeFetches.failure(nodesList(networkUuid));
}

void ZWaveManager::fetchAgain()
{
    m_listFetches.fetchAgain();
    m_nodeFetches.fetchAgain();
    // Nodes that could not be asked for again failed anew, for another
    // reason, without standing otherwise.
    for (ZWaveNetwork *network : m_networks->items())
        showNodesState(network);
}

bool ZWaveManager::zwaveAvailable() const
{
    return m_zwaveAvailable;
}

SerialPorts *ZWaveManager::serialPorts() const
{
    return m_serialPorts;
}

ZWaveNetworks *ZWaveManager::networks() const
{
    return m_networks;
}

int ZWaveManager::addNetwork(const QString &serialPort)
{
    return send(QStringLiteral("ZWave.AddNetwork"), {{QStringLiteral("serialPort"), serialPort}},
                &ZWaveManager::addNetworkResponse);
}

int ZWaveManager::removeNetwork(const QUuid &networkUuid)
{
    return send(QStringLiteral("ZWave.RemoveNetwork"), networkParams(networkUuid),
                &ZWaveManager::removeNetworkResponse);
}

int ZWaveManager::factoryResetNetwork(const QUuid &networkUuid)
{
    return send(QStringLiteral("ZWave.FactoryResetNetwork"), networkParams(networkUuid),
                &ZWaveManager::factoryResetNetworkResponse);
}

int ZWaveManager::addNode(const QUuid &networkUuid)
{
    return send(QStringLiteral("ZWave.AddNode"), networkParams(networkUuid), &ZWaveManager::addNodeResponse);
}

int ZWaveManager::removeNode(const QUuid &networkUuid)
{
    return send(QStringLiteral("ZWave.RemoveNode"), networkParams(networkUuid), &ZWaveManager::removeNodeResponse);
}

int ZWaveManager::cancelPendingOperation(const QUuid &networkUuid)
{
    return send(QStringLiteral("ZWave.CancelPendingOperation"), networkParams(networkUuid),
         &ZWaveManager::cancelPendingOperationResponse);
}

int ZWaveManager::removeFailedNode(const QUuid &networkUuid, int nodeId)
{
    // The id goes out as the int it was given; the narrowing to one byte in nodeIdOf() applies to
    // incoming ids alone.
    QVariantMap params = networkParams(networkUuid);
    params.insert(nodeIdKey, nodeId);
    return send(QStringLiteral("ZWave.RemoveFailedNode"), params, &ZWaveManager::removeFailedNodeResponse);
}

// Sorts a notification by its name; a name not listed here has no effect beyond the debug line.
// Missing parameters read as empty maps and null uuids.
void ZWaveManager::notificationReceived(const QVariantMap &data)
{
    qCDebug(dcZWave()).noquote() << "Notification received:" << loggableJson(data);
    const QString name = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    if (name == QLatin1String("ZWave.NetworkAdded")) {
        // Stays false when the network was listed already and also when the list is full. In the
        // second case network is null, so testing added is also what keeps the pointer below from
        // being followed.
        bool added = false;
        const ZWaveNetwork *network = addOrUpdateNetwork(params.value(QStringLiteral("network")).toMap(), &added);
        // A network new on the server has no nodes but those it announces
        // after it: its list is whole from the start.
        if (added)
            m_nodeFetches.takenWhole(nodesList(network->networkUuid()));
    } else if (name == QLatin1String("ZWave.NetworkRemoved")) {
        m_networks->removeNetwork(params.value(networkUuidKey).toUuid());
    } else if (name == QLatin1String("ZWave.NetworkChanged")) {
        updateNetwork(params.value(QStringLiteral("network")).toMap());
    } else if (name == QLatin1String("ZWave.NodeAdded")) {
        if (ZWaveNetwork *network =
                    networkOf(params, "Received a NodeAdded notification for a network we don't know.")) {
            addOrUpdateNode(network, params.value(QStringLiteral("node")).toMap());
        }
    } else if (name == QLatin1String("ZWave.NodeRemoved")) {
        if (ZWaveNetwork *network =
                    networkOf(params, "Received a NodeRemoved notification for a network we don't know.")) {
            // A removal carries the bare node id beside the network's uuid, while the added and
            // changed notifications carry a nested "node" map.
            network->removeNode(nodeIdOf(params));
        }
    } else if (name == QLatin1String("ZWave.NodeChanged")) {
        updateNode(params);
    }
}

void ZWaveManager::isZWaveAvailableResponse(int commandId, const QVariantMap &params)
{
    // Kept in a named variable although nothing reads it: the object lives until the handler
    // returns, by whichever path, so the fetch ends after the answer has been taken in. As a
    // discarded temporary it would be gone before the next line. The other fetch handlers do the
    // same.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZWave()).noquote() << "Is Z-Wave available response:" << commandId << loggableJson(params);
    // A refused or lost request says nothing of Z-Wave on the server: it
    // stays unavailable as the fetch left it.
    if (m_binding.replyFailed())
        qCWarning(dcZWave()) << "Could not learn whether the server offers Z-Wave";
    else
        m_zwaveAvailable = params.value(QStringLiteral("available")).toBool();
    // Announced on every answer, also when it was already so.
    emit zwaveAvailableChanged();
}

void ZWaveManager::getSerialPortsResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZWave()).noquote() << "Serial ports response:" << commandId << loggableJson(params);
    const QVariantList serialPorts = params.value(QStringLiteral("serialPorts")).toList();
    // Tested before the clear below, so a failed reply or one over the budget leaves the ports
    // already shown in place.
    if (!m_binding.admits(SerialPortBudget, serialPorts.size()) || m_binding.replyFailed()) {
        qCWarning(dcZWave()) << "Could not read the serial ports of the server";
        return;
    }
    // Asked for again, the list replaces the one shown.
    m_serialPorts->clear();
    for (const QVariant &serialPort : serialPorts)
        m_serialPorts->addSerialPort(SerialPort::unpackSerialPort(serialPort.toMap(), this));
    qCDebug(dcZWave()) << "Added" << m_serialPorts->rowCount() << "ports";
}

// Merges the reply into the list instead of replacing it. init() emptied the list before asking,
// and a network that a notification announced in the meantime is updated in place.
void ZWaveManager::getNetworksResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZWave()).noquote() << "get networks response:" << commandId << loggableJson(params);
    const QVariantList networks = params.value(QStringLiteral("networks")).toList();
    if (!m_binding.admits(NetworkBudget, networks.size()) || m_binding.replyFailed()) {
        // Lost with the link or refused: the fetch is over all the same, or
        // the page would wait for ever.
        qCWarning(dcZWave()) << "Could not read the Z-Wave networks of the server";
        setFetchingData(false);
        return;
    }
    // Counted here and logged once after the loop, so a long reply with many such entries gives
    // one warning and the other entries are still read.
    qsizetype withoutUuid = 0;
    for (const QVariant &network : networks) {
        const QVariantMap networkMap = network.toMap();
        const QUuid networkUuid = networkMap.value(networkUuidKey).toUuid();
        // No request or notification can name a network without its uuid.
        if (networkUuid.isNull()) {
            ++withoutUuid;
            continue;
        }
        addOrUpdateNetwork(networkMap);
        // Once per network, however often the reply lists it.
        m_nodeRequests.request(networkUuid);
    }
    if (withoutUuid > 0)
        qCWarning(dcZWave()) << "Skipped" << withoutUuid << "Z-Wave networks without a uuid";
    // Comes after the loop, so whoever reacts to the signal finds the networks listed. Their nodes
    // may still be on the way.
    setFetchingData(false);
}

void ZWaveManager::getNodesResponse(int commandId, const QVariantMap &params)
{
    // The ending and the settling below come before every early return: a reply that failed, or
    // one for a network since removed, must also free its place in the window, or the networks
    // still waiting would never be asked for.
    const ListFetches::Ending fetched = m_nodeFetches.ending(commandId);
    // The next network's nodes are asked for, or, with the link gone, none.
    m_nodeRequests.settle(commandId, m_binding.channel());
    // The network is found by the command id because a failed reply need not name it. Taking the
    // entry also removes it, so the table holds only requests still unanswered.
    const QUuid networkUuid = m_nodesAsked.take(commandId);
    const QVariantList nodes = params.value(QStringLiteral("nodes")).toList();
    if (!m_binding.admits(NodeBudget, nodes.size()) || m_binding.replyFailed()) {
        qCWarning(dcZWave()) << "Could not read the nodes of the Z-Wave network" << networkUuid.toString();
        return;
    }
    // The network may have been removed by a notification while its nodes were on the way, so it
    // is looked up now and no pointer is kept from the time of asking.
    ZWaveNetwork *network = m_networks->getNetwork(networkUuid);
    if (!network) {
        qCWarning(dcZWave()) << "Received a getNodes response for a network we don't know!?";
        return;
    }
    qCDebug(dcZWave()).noquote() << "GetNodes response:" << loggableJson(params);
    for (const QVariant &node : nodes)
        addOrUpdateNode(network, node.toMap());
}

void ZWaveManager::addNetworkResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZWave()).noquote() << "Add network response" << commandId << loggableJson(params);
    // A failed reply hands on a null uuid with its error, so a receiver does not mistake leftover
    // parameters for a new network.
    const QUuid networkUuid = m_binding.replyFailed() ? QUuid() : params.value(networkUuidKey).toUuid();
    emit addNetworkReply(commandId, zwaveErrorOf(params), networkUuid);
}

void ZWaveManager::removeNetworkResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZWave()).noquote() << "Remove network response" << commandId << loggableJson(params);
    emit removeNetworkReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::cancelPendingOperationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZWave()).noquote() << "Cancel pending operation response" << commandId << loggableJson(params);
    emit cancelPendingOperationReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::softResetControllerResponse(int commandId, const QVariantMap &params)
{
    emit softResetControllerReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::factoryResetNetworkResponse(int commandId, const QVariantMap &params)
{
    emit factoryResetNetworkReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::addNodeResponse(int commandId, const QVariantMap &params)
{
    emit addNodeReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::removeNodeResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZWave()).noquote() << "Remove noderesponse" << commandId << loggableJson(params);
    emit removeNodeReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::removeFailedNodeResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZWave()).noquote() << "RemoveFailedNode response:" << commandId << loggableJson(params);
    emit removeFailedNodeReply(commandId, zwaveErrorOf(params));
}

void ZWaveManager::init()
{
    // Both announced at every fetch, also when they were already so.
    m_zwaveAvailable = false;
    emit zwaveAvailableChanged();
    setFetchingData(true);
    // The lists are emptied here and not in leaveEngine(), which is why a manager left without an
    // engine still shows what it had.
    m_networks->clear();
    m_serialPorts->clear();
    // Asked for ahead of the lists, so that a change made after the server wrote its reply is
    // announced too. What arrives both ways is merged by uuid or node id.
    m_binding.registerNotifications();
    // Each fetch takes the list's key, the words shown if it fails, and the function that sends
    // the request, which can be run again for a retry. The keys are seen outside through
    // loadFailures and listStates, and notOffered() reads the one named "networks".
    m_listFetches.fetch(QStringLiteral("available"), tr("Whether this server offers Z-Wave is not known."), [this]() {
        return send(QStringLiteral("ZWave.IsZWaveAvailable"), {}, &ZWaveManager::isZWaveAvailableResponse);
    });
    m_listFetches.fetch(QStringLiteral("serialPorts"), tr("The server's serial ports could not be loaded."), [this]() {
        return send(QStringLiteral("ZWave.GetSerialPorts"), {}, &ZWaveManager::getSerialPortsResponse,
                    {{SerialPortBudget, {"serialPorts"}}});
    });
    m_listFetches.fetch(QStringLiteral("networks"), tr("The Z-Wave networks could not be loaded."), [this]() {
        return send(QStringLiteral("ZWave.GetNetworks"), {}, &ZWaveManager::getNetworksResponse,
                    {{NetworkBudget, {"networks"}}});
    });
}

// Forgets whatever belongs to requests of the engine being left. It runs on each change of engine
// and leaves the networks and ports shown alone.
void ZWaveManager::leaveEngine()
{
    // The node lists still to come went with the engine, and the ids of the
    // next server's requests may be the same numbers.
    m_nodeRequests.reset();
    m_listFetches.clear();
    m_nodeFetches.clear();
    m_nodesAsked.clear();
    // So did the network list of a fetch under way.
    if (m_fetchingData)
        setFetchingData(false);
}

// Reached from the window as well as from a network's own wish to fetch again. The returned
// command id is what getNodesResponse() later settles in the window.
int ZWaveManager::fetchNodes(const QUuid &networkUuid)
{
    return m_nodeFetches.fetch(nodesList(networkUuid), nodesNotLoaded(),
                               [this, networkUuid]() { return requestNodes(networkUuid); });
}

int ZWaveManager::requestNodes(const QUuid &networkUuid)
{
    const int commandId = send(QStringLiteral("ZWave.GetNodes"), networkParams(networkUuid),
                               &ZWaveManager::getNodesResponse, {{NodeBudget, {"nodes"}}});
    // A request that was not sent returns -1 and gets no reply, so an entry for it would never be
    // taken out again.
    if (commandId >= 0)
        m_nodesAsked.insert(commandId, networkUuid);
    return commandId;
}

// Emits without comparing, so a fetch that starts while the value is already true is announced as
// well. leaveEngine() therefore checks first and stays silent when no fetch is under way.
void ZWaveManager::setFetchingData(bool fetchingData)
{
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

int ZWaveManager::send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                       const QList<ReplyLists::List> &lists)
{
    return m_binding.send(method, params, replyMethod, lists);
}

// Reads from the reply being handled at this moment, so it has to be called inside a response
// handler and not later from a deferred call.
ZWaveManager::ZWaveError ZWaveManager::zwaveErrorOf(const QVariantMap &params) const
{
    return m_binding.reply().error<ZWaveError>(params, u"zwaveError");
}

// Writes to added only when a network is newly listed, so the caller has to set it to false
// beforehand. The result is null when the list is full.
ZWaveNetwork *ZWaveManager::addOrUpdateNetwork(const QVariantMap &networkMap, bool *added)
{
    // A network the list holds already is updated, never listed twice.
    if (ZWaveNetwork *listed = m_networks->getNetwork(networkMap.value(networkUuidKey).toUuid())) {
        unpackNetwork(networkMap, listed);
        return listed;
    }
    // A notification adds one at a time, and a full list takes no more.
    if (!NetworkBudget.admits(m_networks->rowCount() + 1, dcZWave()))
        return nullptr;
    ZWaveNetwork *network = unpackNetwork(networkMap);
    m_networks->addNetwork(network);
    // The captured pointer is the very network that receives the function, so the uuid is read
    // from it when the retry runs.
    network->setFetchNodesAgain([this, network]() { fetchNodes(network->networkUuid()); });
    // The fetch record may know a state for this uuid from before the network was listed, and a
    // new object has not heard of it yet.
    showNodesState(network);
    if (added)
        *added = true;
    return network;
}

void ZWaveManager::nodesStateOfListChanged(const QString &key)
{
    // An empty key stands for a change to all node lists at once and is passed on as the null
    // uuid. The network objects are brought up to date before the signal, so a slot reads the same
    // state from them as from nodesState().
    if (key.isEmpty()) {
        for (ZWaveNetwork *network : m_networks->items())
            showNodesState(network);
        emit nodesStateChanged(QUuid());
        return;
    }
    // From "nodes " followed by a uuid, the first six characters are skipped and the rest is
    // parsed. The signal below goes out even if no such network is listed, because nodesState()
    // answers for those too.
    const QUuid networkUuid(QStringView(key).mid(nodesListPrefix.size()));
    if (ZWaveNetwork *network = m_networks->getNetwork(networkUuid))
        showNodesState(network);
    emit nodesStateChanged(networkUuid);
}

void ZWaveManager::showNodesState(ZWaveNetwork *network) const
{
    const QString key = nodesList(network->networkUuid());
    network->setNodesState(m_nodeFetches.state(key), m_nodeFetches.failure(key));
}

void ZWaveManager::addOrUpdateNode(ZWaveNetwork *network, const QVariantMap &nodeMap)
{
    // A node whose id the network holds already is updated, never listed twice.
    ZWaveNode *listed = network->nodes()->getNode(nodeIdOf(nodeMap));
    // The budget is asked about the count as it would be afterwards: with 1000 nodes held it is
    // asked about 1001, and the new node is left out. Updating a listed node needs no such test
    // because the count does not grow.
    if (listed)
        unpackNode(nodeMap, listed);
    else if (NodeBudget.admits(network->nodes()->rowCount() + 1, dcZWave()))
        network->addNode(unpackNode(nodeMap));
}

ZWaveNetwork *ZWaveManager::networkOf(const QVariantMap &params, const char *warning) const
{
    ZWaveNetwork *network = m_networks->getNetwork(params.value(networkUuidKey).toUuid());
    if (!network)
        qCWarning(dcZWave()).noquote() << warning;
    return network;
}

void ZWaveManager::updateNetwork(const QVariantMap &networkMap)
{
    // A change notification does not list a network: an unknown uuid is logged and dropped, unlike
    // in addOrUpdateNetwork().
    ZWaveNetwork *network = m_networks->getNetwork(networkMap.value(networkUuidKey).toUuid());
    if (network)
        unpackNetwork(networkMap, network);
    else
        qCWarning(dcZWave()) << "Received a NetworkChanged notification for a network we don't know.";
}

void ZWaveManager::updateNode(const QVariantMap &params)
{
    ZWaveNetwork *network = networkOf(params, "Received a NodeChanged notification for a network we don't know.");
    if (!network)
        return;
    // Two lookups are needed because a node id is unique only within its network: the uuid stands
    // in the parameters themselves, the id inside the nested map.
    const QVariantMap nodeMap = params.value(QStringLiteral("node")).toMap();
    ZWaveNode *node = network->nodes()->getNode(nodeIdOf(nodeMap));
    if (node)
        unpackNode(nodeMap, node);
    else
        qCWarning(dcZWave()) << "Received a NodeChanged notification for a node we don't know";
}
