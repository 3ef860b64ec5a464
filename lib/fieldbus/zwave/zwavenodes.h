#ifndef ZWAVENODES_H
#define ZWAVENODES_H

#include "fieldbus/zwave/zwavenode.h"
#include "types/objectlist.h"

// The devices of one Z-Wave network in the order they came. A change of a
// node's reachability, type or role is announced as a change of its row
// with no roles named, so that a proxy over the list filters that row
// again; nodes that leave the list are deleted later.
class ZWaveNodes : public ObjectList<ZWaveNode>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole
    };
    Q_ENUM(Roles)

    explicit ZWaveNodes(QObject *parent = nullptr);

    // Takes ownership and appends, also a node whose id is listed already;
    // the manager looks the id up first.
    void addNode(ZWaveNode *node);
    // Removes every node with that id.
    void removeNode(quint8 nodeId);
    void clear();

    // The first node with that id, or null.
    Q_INVOKABLE ZWaveNode *getNode(quint8 nodeId) const;
};

#endif // ZWAVENODES_H
