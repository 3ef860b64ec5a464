/*
 * Places the nodes on a circle around the coordinator and offers each reported neighbor that has a
 * place as one line, with its ends, quality and addresses. A change of the list's rows renews the
 * connections and then the lines, while a change in a node only recomputes the lines. update
 * builds them all afresh and resets the model. A list above MostDrawnDevices gives no lines and
 * turns drawn off.
 */
#include "fieldbus/zigbee/zigbeetopology.h"

#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodeneighbor.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include <QHash>

#include <algorithm>
#include <cmath>

ZigbeeTopology::ZigbeeTopology(QObject *parent)
    : QAbstractListModel(parent)
{
}

ZigbeeNodes *ZigbeeTopology::nodes() const
{
    return m_nodes;
}

void ZigbeeTopology::setNodes(ZigbeeNodes *nodes)
{
    if (m_nodes == nodes)
        return;
    m_nodes = nodes;
    watchNodes();
    update();
    emit nodesChanged();
}

bool ZigbeeTopology::drawn() const
{
    return m_drawn;
}

QPointF ZigbeeTopology::ringPlace(int ringIndex, int ringCount)
{
    // Index 0 lies at (0, -1), the top where y grows downward; of four places, index 1 is at (1,
    // 0). The lower bound of 1 prevents a division by zero.
    const qreal angle = 2 * M_PI * ringIndex / std::max(1, ringCount) - M_PI / 2;
    return QPointF(std::cos(angle), std::sin(angle));
}

int ZigbeeTopology::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_links.count());
}

QVariant ZigbeeTopology::data(const QModelIndex &index, int role) const
{
    // Lets only a valid row of this model through, so the access below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Link &link = m_links.at(index.row());
    switch (role) {
    case RoleFromX:
        return link.from.x();
    case RoleFromY:
        return link.from.y();
    case RoleToX:
        return link.to.x();
    case RoleToY:
        return link.to.y();
    case RoleQuality:
        return link.quality;
    case RoleFromAddress:
        return link.fromAddress;
    case RoleToAddress:
        return link.toAddress;
    }
    return QVariant();
}

QHash<int, QByteArray> ZigbeeTopology::roleNames() const
{
    return {{RoleFromX, "fromX"},         {RoleFromY, "fromY"},         {RoleToX, "toX"},
            {RoleToY, "toY"},             {RoleQuality, "quality"},     {RoleFromAddress, "fromAddress"},
            {RoleToAddress, "toAddress"}};
}

void ZigbeeTopology::watchNodes()
{
    // The old connections go first, or each change of the rows would add another set and update
    // would run several times for one signal.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (!m_nodes)
        return;
    // Any change of the devices or of what they report redraws all lines:
    // a drawn network has a few hundred devices at most, and a larger one
    // draws none.
    const auto changed = [this]() {
        watchNodes();
        update();
    };
    m_connections << connect(m_nodes, &QAbstractItemModel::rowsInserted, this, changed)
                  << connect(m_nodes, &QAbstractItemModel::rowsRemoved, this, changed)
                  << connect(m_nodes, &QAbstractItemModel::modelReset, this, changed)
                  << connect(m_nodes, &QObject::destroyed, this, changed);
    // The connections to the list stay, so drawing resumes once it has shrunk enough.
    if (m_nodes->rowCount() > MostDrawnDevices)
        return;
    for (ZigbeeNode *node : m_nodes->items()) {
        m_connections << connect(node, &ZigbeeNode::neighborsChanged, this, &ZigbeeTopology::update)
                      << connect(node, &ZigbeeNode::networkAddressChanged, this, &ZigbeeTopology::update)
                      << connect(node, &ZigbeeNode::typeChanged, this, &ZigbeeTopology::update);
    }
}

void ZigbeeTopology::update()
{
    // A missing list counts as fitting: there are no lines, but drawn stays true.
    const bool fits = !m_nodes || m_nodes->rowCount() <= MostDrawnDevices;
    QList<ZigbeeNode *> ring;
    ZigbeeNode *coordinator = nullptr;
    if (m_nodes && fits) {
        for (ZigbeeNode *node : m_nodes->items()) {
            // The type keeps a node off the ring, while address 0 puts it in the middle.
            if (node->type() != ZigbeeNode::ZigbeeNodeTypeCoordinator)
                ring.append(node);
            if (node->networkAddress() == 0 && !coordinator)
                coordinator = node;
        }
    }
    // The address decides the place on the ring, whatever the order of the list. Line ends meet
    // the devices only if those are placed in the same order.
    std::stable_sort(ring.begin(), ring.end(), [](const ZigbeeNode *left, const ZigbeeNode *right) {
        return left->networkAddress() < right->networkAddress();
    });

    QList<QPair<ZigbeeNode *, QPointF>> drawn;
    if (coordinator)
        drawn.append({coordinator, QPointF(0, 0)});
    for (int i = 0; i < ring.count(); ++i)
        drawn.append({ring.at(i), ringPlace(i, int(ring.count()))});
    QHash<int, QPointF> places;
    for (const auto &[node, place] : std::as_const(drawn)) {
        // The first node with an address keeps it, and the middle one comes first.
        if (!places.contains(node->networkAddress()))
            places.insert(node->networkAddress(), place);
    }

    QList<Link> links;
    for (const auto &[node, place] : std::as_const(drawn)) {
        for (const ZigbeeNodeNeighbor *neighbor : node->neighbors()) {
            const auto to = places.constFind(neighbor->networkAddress());
            // A neighbor that is not in the list has no place to draw to.
            if (to == places.constEnd())
                continue;
            // An lqi of 51 gives a quality of 0.2 and 255 gives 1. Two nodes that report each
            // other make two lines, one each way.
            links.append({place, *to, neighbor->lqi() / 255.0, int(node->networkAddress()),
                          int(neighbor->networkAddress())});
        }
    }

    // Compared before m_links is replaced, but announced after the reset, when rowCount gives the
    // new number.
    const bool countChanges = links.count() != m_links.count();
    beginResetModel();
    m_links = links;
    endResetModel();
    if (countChanges)
        emit countChanged();
    if (fits != m_drawn) {
        m_drawn = fits;
        emit drawnChanged();
    }
}
