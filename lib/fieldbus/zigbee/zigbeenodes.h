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
        RoleNetworkUuid = 0,
        RoleIeeeAddress = 1,
        RoleNetworkAddress = 2,
        RoleType = 3,
        RoleState = 4,
        RoleManufacturer = 5,
        RoleModel = 6,
        RoleVersion = 7,
        RoleRxOnWhenIdle = 8,
        RoleReachable = 9,
        RoleLqi = 10,
        RoleLastSeen = 11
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
};

#endif // ZIGBEENODES_H
