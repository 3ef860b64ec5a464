#ifndef ZIGBEENODES_H
#define ZIGBEENODES_H

#include "fieldbus/zigbee/zigbeenode.h"
#include "types/objectlist.h"

// The nodes of one Zigbee network in the order the server reported them.
// Each change of a listed node is announced as a change of its one role;
// nodes that leave the list are deleted later.
class ZigbeeNodes : public ObjectList<ZigbeeNode>
{
    Q_OBJECT

public:
    enum Roles {
        RoleNetworkUuid = Qt::UserRole,
        RoleIeeeAddress = Qt::UserRole + 1,
        RoleNetworkAddress = Qt::UserRole + 2,
        RoleType = Qt::UserRole + 3,
        RoleState = Qt::UserRole + 4,
        RoleManufacturer = Qt::UserRole + 5,
        RoleModel = Qt::UserRole + 6,
        RoleVersion = Qt::UserRole + 7,
        RoleRxOnWhenIdle = Qt::UserRole + 8,
        RoleReachable = Qt::UserRole + 9,
        RoleLqi = Qt::UserRole + 10,
        RoleLastSeen = Qt::UserRole + 11
    };
    Q_ENUM(Roles)

    explicit ZigbeeNodes(QObject *parent = nullptr);

    // Takes ownership and appends; the caller looks the address up first.
    void addNode(ZigbeeNode *node);
    // Removes the first node with exactly that IEEE address.
    void removeNode(const QString &ieeeAddress);
    void clear();

    // The first node with exactly that IEEE address, or null.
    Q_INVOKABLE ZigbeeNode *getNode(const QString &ieeeAddress) const;
    // The first node with that network address, or null.
    Q_INVOKABLE ZigbeeNode *getNodeByNetworkAddress(ushort networkAddress) const;

signals:
    void nodeAdded(ZigbeeNode *node);
    void nodeRemoved(const QString &ieeeAddress);

private:
    // The manager looks a node up for every node of a reply, and a node's
    // page names each neighbor by its network address. The network address
    // may change while a node is listed.
    ObjectIndex<ZigbeeNode, QString> m_byIeeeAddress{this, [](const ZigbeeNode *n) { return n->ieeeAddress(); }};
    ObjectIndex<ZigbeeNode, ushort> m_byNetworkAddress{this, [](const ZigbeeNode *n) { return n->networkAddress(); }};
};

#endif // ZIGBEENODES_H
