/*
 * Keeps the nodes as rows of a list model and turns their change signals into changes of single
 * roles. A node is connected before it is appended and disconnected before it leaves, so its
 * signals reach the model only around its time in the list. Two indexes, by IEEE address and by
 * network address, answer the lookups, and removeNode finds its row through the first.
 */
#include "fieldbus/zigbee/zigbeenodes.h"

ZigbeeNodes::ZigbeeNodes(QObject *parent)
    : ObjectList({
          {RoleNetworkUuid, "networkUuid", [](const ZigbeeNode *n) { return QVariant(n->networkUuid()); }},
          {RoleIeeeAddress, "ieeeAddress", [](const ZigbeeNode *n) { return QVariant(n->ieeeAddress()); }},
          {RoleNetworkAddress, "networkAddress", [](const ZigbeeNode *n) { return QVariant(n->networkAddress()); }},
          {RoleType, "type", [](const ZigbeeNode *n) { return QVariant(int(n->type())); }},
          {RoleState, "state", [](const ZigbeeNode *n) { return QVariant(int(n->state())); }},
          {RoleManufacturer, "manufacturer", [](const ZigbeeNode *n) { return QVariant(n->manufacturer()); }},
          {RoleModel, "model", [](const ZigbeeNode *n) { return QVariant(n->model()); }},
          {RoleVersion, "version", [](const ZigbeeNode *n) { return QVariant(n->version()); }},
          {RoleRxOnWhenIdle, "rxOnWhenIdle", [](const ZigbeeNode *n) { return QVariant(n->rxOnWhenIdle()); }},
          {RoleReachable, "reachable", [](const ZigbeeNode *n) { return QVariant(n->reachable()); }},
          {RoleLqi, "lqi", [](const ZigbeeNode *n) { return QVariant(n->lqi()); }},
          {RoleLastSeen, "lastSeen", [](const ZigbeeNode *n) { return QVariant(n->lastSeen()); }},
      }, parent)
{
}

void ZigbeeNodes::addNode(ZigbeeNode *node)
{
    // The row is looked up when the change comes, so that it is still right
    // after earlier rows were removed.
    const auto follow = [this, node](auto signal, int role) {
        // The list is the context object, so the connection ends with either the node or the list.
        connect(node, signal, this, [this, node, role]() { announceItemChange(node, {role}); });
    };
    follow(&ZigbeeNode::networkAddressChanged, RoleNetworkAddress);
    follow(&ZigbeeNode::typeChanged, RoleType);
    follow(&ZigbeeNode::stateChanged, RoleState);
    follow(&ZigbeeNode::manufacturerChanged, RoleManufacturer);
    follow(&ZigbeeNode::modelChanged, RoleModel);
    follow(&ZigbeeNode::versionChanged, RoleVersion);
    follow(&ZigbeeNode::rxOnWhenIdleChanged, RoleRxOnWhenIdle);
    follow(&ZigbeeNode::reachableChanged, RoleReachable);
    follow(&ZigbeeNode::lqiChanged, RoleLqi);
    follow(&ZigbeeNode::lastSeenChanged, RoleLastSeen);
    // The network address is a key of the second index, which has to hear of a change or it would
    // go on answering for the old address.
    connect(node, &ZigbeeNode::networkAddressChanged, this, [this]() { m_byNetworkAddress.keyChanged(); });
    appendItem(node);
    emit nodeAdded(node);
}

void ZigbeeNodes::removeNode(const QString &ieeeAddress)
{
    // An address without a row ends the call here, so nodeRemoved follows only a real removal.
    const int row = rowOf(getNode(ieeeAddress));
    if (row < 0)
        return;
    // A node waiting for its deletion no longer speaks for any row.
    itemAt(row)->disconnect(this);
    // The signal comes after the row is gone and carries the address, because the node itself is
    // on its way to deletion.
    removeItemAt(row);
    emit nodeRemoved(ieeeAddress);
}

void ZigbeeNodes::clear()
{
    // This has to run while items() still names the nodes. No nodeRemoved is emitted here for the
    // single nodes, unlike in removeNode.
    for (ZigbeeNode *node : items())
        node->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

ZigbeeNode *ZigbeeNodes::getNode(const QString &ieeeAddress) const
{
    return m_byIeeeAddress.value(ieeeAddress);
}

ZigbeeNode *ZigbeeNodes::getNodeByNetworkAddress(ushort networkAddress) const
{
    return m_byNetworkAddress.value(networkAddress);
}
