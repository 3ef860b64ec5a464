#ifndef ZIGBEENODE_H
#define ZIGBEENODE_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class ZigbeeNodeBinding;
class ZigbeeNodeEndpoint;
class ZigbeeNodeNeighbor;
class ZigbeeNodeRoute;

// One node of a Zigbee network as the server reports it: addresses, type,
// state, identity and link quality, and the node's neighbor, routing and
// binding tables and endpoints. The node owns every record of its tables.
//
// The tables are merged, not replaced: the readers offer each reported record
// (add or update) and then commit the update, which drops what was not
// offered. A table announces itself once per update, and only when a record
// came or went or a neighbor or route changed a value.
class ZigbeeNode : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodebinding.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodeendpoint.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodeneighbor.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenoderoute.h")
    Q_PROPERTY(QUuid networkUuid READ networkUuid CONSTANT)
    Q_PROPERTY(QString ieeeAddress READ ieeeAddress CONSTANT)
    Q_PROPERTY(ushort networkAddress READ networkAddress WRITE setNetworkAddress NOTIFY networkAddressChanged)
    Q_PROPERTY(ZigbeeNodeType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(ZigbeeNodeState state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer WRITE setManufacturer NOTIFY manufacturerChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(bool rxOnWhenIdle READ rxOnWhenIdle WRITE setRxOnWhenIdle NOTIFY rxOnWhenIdleChanged)
    Q_PROPERTY(bool reachable READ reachable WRITE setReachable NOTIFY reachableChanged)
    Q_PROPERTY(uint lqi READ lqi WRITE setLqi NOTIFY lqiChanged)
    Q_PROPERTY(QDateTime lastSeen READ lastSeen WRITE setLastSeen NOTIFY lastSeenChanged)
    Q_PROPERTY(QList<ZigbeeNodeNeighbor *> neighbors READ neighbors NOTIFY neighborsChanged)
    Q_PROPERTY(QList<ZigbeeNodeRoute *> routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(QList<ZigbeeNodeBinding *> bindings READ bindings NOTIFY bindingsChanged)
    Q_PROPERTY(QList<ZigbeeNodeEndpoint *> endpoints READ endpoints NOTIFY endpointsChanged)

public:
    enum ZigbeeNodeType {
        ZigbeeNodeTypeCoordinator = 0,
        ZigbeeNodeTypeRouter = 1,
        ZigbeeNodeTypeEndDevice = 2
    };
    Q_ENUM(ZigbeeNodeType)

    enum ZigbeeNodeState {
        ZigbeeNodeStateUninitialized = 0,
        ZigbeeNodeStateInitializing = 1,
        ZigbeeNodeStateInitialized = 2,
        ZigbeeNodeStateHandled = 3
    };
    Q_ENUM(ZigbeeNodeState)

    // A name the server sends that is no key reads as -1.
    enum ZigbeeNodeRelationship : int {
        ZigbeeNodeRelationshipParent = 0,
        ZigbeeNodeRelationshipChild = 1,
        ZigbeeNodeRelationshipSibling = 2,
        ZigbeeNodeRelationshipNone = 3,
        ZigbeeNodeRelationshipPreviousChild = 4
    };
    Q_ENUM(ZigbeeNodeRelationship)

    enum ZigbeeNodeRouteStatus : int {
        ZigbeeNodeRouteStatusActive = 0,
        ZigbeeNodeRouteStatusDiscoveryUnderway = 1,
        ZigbeeNodeRouteStatusDiscoveryFailed = 2,
        ZigbeeNodeRouteStatusInactive = 3,
        ZigbeeNodeRouteStatusValidationUnderway = 4
    };
    Q_ENUM(ZigbeeNodeRouteStatus)

    enum ZigbeeNodeBindingType {
        ZigbeeNodeBindingTypeDevice = 0,
        ZigbeeNodeBindingTypeGroup = 1
    };
    Q_ENUM(ZigbeeNodeBindingType)

    ZigbeeNode(const QUuid &networkUuid, const QString &ieeeAddress, QObject *parent = nullptr);

    QUuid networkUuid() const;
    QString ieeeAddress() const;

    ushort networkAddress() const;
    void setNetworkAddress(ushort networkAddress);

    ZigbeeNodeType type() const;
    void setType(ZigbeeNodeType type);

    ZigbeeNodeState state() const;
    void setState(ZigbeeNodeState state);

    QString manufacturer() const;
    void setManufacturer(const QString &manufacturer);

    QString model() const;
    void setModel(const QString &model);

    QString version() const;
    void setVersion(const QString &version);

    bool rxOnWhenIdle() const;
    void setRxOnWhenIdle(bool rxOnWhenIdle);

    bool reachable() const;
    void setReachable(bool reachable);

    uint lqi() const;
    void setLqi(uint lqi);

    QDateTime lastSeen() const;
    void setLastSeen(const QDateTime &lastSeen);

    QList<ZigbeeNodeNeighbor *> neighbors() const;
    QList<ZigbeeNodeRoute *> routes() const;
    QList<ZigbeeNodeBinding *> bindings() const;
    QList<ZigbeeNodeEndpoint *> endpoints() const;

    // The first endpoint with that id, or null.
    Q_INVOKABLE ZigbeeNodeEndpoint *getEndpoint(uchar endpointId) const;

    // The neighbor table, keyed by network address: offer every reported
    // neighbor, then commit with all reported addresses.
    void addOrUpdateNeighbor(ushort networkAddress, ZigbeeNodeRelationship relationship, uchar lqi, uchar depth,
                             bool permitJoining);
    void commitNeighbors(const QList<ushort> &networkAddresses);

    // The routing table, keyed by destination address, likewise.
    void addOrUpdateRoute(ushort destinationAddress, ushort nextHopAddress, ZigbeeNodeRouteStatus status,
                          bool memoryConstrained, bool manyToOne);
    void commitRoutes(const QList<ushort> &destinationAddresses);

    // The binding table: a binding has no key but all its values. Offer every
    // reported binding (group or device form), then commit: the table keeps
    // exactly what was offered since the last commit, the bindings it held
    // already with their objects and places.
    void addBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId, ushort groupAddress);
    void addBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                    const QString &destinationAddress, uchar destinationEndpointId);
    void commitBindings();

    // Takes the endpoint and appends it; the caller looks it up first.
    void addEndpoint(ZigbeeNodeEndpoint *endpoint);

    // The server's type and state names; any other text gives an end device
    // and the handled state.
    static ZigbeeNodeType stringToNodeType(const QString &nodeType);
    static ZigbeeNodeState stringToNodeState(const QString &nodeState);

signals:
    void networkAddressChanged(ushort networkAddress);
    void typeChanged(ZigbeeNode::ZigbeeNodeType type);
    void stateChanged(ZigbeeNode::ZigbeeNodeState state);
    void manufacturerChanged(const QString &manufacturer);
    void modelChanged(const QString &model);
    void versionChanged(const QString &version);
    void rxOnWhenIdleChanged(bool rxOnWhenIdle);
    void reachableChanged(bool reachable);
    void lqiChanged(uint lqi);
    void lastSeenChanged(const QDateTime &lastSeen);
    void neighborsChanged();
    void routesChanged();
    void bindingsChanged();
    void endpointsChanged();

private:
    void offerBinding(ZigbeeNodeBinding *binding);

    QUuid m_networkUuid;
    QString m_ieeeAddress;
    ushort m_networkAddress = 0;
    ZigbeeNodeType m_type = ZigbeeNodeTypeEndDevice;
    ZigbeeNodeState m_state = ZigbeeNodeStateUninitialized;
    QString m_manufacturer;
    QString m_model;
    QString m_version;
    bool m_rxOnWhenIdle = false;
    bool m_reachable = false;
    uint m_lqi = 0;
    QDateTime m_lastSeen;

    QList<ZigbeeNodeNeighbor *> m_neighbors;
    QList<ZigbeeNodeRoute *> m_routes;
    QList<ZigbeeNodeBinding *> m_bindings;
    QList<ZigbeeNodeEndpoint *> m_endpoints;
    // Whether a table changed since its last commit.
    bool m_neighborsChanged = false;
    bool m_routesChanged = false;
    bool m_bindingsChanged = false;
};

#endif // ZIGBEENODE_H
