/*
 * Holds the state of one node and merges reported tables into it. Scalar setters emit only on a
 * real change. Neighbors and routes are looked up by a key and updated in place, and their commit
 * gets the full key list and drops the rest. Bindings have no key, so an offered one carries a
 * mark that the commit reads and clears. A flag for each of these three tables gathers changes
 * over the offers until the commit turns them into one signal, so a commit has to follow each
 * round of offers. Endpoints bypass this scheme and are announced as they are added.
 */
#include "fieldbus/zigbee/zigbeenode.h"

#include "core/assignchanged.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeenodeneighbor.h"
#include "fieldbus/zigbee/zigbeenoderoute.h"

#include <utility>

namespace {

// The mark of a binding offered since the last commit.
const char *const validated = "validated";

// Linear search shared by the neighbor and route tables; keyOf is a pointer to the getter that
// yields the record's key. The first match wins, and null tells the caller to create the record.
template<typename Record, typename KeyOf>
Record *findRecord(const QList<Record *> &table, ushort key, KeyOf keyOf)
{
    for (Record *record : table) {
        if ((record->*keyOf)() == key)
            return record;
    }
    return nullptr;
}

// Drops the records whose key is not listed; true when any went. They are
// deleted later, so that an interface element bound to one stays valid
// until control returns to the event loop.
template<typename Record, typename KeyOf>
bool dropUnlisted(QList<Record *> &table, const QList<ushort> &keys, KeyOf keyOf)
{
    bool dropped = false;
    // The iterator moves on in the loop body, not in the header, because erase already returns the
    // position after the removed record. With keys 1, 2, 3 in the table and 1, 3 listed, 1 is
    // kept, 2 is erased, and the iterator then stands on 3.
    for (auto it = table.begin(); it != table.end();) {
        // An empty key list matches nothing, so it empties the table.
        if (keys.contains(((*it)->*keyOf)())) {
            ++it;
            continue;
        }
        (*it)->deleteLater();
        it = table.erase(it);
        dropped = true;
    }
    return dropped;
}

} // namespace

ZigbeeNode::ZigbeeNode(const QUuid &networkUuid, const QString &ieeeAddress, QObject *parent)
    : QObject(parent),
      m_networkUuid(networkUuid),
      m_ieeeAddress(ieeeAddress)
{
}

QUuid ZigbeeNode::networkUuid() const
{
    return m_networkUuid;
}

QString ZigbeeNode::ieeeAddress() const
{
    return m_ieeeAddress;
}

ushort ZigbeeNode::networkAddress() const
{
    return m_networkAddress;
}

void ZigbeeNode::setNetworkAddress(ushort networkAddress)
{
    // The signal depends on assignChanged reporting a difference, so repeating a value stays
    // silent. The other scalar setters of the node follow the same pattern.
    if (assignChanged(m_networkAddress, networkAddress))
        emit networkAddressChanged(networkAddress);
}

ZigbeeNode::ZigbeeNodeType ZigbeeNode::type() const
{
    return m_type;
}

void ZigbeeNode::setType(ZigbeeNodeType type)
{
    if (assignChanged(m_type, type))
        emit typeChanged(type);
}

ZigbeeNode::ZigbeeNodeState ZigbeeNode::state() const
{
    return m_state;
}

void ZigbeeNode::setState(ZigbeeNodeState state)
{
    if (assignChanged(m_state, state))
        emit stateChanged(state);
}

QString ZigbeeNode::manufacturer() const
{
    return m_manufacturer;
}

void ZigbeeNode::setManufacturer(const QString &manufacturer)
{
    if (assignChanged(m_manufacturer, manufacturer))
        emit manufacturerChanged(manufacturer);
}

QString ZigbeeNode::model() const
{
    return m_model;
}

void ZigbeeNode::setModel(const QString &model)
{
    if (assignChanged(m_model, model))
        emit modelChanged(model);
}

QString ZigbeeNode::version() const
{
    return m_version;
}

void ZigbeeNode::setVersion(const QString &version)
{
    if (assignChanged(m_version, version))
        emit versionChanged(version);
}

bool ZigbeeNode::rxOnWhenIdle() const
{
    return m_rxOnWhenIdle;
}

void ZigbeeNode::setRxOnWhenIdle(bool rxOnWhenIdle)
{
    if (assignChanged(m_rxOnWhenIdle, rxOnWhenIdle))
        emit rxOnWhenIdleChanged(rxOnWhenIdle);
}

bool ZigbeeNode::reachable() const
{
    return m_reachable;
}

void ZigbeeNode::setReachable(bool reachable)
{
    if (assignChanged(m_reachable, reachable))
        emit reachableChanged(reachable);
}

uint ZigbeeNode::lqi() const
{
    return m_lqi;
}

void ZigbeeNode::setLqi(uint lqi)
{
    if (assignChanged(m_lqi, lqi))
        emit lqiChanged(lqi);
}

QDateTime ZigbeeNode::lastSeen() const
{
    return m_lastSeen;
}

void ZigbeeNode::setLastSeen(const QDateTime &lastSeen)
{
    if (assignChanged(m_lastSeen, lastSeen))
        emit lastSeenChanged(lastSeen);
}

QList<ZigbeeNodeNeighbor *> ZigbeeNode::neighbors() const
{
    return m_neighbors;
}

QList<ZigbeeNodeRoute *> ZigbeeNode::routes() const
{
    return m_routes;
}

QList<ZigbeeNodeBinding *> ZigbeeNode::bindings() const
{
    return m_bindings;
}

QList<ZigbeeNodeEndpoint *> ZigbeeNode::endpoints() const
{
    return m_endpoints;
}

ZigbeeNodeEndpoint *ZigbeeNode::getEndpoint(uchar endpointId) const
{
    for (ZigbeeNodeEndpoint *endpoint : m_endpoints) {
        if (endpoint->endpointId() == endpointId)
            return endpoint;
    }
    return nullptr;
}

void ZigbeeNode::addOrUpdateNeighbor(ushort networkAddress, ZigbeeNodeRelationship relationship, uchar lqi,
                                     uchar depth, bool permitJoining)
{
    ZigbeeNodeNeighbor *neighbor = findRecord(m_neighbors, networkAddress, &ZigbeeNodeNeighbor::networkAddress);
    const bool isNew = !neighbor;
    if (isNew)
        neighbor = new ZigbeeNodeNeighbor(networkAddress, this);
    // The results are joined with |= rather than ||, because || would skip the remaining setters
    // once one had reported a change.
    bool changed = neighbor->setRelationship(relationship);
    changed |= neighbor->setLqi(lqi);
    changed |= neighbor->setPermitJoining(permitJoining);
    changed |= neighbor->setDepth(depth);
    if (isNew)
        m_neighbors.append(neighbor);
    // isNew counts by itself: a new neighbor with relationship None, lqi 0, depth 0 and no joining
    // equals the defaults, so no setter reports a change although the table grew. The flag is only
    // ever raised here, which keeps changes from earlier offers.
    m_neighborsChanged |= isNew || changed;
}

void ZigbeeNode::commitNeighbors(const QList<ushort> &networkAddresses)
{
    m_neighborsChanged |= dropUnlisted(m_neighbors, networkAddresses, &ZigbeeNodeNeighbor::networkAddress);
    // The flag is reset before the signal goes out, so a change offered by a directly connected
    // slot is kept for the next commit instead of being wiped afterwards.
    if (std::exchange(m_neighborsChanged, false))
        emit neighborsChanged();
}

void ZigbeeNode::addOrUpdateRoute(ushort destinationAddress, ushort nextHopAddress, ZigbeeNodeRouteStatus status,
                                  bool memoryConstrained, bool manyToOne)
{
    // Two reports for one destination within an update share a single record, and the values of
    // the later one stay.
    ZigbeeNodeRoute *route = findRecord(m_routes, destinationAddress, &ZigbeeNodeRoute::destinationAddress);
    const bool isNew = !route;
    if (isNew)
        route = new ZigbeeNodeRoute(destinationAddress, this);
    bool changed = route->setNextHopAddress(nextHopAddress);
    changed |= route->setStatus(status);
    changed |= route->setMemoryConstrained(memoryConstrained);
    changed |= route->setManyToOne(manyToOne);
    if (isNew)
        m_routes.append(route);
    // As with neighbors, a new route counts as a change even when its values equal the record's
    // defaults.
    m_routesChanged |= isNew || changed;
}

void ZigbeeNode::commitRoutes(const QList<ushort> &destinationAddresses)
{
    m_routesChanged |= dropUnlisted(m_routes, destinationAddresses, &ZigbeeNodeRoute::destinationAddress);
    if (std::exchange(m_routesChanged, false))
        emit routesChanged();
}

void ZigbeeNode::addBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                            ushort groupAddress)
{
    // The binding is created without a parent, since offerBinding may find it to be a duplicate
    // and delete it.
    offerBinding(new ZigbeeNodeBinding(sourceAddress, sourceEndpointId, clusterId, groupAddress));
}

void ZigbeeNode::addBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                            const QString &destinationAddress, uchar destinationEndpointId)
{
    offerBinding(
            new ZigbeeNodeBinding(sourceAddress, sourceEndpointId, clusterId, destinationAddress, destinationEndpointId));
}

void ZigbeeNode::commitBindings()
{
    // Keeps marked bindings and drops the others. With A and B listed and B and C offered, B is
    // marked in place and C is appended with a mark; the commit then drops A, leaves B and C
    // unmarked for the next round, and emits once. A commit without any offer before it empties
    // the table.
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        ZigbeeNodeBinding *binding = *it;
        if (binding->property(validated).toBool()) {
            // Without this reset the binding would survive the next commit even if it was no
            // longer offered.
            binding->setProperty(validated, false);
            ++it;
            continue;
        }
        binding->deleteLater();
        it = m_bindings.erase(it);
        m_bindingsChanged = true;
    }
    if (std::exchange(m_bindingsChanged, false))
        emit bindingsChanged();
}

void ZigbeeNode::addEndpoint(ZigbeeNodeEndpoint *endpoint)
{
    // Parenting the endpoint to the node ties its lifetime to the node's. The pointer must not be
    // null.
    endpoint->setParent(this);
    m_endpoints.append(endpoint);
    emit endpointsChanged();
}

ZigbeeNode::ZigbeeNodeType ZigbeeNode::stringToNodeType(const QString &nodeType)
{
    // The comparison is exact and case-sensitive. The end device name needs no test of its own, as
    // the fallback returns that type.
    if (nodeType == QLatin1String("ZigbeeNodeTypeCoordinator"))
        return ZigbeeNodeTypeCoordinator;
    if (nodeType == QLatin1String("ZigbeeNodeTypeRouter"))
        return ZigbeeNodeTypeRouter;
    return ZigbeeNodeTypeEndDevice;
}

ZigbeeNode::ZigbeeNodeState ZigbeeNode::stringToNodeState(const QString &nodeState)
{
    // The handled state is likewise reached through the fallback, not by comparing its name.
    if (nodeState == QLatin1String("ZigbeeNodeStateUninitialized"))
        return ZigbeeNodeStateUninitialized;
    if (nodeState == QLatin1String("ZigbeeNodeStateInitializing"))
        return ZigbeeNodeStateInitializing;
    if (nodeState == QLatin1String("ZigbeeNodeStateInitialized"))
        return ZigbeeNodeStateInitialized;
    return ZigbeeNodeStateHandled;
}

// Takes ownership of the binding in either case: it is deleted when an equal one is listed, and
// otherwise becomes a child of the node.
void ZigbeeNode::offerBinding(ZigbeeNodeBinding *binding)
{
    for (ZigbeeNodeBinding *listed : qAsConst(m_bindings)) {
        if (listed->sameAs(binding)) {
            listed->setProperty(validated, true);
            // An immediate delete is possible because the offered object has no parent and was
            // never listed. The listed object stays, so pointers to it held elsewhere remain
            // valid.
            delete binding;
            return;
        }
    }
    binding->setParent(this);
    // A new binding needs the mark too, or the commit of this same round would drop it again.
    binding->setProperty(validated, true);
    m_bindings.append(binding);
    m_bindingsChanged = true;
}
