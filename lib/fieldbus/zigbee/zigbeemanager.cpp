/*
 * Keeps a local picture of the server's Zigbee adapters, networks and nodes and sends the requests
 * that change them. A new engine empties the lists and asks for backends, adapters and networks;
 * the networks in the reply are then queued in m_nodeRequests, which sends out their node
 * requests. Notifications keep the lists current from there on, while the replies to add, remove,
 * reset and binding requests only emit the command id and the error. m_listFetches and
 * m_nodeFetches record how each list stands, so the handler of a list reply has to end its fetch
 * there.
 */
#include "fieldbus/zigbee/zigbeemanager.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeeloggingcategories.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodes.h"

namespace {

const QString networkUuidKey = QStringLiteral("networkUuid");

QVariantMap networkParams(const QUuid &networkUuid)
{
    return {{networkUuidKey, networkUuid}};
}

// nodesList() puts this in front of the uuid and nodesStateOfListChanged() cuts it off again by
// its length, so both depend on the same text.
const QString nodesListPrefix = QStringLiteral("nodes ");

QString nodesNotLoaded()
{
    return ZigbeeManager::tr("The devices of this Zigbee network could not be loaded.");
}

} // namespace

// The callbacks given to m_nodeRequests use m_nodeFetches. That member is declared before
// m_nodeRequests, so it is built earlier and destroyed later; keep that order in the class.
ZigbeeManager::ZigbeeManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcZigbee(), {QStringLiteral("Zigbee")}, "notificationReceived"),
      m_adapters(new ZigbeeAdapters(this)),
      m_networks(new ZigbeeNetworks(this)),
      m_nodeRequests(
              [this](const QUuid &networkUuid) { return fetchNodes(networkUuid); },
              [this](const QUuid &networkUuid) {
                  qCDebug(dcZigbee()) << "The nodes of the Zigbee network" << networkUuid.toString()
                                      << "were not asked for: the link is gone";
                  // Recorded together with the way to ask again, so that fetchAgain() also reaches
                  // a network whose request never went out.
                  m_nodeFetches.lostUnasked(nodesList(networkUuid), nodesNotLoaded(),
                                            [this, networkUuid]() { return requestNodes(networkUuid); });
              })
{
    // The interface passes the channels and reads the errors of the replies.
    qRegisterMetaType<ZigbeeManager::ZigbeeChannels>();
    qRegisterMetaType<ZigbeeManager::ZigbeeError>();
}

ZigbeeManager::~ZigbeeManager() = default;

Engine *ZigbeeManager::engine() const
{
    return m_binding.engine();
}

void ZigbeeManager::setEngine(Engine *engine)
{
    // When the binding reports no change, the call ends here: nothing is cleared, fetched or
    // announced. The callback is for an engine that goes away by itself, and it resets the fetch
    // state before it announces the change.
    if (!m_binding.setEngine(engine, [this]() {
            abandonFetch();
            emit engineChanged();
        })) {
        return;
    }
    // The lists asked of the previous engine do not come.
    m_listFetches.clear();
    m_nodeFetches.clear();
    // Announced before init() runs, so handlers of this signal still find the adapters and
    // networks of the previous engine listed, but none of its load failures.
    emit engineChanged();
    if (engine)
        init();
    else
        abandonFetch();
}

bool ZigbeeManager::fetchingData() const
{
    return m_fetchingData;
}

bool ZigbeeManager::loading() const
{
    return m_listFetches.loading();
}

bool ZigbeeManager::nodesLoading() const
{
    return m_nodeFetches.loading();
}

QVariantMap ZigbeeManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ZigbeeManager::listStates() const
{
    return m_listFetches.states();
}

bool ZigbeeManager::notOffered() const
{
    return m_listFetches.state(QStringLiteral("networks")) == ListState::NotOffered;
}

void ZigbeeManager::fetchAgain()
{
    // Each fetch was given a closure that sends its request again. For nodes that closure is
    // requestNodes(), so a repeated request does not queue in m_nodeRequests.
    m_listFetches.fetchAgain();
    m_nodeFetches.fetchAgain();
    // Nodes that could not be asked for again failed anew, for another
    // reason, without standing otherwise.
    for (ZigbeeNetwork *network : m_networks->items())
        showNodesState(network);
}

QString ZigbeeManager::nodesList(const QUuid &networkUuid)
{
    // The key is "nodes " followed by the 36 characters of the uuid, without braces.
    return nodesListPrefix + networkUuid.toString(QUuid::WithoutBraces);
}

int ZigbeeManager::nodesState(const QUuid &networkUuid) const
{
    return m_nodeFetches.state(nodesList(networkUuid));
}

QString ZigbeeManager::nodesFailure(const QUuid &networkUuid) const
{
    return m_nodeFetches.failure(nodesList(networkUuid));
}

QStringList ZigbeeManager::availableBackends() const
{
    return m_availableBackends;
}

ZigbeeAdapters *ZigbeeManager::adapters() const
{
    return m_adapters;
}

ZigbeeNetworks *ZigbeeManager::networks() const
{
    return m_networks;
}

int ZigbeeManager::addNetwork(const QString &serialPort, uint baudRate, const QString &backend,
                              ZigbeeManager::ZigbeeChannels channels)
{
    // The mask is the OR of the channel bits: channels 11 and 15 give 0x800 | 0x8000 = 0x8800,
    // sent as the number 34816. Without an engine the version cannot be asked for, so the mask is
    // left out, and send() then returns -1.
    QVariantMap params;
    params.insert(QStringLiteral("serialPort"), serialPort);
    params.insert(QStringLiteral("baudRate"), baudRate);
    params.insert(QStringLiteral("backend"), backend);
    // Servers before protocol 5.8 choose the channel themselves and know no mask.
    Engine *engine = m_binding.engine();
    if (engine && engine->jsonRpcClient()->ensureServerVersion(QStringLiteral("5.8")))
        params.insert(QStringLiteral("channelMask"), static_cast<uint>(channels.toInt()));
    qCDebug(dcZigbee()).noquote() << "Add zigbee network" << loggableJson(params);
    // The reply handler lists nothing. The new network enters the list with the
    // "Zigbee.NetworkAdded" notification, so the reply signal may come while it is not listed.
    return send(QStringLiteral("Zigbee.AddNetwork"), params, &ZigbeeManager::addNetworkResponse);
}

int ZigbeeManager::removeNetwork(const QUuid &networkUuid)
{
    const QVariantMap params = networkParams(networkUuid);
    qCDebug(dcZigbee()).noquote() << "Remove zigbee network" << loggableJson(params);
    // Neither this call nor its reply takes the network off the list; "Zigbee.NetworkRemoved"
    // does.
    return send(QStringLiteral("Zigbee.RemoveNetwork"), params, &ZigbeeManager::removeNetworkResponse);
}

void ZigbeeManager::setPermitJoin(const QUuid &networkUuid, uint duration)
{
    QVariantMap params = networkParams(networkUuid);
    params.insert(QStringLiteral("duration"), duration);
    // The command id is dropped, because this request has no reply signal: its outcome is only
    // logged.
    send(QStringLiteral("Zigbee.SetPermitJoin"), params, &ZigbeeManager::setPermitJoinResponse);
}

int ZigbeeManager::factoryResetNetwork(const QUuid &networkUuid)
{
    return send(QStringLiteral("Zigbee.FactoryResetNetwork"), networkParams(networkUuid),
         &ZigbeeManager::factoryResetNetworkResponse);
}

void ZigbeeManager::getNodes(const QUuid &networkUuid)
{
    // Goes out at once instead of queuing in m_nodeRequests. The command id is dropped, and the
    // result shows in nodesState() and in the network's nodes.
    fetchNodes(networkUuid);
}

int ZigbeeManager::fetchNodes(const QUuid &networkUuid)
{
    // Files the request under the network's key, with the words to show if it fails and the
    // closure that repeats it. m_nodeRequests gets the returned command id and is handed the same
    // id by settle() in getNodesResponse().
    return m_nodeFetches.fetch(nodesList(networkUuid), nodesNotLoaded(),
                               [this, networkUuid]() { return requestNodes(networkUuid); });
}

int ZigbeeManager::requestNodes(const QUuid &networkUuid)
{
    // The budget is tied to "zigbeeNodes", the key under which getNodesResponse() reads the list,
    // so the two have to change together.
    return send(QStringLiteral("Zigbee.GetNodes"), networkParams(networkUuid), &ZigbeeManager::getNodesResponse,
                {{NodeBudget, {"zigbeeNodes"}}});
}

int ZigbeeManager::removeNode(const QUuid &networkUuid, const QString &ieeeAddress)
{
    QVariantMap params = networkParams(networkUuid);
    params.insert(QStringLiteral("ieeeAddress"), ieeeAddress);
    // The node stays listed until "Zigbee.NodeRemoved" arrives and dropNode() takes it out.
    return send(QStringLiteral("Zigbee.RemoveNode"), params, &ZigbeeManager::removeNodeResponse);
}

void ZigbeeManager::refreshNeighborTables(const QUuid &networkUuid)
{
    const QString method = QStringLiteral("Zigbee.RefreshNeighborTables");
    Engine *engine = m_binding.engine();
    // This request goes round send(), as it has no reply handler, and so has to check for the
    // engine itself.
    if (!engine) {
        qCWarning(dcZigbee()) << "Cannot send" << method << "without an engine";
        return;
    }
    // Nothing in the reply is of use: the refreshed tables come as node
    // notifications.
    engine->jsonRpcClient()->sendCommand(method, networkParams(networkUuid));
}

int ZigbeeManager::createBinding(const QUuid &networkUuid, const QString &sourceAddress, uchar sourceEndpointId,
                                 ushort clusterId, const QString &destinationAddress, uchar destinationEndpointId)
{
    QVariantMap params = networkParams(networkUuid);
    params.insert(QStringLiteral("sourceAddress"), sourceAddress);
    // The endpoint and cluster ids go out as plain numbers: cluster 0x0006 is sent as 6.
    params.insert(QStringLiteral("sourceEndpointId"), int(sourceEndpointId));
    params.insert(QStringLiteral("clusterId"), int(clusterId));
    params.insert(QStringLiteral("destinationAddress"), destinationAddress);
    params.insert(QStringLiteral("destinationEndpointId"), int(destinationEndpointId));
    qCDebug(dcZigbee()).noquote() << "Creating binding for:" << loggableJson(params);
    return send(QStringLiteral("Zigbee.CreateBinding"), params, &ZigbeeManager::createBindingResponse);
}

int ZigbeeManager::createGroupBinding(const QUuid &networkUuid, const QString &sourceAddress,
                                      uchar sourceEndpointId, ushort clusterId, ushort destinationGroupAddress)
{
    QVariantMap params = networkParams(networkUuid);
    params.insert(QStringLiteral("sourceAddress"), sourceAddress);
    params.insert(QStringLiteral("sourceEndpointId"), int(sourceEndpointId));
    params.insert(QStringLiteral("clusterId"), int(clusterId));
    // The group address stands in place of a destination address and endpoint. Method and reply
    // handler are those of createBinding(), so the answer comes by createBindingReply too.
    params.insert(QStringLiteral("destinationGroupAddress"), int(destinationGroupAddress));
    qCDebug(dcZigbee()).noquote() << "Creating binding for:" << loggableJson(params);
    return send(QStringLiteral("Zigbee.CreateBinding"), params, &ZigbeeManager::createBindingResponse);
}

int ZigbeeManager::removeBinding(const QUuid &networkUuid, ZigbeeNodeBinding *binding)
{
    if (!binding) {
        qCWarning(dcZigbee()) << "Cannot remove a binding without one";
        return -1;
    }
    // Only values are copied out of the binding and the pointer is not kept, so the binding may be
    // deleted before the reply comes.
    QVariantMap params = networkParams(networkUuid);
    params.insert(QStringLiteral("sourceAddress"), binding->sourceAddress());
    params.insert(QStringLiteral("sourceEndpointId"), int(binding->sourceEndpointId()));
    params.insert(QStringLiteral("clusterId"), int(binding->clusterId()));
    // An empty destination address marks a binding to a group. Just one of the two forms is sent:
    // address with endpoint, or group address.
    if (!binding->destinationAddress().isEmpty()) {
        params.insert(QStringLiteral("destinationAddress"), binding->destinationAddress());
        params.insert(QStringLiteral("destinationEndpointId"), int(binding->destinationEndpointId()));
    } else {
        params.insert(QStringLiteral("destinationGroupAddress"), int(binding->groupAddress()));
    }
    qCDebug(dcZigbee()).noquote() << "Removing binding for:" << loggableJson(params);
    return send(QStringLiteral("Zigbee.RemoveBinding"), params, &ZigbeeManager::removeBindingResponse);
}

// The constructor hands this method to m_binding by its name as a string, so renaming it means
// changing that string as well; the compiler does not notice a mismatch.
void ZigbeeManager::notificationReceived(const QVariantMap &notification)
{
    const QString name = notification.value(QStringLiteral("notification")).toString();
    const QVariantMap params = notification.value(QStringLiteral("params")).toMap();

    if (name == QLatin1String("Zigbee.AdapterAdded")) {
        addOrUpdateAdapter(params.value(QStringLiteral("adapter")).toMap());
    } else if (name == QLatin1String("Zigbee.AdapterRemoved")) {
        // Adapters are told apart by their serial port, so that is all that is read from the
        // removed adapter's map.
        m_adapters->removeAdapter(
                params.value(QStringLiteral("adapter")).toMap().value(QStringLiteral("serialPort")).toString());
    } else if (name == QLatin1String("Zigbee.NetworkAdded")) {
        addOrUpdateNetwork(params.value(QStringLiteral("zigbeeNetwork")).toMap());
    } else if (name == QLatin1String("Zigbee.NetworkRemoved")) {
        // This notification is read for a bare uuid, where those for added and changed networks
        // hold a whole network map.
        m_networks->removeNetwork(params.value(networkUuidKey).toUuid());
    } else if (name == QLatin1String("Zigbee.NetworkChanged")) {
        updateNetwork(params.value(QStringLiteral("zigbeeNetwork")).toMap());
    } else if (name == QLatin1String("Zigbee.NodeAdded")) {
        const QVariantMap nodeMap = params.value(QStringLiteral("zigbeeNode")).toMap();
        if (ZigbeeNetwork *network = networkOfNode(nodeMap, "Could not find network for node added notification"))
            addOrUpdateNode(network, nodeMap);
    } else if (name == QLatin1String("Zigbee.NodeRemoved")) {
        dropNode(params.value(QStringLiteral("zigbeeNode")).toMap());
    } else if (name == QLatin1String("Zigbee.NodeChanged")) {
        // Handled just like an added node: a change to a node that is not listed yet lists it, and
        // a node announced twice is updated the second time.
        const QVariantMap nodeMap = params.value(QStringLiteral("zigbeeNode")).toMap();
        if (ZigbeeNetwork *network = networkOfNode(nodeMap, "Could not find network for node changed notification"))
            addOrUpdateNode(network, nodeMap);
    } else {
        qCDebug(dcZigbee()).noquote() << "Unhandled Zigbee notification" << name << loggableJson(notification);
    }
}

void ZigbeeManager::getAvailableBackendsResponse(int commandId, const QVariantMap &params)
{
    // Held in a local until the handler returns, so that the fetch ends after the list has been
    // taken in, and on the early return as well.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZigbee()).noquote() << "Zigbee get available backends response" << commandId << loggableJson(params);
    if (m_binding.replyFailed()) {
        qCWarning(dcZigbee()) << "Could not read the Zigbee backends of the server";
        return;
    }
    m_availableBackends = params.value(QStringLiteral("backends")).toStringList();
    emit availableBackendsChanged();
}

void ZigbeeManager::getAdaptersResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZigbee()).noquote() << "Zigbee get adapters response" << commandId << loggableJson(params);
    const QVariantList adapters = params.value(QStringLiteral("adapters")).toList();
    // A list over the budget is refused whole, not cut short. Both this and a failed reply leave
    // before the clear below, so the adapters listed so far stay.
    if (!m_binding.admits(AdapterBudget, adapters.size()) || m_binding.replyFailed()) {
        qCWarning(dcZigbee()) << "Could not read the Zigbee adapters of the server";
        return;
    }
    // Notifications may have listed adapters since init() emptied the list. The reply holds the
    // complete list, so it replaces them instead of adding to them.
    m_adapters->clear();
    for (const QVariant &element : adapters) {
        ZigbeeAdapter *adapter = unpackAdapter(element.toMap());
        qCDebug(dcZigbee()) << "Zigbee adapter added" << adapter->description() << adapter->serialPort()
                            << adapter->hardwareRecognized();
        m_adapters->addAdapter(adapter);
    }
}

void ZigbeeManager::getNetworksResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZigbee()).noquote() << "Zigbee get networks response" << commandId << loggableJson(params);
    const QVariantList networks = params.value(QStringLiteral("zigbeeNetworks")).toList();
    if (!m_binding.admits(NetworkBudget, networks.size()) || m_binding.replyFailed()) {
        // Lost with the link or refused: the fetch is over all the same, or
        // the page would wait for ever.
        qCWarning(dcZigbee()) << "Could not read the Zigbee networks of the server";
        setFetchingData(false);
        return;
    }
    // Emptied only once the reply is accepted; networks that notifications listed in the meantime
    // give way to those of the reply.
    m_networks->clear();
    // Three entries with the uuids A, A and none list one network: the second A is passed over
    // silently and the third is counted for the warning below.
    qsizetype withoutUuid = 0;
    for (const QVariant &element : networks) {
        const QVariantMap networkMap = element.toMap();
        const QUuid networkUuid = networkMap.value(networkUuidKey).toUuid();
        // No request or notification can name a network without its uuid.
        if (networkUuid.isNull()) {
            ++withoutUuid;
            continue;
        }
        // A network listed twice is listed, and its nodes asked for, once.
        if (!m_nodeRequests.request(networkUuid))
            continue;
        ZigbeeNetwork *network = unpackNetwork(networkMap);
        qCDebug(dcZigbee()) << "Zigbee network added" << network->networkUuid().toString()
                            << network->serialPort() << network->macAddress();
        // The node request above may have set the state of the nodes while the network was not yet
        // listed and could not be found. Listing it now brings that state onto it.
        listNetwork(network);
    }
    if (withoutUuid > 0)
        qCWarning(dcZigbee()) << "Skipped" << withoutUuid << "Zigbee networks without a uuid";
    // Node requests queued above may still be on their way; nodesLoading tells of those, not
    // fetchingData.
    setFetchingData(false);
}

void ZigbeeManager::addNetworkResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Zigbee add network response" << commandId << loggableJson(params);
    // A failed reply gives the null uuid, whatever its params hold.
    const QUuid networkUuid = m_binding.replyFailed() ? QUuid() : params.value(networkUuidKey).toUuid();
    emit addNetworkReply(commandId, zigbeeErrorOf(params), networkUuid);
}

void ZigbeeManager::removeNetworkResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Zigbee remove network response" << commandId << loggableJson(params);
    emit removeNetworkReply(commandId, zigbeeErrorOf(params));
}

void ZigbeeManager::setPermitJoinResponse(int commandId, const QVariantMap &params)
{
    // The network's permit-join values follow with "Zigbee.NetworkChanged".
    qCDebug(dcZigbee()).noquote() << "Zigbee set permit join network response" << commandId << loggableJson(params);
}

void ZigbeeManager::factoryResetNetworkResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Zigbee factory reset network response" << commandId << loggableJson(params);
    emit factoryResetNetworkReply(commandId, zigbeeErrorOf(params));
}

void ZigbeeManager::getNodesResponse(int commandId, const QVariantMap &params)
{
    // The fetch and the window are both dealt with before the reply is judged: a refused or failed
    // reply must also make room for the next network's request, or the queue would stand still.
    const ListFetches::Ending fetched = m_nodeFetches.ending(commandId);
    qCDebug(dcZigbee()).noquote() << "Zigbee get nodes response" << commandId << loggableJson(params);
    // A request of the fetch lets the next network's go out, or, with the
    // link gone, none; one the interface asked for by itself is no part of it.
    m_nodeRequests.settle(commandId, m_binding.channel());
    const QVariantList nodes = params.value(QStringLiteral("zigbeeNodes")).toList();
    // On a refusal or failure the nodes already listed stay as they are.
    if (!m_binding.admits(NodeBudget, nodes.size()) || m_binding.replyFailed()) {
        qCWarning(dcZigbee()) << "Could not read the nodes of a Zigbee network";
        return;
    }
    // A node of a network that is not listed says nothing about the others.
    for (const QVariant &element : nodes) {
        // The list is not emptied first: nodes are merged into it, and a listed node that the
        // reply lacks is not removed here.
        const QVariantMap nodeMap = element.toMap();
        if (ZigbeeNetwork *network = networkOfNode(nodeMap, "Could not find network for node"))
            addOrUpdateNode(network, nodeMap);
    }
}

void ZigbeeManager::removeNodeResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Zigbee remove node response" << commandId << loggableJson(params);
    emit removeNodeReply(commandId, zigbeeErrorOf(params));
}

void ZigbeeManager::createBindingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Create binding response" << loggableJson(params);
    // Answers createBinding() and createGroupBinding() alike; the command id tells which call it
    // belongs to.
    emit createBindingReply(commandId, zigbeeErrorOf(params));
}

void ZigbeeManager::removeBindingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcZigbee()).noquote() << "Remove binding response" << loggableJson(params);
    // Reports the outcome only; no binding is taken off a node here.
    emit removeBindingReply(commandId, zigbeeErrorOf(params));
}

void ZigbeeManager::init()
{
    // The window refuses a uuid it has already been given. Without this reset, a network known
    // from an earlier fetch would be taken for a duplicate in getNetworksResponse() and not be
    // listed.
    m_nodeRequests.reset();
    setFetchingData(true);
    m_adapters->clear();
    m_networks->clear();
    // The reply announces the new list.
    m_availableBackends.clear();
    // Comes before the list requests, so that changes on the server while the lists are on their
    // way are announced too.
    m_binding.registerNotifications();
    // The keys "backends", "adapters" and "networks" are the ones seen in loadFailures and
    // listStates, and notOffered() looks up "networks" by name. The closures serve the first
    // request as well as those of fetchAgain().
    m_listFetches.fetch(QStringLiteral("backends"), tr("The Zigbee back-ends of the server could not be loaded."),
                        [this]() {
                            return send(QStringLiteral("Zigbee.GetAvailableBackends"), {},
                                        &ZigbeeManager::getAvailableBackendsResponse);
                        });
    m_listFetches.fetch(QStringLiteral("adapters"), tr("The Zigbee adapters could not be loaded."), [this]() {
        return send(QStringLiteral("Zigbee.GetAdapters"), {}, &ZigbeeManager::getAdaptersResponse,
                    {{AdapterBudget, {"adapters"}}});
    });
    m_listFetches.fetch(QStringLiteral("networks"), tr("The Zigbee networks could not be loaded."), [this]() {
        return send(QStringLiteral("Zigbee.GetNetworks"), {}, &ZigbeeManager::getNetworksResponse,
                    {{NetworkBudget, {"zigbeeNetworks"}}});
    });
}

void ZigbeeManager::setFetchingData(bool fetchingData)
{
    // Announced on every start and end of a fetch, also when it was already so.
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

void ZigbeeManager::abandonFetch()
{
    // Drops the node requests still waiting, as they were meant for the engine that is gone. The
    // adapters and networks themselves are left listed.
    m_nodeRequests.reset();
    m_listFetches.clear();
    m_nodeFetches.clear();
    // The replies of a fetch under way went with the engine it was left for.
    if (m_fetchingData)
        setFetchingData(false);
}

int ZigbeeManager::send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                        const QList<ReplyLists::List> &lists)
{
    // Requests with a reply handler pass through here; refreshNeighborTables(), which has none,
    // does not.
    return m_binding.send(method, params, replyMethod, lists);
}

ZigbeeManager::ZigbeeError ZigbeeManager::zigbeeErrorOf(const QVariantMap &params) const
{
    // Reads the reply that m_binding is handling at the moment, so this may only be called from
    // within a reply handler.
    return m_binding.reply().error<ZigbeeError>(params, u"zigbeeError");
}

ZigbeeNetwork *ZigbeeManager::networkOfNode(const QVariantMap &nodeMap, const char *warning) const
{
    // A map without a network uuid reads as the null uuid and is looked up like any other. The
    // caller's warning tells in the log which message named the unknown network.
    ZigbeeNetwork *network = m_networks->getNetwork(nodeMap.value(networkUuidKey).toUuid());
    if (!network)
        qCWarning(dcZigbee()).noquote() << warning << loggableJson(nodeMap);
    return network;
}

void ZigbeeManager::addOrUpdateAdapter(const QVariantMap &adapterMap)
{
    // An adapter the list holds already is updated, never listed twice.
    ZigbeeAdapter *listed = m_adapters->findBySerialPort(adapterMap.value(QStringLiteral("serialPort")).toString());
    // The budget is asked about the size the list would have: with 10000 adapters listed it is
    // asked for 10001 and refuses. Updating a listed adapter does not count against it.
    if (listed)
        fillAdapter(listed, adapterMap);
    else if (AdapterBudget.admits(m_adapters->rowCount() + 1, dcZigbee()))
        m_adapters->addAdapter(unpackAdapter(adapterMap));
}

void ZigbeeManager::addOrUpdateNetwork(const QVariantMap &networkMap)
{
    // A network the list holds already is refreshed, never listed twice.
    const QUuid networkUuid = networkMap.value(networkUuidKey).toUuid();
    // The listed object is filled in place, so pointers to it stay valid, and its nodes are not
    // asked for again.
    if (ZigbeeNetwork *listed = m_networks->getNetwork(networkUuid)) {
        fillNetworkData(listed, networkMap);
        return;
    }
    // A notification adds one at a time, and a full list takes no more.
    if (!NetworkBudget.admits(m_networks->rowCount() + 1, dcZigbee()))
        return;
    // Listed before its nodes are declared whole, so that the change of state finds the network by
    // its uuid and is shown on it.
    listNetwork(unpackNetwork(networkMap));
    // A network new on the server has no nodes but those it announces after
    // it: its list is whole from the start, unless it was asked for.
    m_nodeFetches.takenWhole(nodesList(networkUuid));
}

void ZigbeeManager::listNetwork(ZigbeeNetwork *network)
{
    m_networks->addNetwork(network);
    // Lets the network have its own nodes fetched again through this manager. The uuid is read
    // when the closure runs, not now.
    network->setFetchNodesAgain([this, network]() { fetchNodes(network->networkUuid()); });
    showNodesState(network);
}

void ZigbeeManager::nodesStateOfListChanged(const QString &key)
{
    // An empty key means that all node lists changed at once; it is passed on as the null uuid.
    if (key.isEmpty()) {
        for (ZigbeeNetwork *network : m_networks->items())
            showNodesState(network);
        emit nodesStateChanged(QUuid());
        return;
    }
    // Cuts off the 6 characters of "nodes "; what remains is the uuid without braces, a form that
    // QUuid reads.
    const QUuid networkUuid(QStringView(key).mid(nodesListPrefix.size()));
    if (ZigbeeNetwork *network = m_networks->getNetwork(networkUuid))
        showNodesState(network);
    // Sent for a network that is not listed as well, since nodesState() answers for those too. A
    // listed network already shows its new state when the handlers run.
    emit nodesStateChanged(networkUuid);
}

void ZigbeeManager::showNodesState(ZigbeeNetwork *network) const
{
    const QString key = nodesList(network->networkUuid());
    // State and failure text are handed over together from the same key, so the network does not
    // show a new state beside an old reason.
    network->setNodesState(m_nodeFetches.state(key), m_nodeFetches.failure(key));
}

void ZigbeeManager::dropNode(const QVariantMap &nodeMap)
{
    // The node is looked for by its IEEE address within the named network only; with no such
    // network listed, the map is just logged.
    if (ZigbeeNetwork *network = networkOfNode(nodeMap, "Could not find network for node removed notification"))
        network->nodes()->removeNode(nodeMap.value(QStringLiteral("ieeeAddress")).toString());
}

void ZigbeeManager::updateNetwork(const QVariantMap &networkMap)
{
    // Unlike a changed node, a changed network that is not listed is not added: it only leaves a
    // warning.
    ZigbeeNetwork *network = m_networks->getNetwork(networkMap.value(networkUuidKey).toUuid());
    if (network)
        fillNetworkData(network, networkMap);
    else
        qCWarning(dcZigbee()) << "Could not find network for changed notification";
}
