#include "fieldbus/zwave/zwavenodes.h"

ZWaveNodes::ZWaveNodes(QObject *parent)
    : ObjectList({
          {RoleId, "nodeId", [](const ZWaveNode *n) { return QVariant(uint(n->nodeId())); }},
      }, parent)
{
}

void ZWaveNodes::addNode(ZWaveNode *node)
{
    // The row is looked up when the change comes, so that it is still right
    // after earlier rows were removed.
    const auto announce = [this, node]() { announceItemChange(node, {}); };
    connect(node, &ZWaveNode::reachableChanged, this, announce);
    connect(node, &ZWaveNode::nodeTypeChanged, this, announce);
    connect(node, &ZWaveNode::roleChanged, this, announce);
    appendItem(node);
}

void ZWaveNodes::removeNode(quint8 nodeId)
{
    // From the back, so that the rows still to visit keep their numbers.
    for (int row = count() - 1; row >= 0; --row) {
        ZWaveNode *node = get(row);
        if (node->nodeId() != nodeId)
            continue;
        // A node waiting for its deletion no longer speaks for any row.
        node->disconnect(this);
        removeItemAt(row);
    }
}

void ZWaveNodes::clear()
{
    for (ZWaveNode *node : items())
        node->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

ZWaveNode *ZWaveNodes::getNode(quint8 nodeId) const
{
    return findFirst([nodeId](const ZWaveNode *n) { return n->nodeId() == nodeId; });
}
