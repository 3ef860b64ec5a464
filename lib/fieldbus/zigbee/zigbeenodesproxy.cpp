/*
 * Filters and orders the rows of a node list for display. A change of a show flag or of the hidden
 * address filters the rows again, while newOnTop changes what lessThan compares and so sorts them
 * again. Changes in the nodes themselves arrive through sourceDataChanged, which filters again
 * only when the changed role can alter the outcome under the current flags.
 */
#include "fieldbus/zigbee/zigbeenodesproxy.h"

#include "fieldbus/zigbee/zigbeenodes.h"

#include <QDebug>

ZigbeeNodesProxy::ZigbeeNodesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    // Without a sort column the proxy would keep the source order and not ask lessThan. Ascending
    // matters too: descending would turn newest first around.
    sort(0, Qt::AscendingOrder);
}

ZigbeeNodes *ZigbeeNodesProxy::zigbeeNodes() const
{
    return m_zigbeeNodes;
}

void ZigbeeNodesProxy::setZigbeeNodes(ZigbeeNodes *zigbeeNodes)
{
    if (m_zigbeeNodes == zigbeeNodes)
        return;
    // Only the connections made here are cut; a blanket disconnect from the list could also cut
    // those of the base class.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // Stamps taken on the old list say nothing about the order of the new one.
    m_insertions.forget();

    m_zigbeeNodes = zigbeeNodes;
    emit zigbeeNodesChanged(zigbeeNodes);

    if (zigbeeNodes) {
        // Before the list becomes the source, so that a new node is stamped
        // before the proxy places its row.
        m_insertions.watch(zigbeeNodes, this, [zigbeeNodes](int row) { return zigbeeNodes->get(row); });
        m_sourceConnections.append(connect(zigbeeNodes, &QAbstractItemModel::dataChanged, this,
                                           [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                                               sourceDataChanged(roles);
                                           }));
        // The base drops a destroyed source by itself; the property follows.
        m_sourceConnections.append(connect(zigbeeNodes, &QObject::destroyed, this, [this]() {
            // The connections end with their sender, so only the handles are dropped. The QPointer
            // already reads null when destroyed is emitted.
            m_sourceConnections.clear();
            emit zigbeeNodesChanged(nullptr);
        }));
    }
    setSourceList(zigbeeNodes);
    setSortRole(ZigbeeNodes::RoleNetworkAddress);
    sort(0, Qt::AscendingOrder);
}

bool ZigbeeNodesProxy::showCoordinator() const
{
    return m_showCoordinator;
}

void ZigbeeNodesProxy::setShowCoordinator(bool showCoordinator)
{
    setFlag(m_showCoordinator, showCoordinator, &ZigbeeNodesProxy::showCoordinatorChanged);
}

bool ZigbeeNodesProxy::showOnline() const
{
    return m_showOnline;
}

void ZigbeeNodesProxy::setShowOnline(bool showOnline)
{
    setFlag(m_showOnline, showOnline, &ZigbeeNodesProxy::showOnlineChanged);
}

bool ZigbeeNodesProxy::showOffline() const
{
    return m_showOffline;
}

void ZigbeeNodesProxy::setShowOffline(bool showOffline)
{
    setFlag(m_showOffline, showOffline, &ZigbeeNodesProxy::showOfflineChanged);
}

bool ZigbeeNodesProxy::newOnTop() const
{
    return m_newOnTop;
}

void ZigbeeNodesProxy::setNewOnTop(bool newOnTop)
{
    if (m_newOnTop == newOnTop)
        return;
    m_newOnTop = newOnTop;
    emit newOnTopChanged();
    // The flag decides only the order, so the rows need sorting, not just filtering.
    invalidate();
}

ZigbeeNode *ZigbeeNodesProxy::get(int index) const
{
    // Declared again in this class because moc cannot handle a class template, so the invokable
    // method cannot sit in the base.
    return ObjectListProxy::get(index);
}

QString ZigbeeNodesProxy::hiddenIeeeAddress() const
{
    return m_hiddenIeeeAddress;
}

void ZigbeeNodesProxy::setHiddenIeeeAddress(const QString &ieeeAddress)
{
    if (m_hiddenIeeeAddress == ieeeAddress)
        return;
    m_hiddenIeeeAddress = ieeeAddress;
    emit hiddenIeeeAddressChanged();
    refilter();
}

bool ZigbeeNodesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The list is flat, so the row alone finds the node; a row without a node is hidden.
    Q_UNUSED(sourceParent)
    const ZigbeeNode *node = m_zigbeeNodes ? m_zigbeeNodes->get(sourceRow) : nullptr;
    if (!node)
        return false;
    // Each test can only hide a row. With both showOnline and showOffline off, no node passes.
    if (!m_showCoordinator && node->type() == ZigbeeNode::ZigbeeNodeTypeCoordinator)
        return false;
    if (!m_showOnline && node->reachable())
        return false;
    if (!m_showOffline && !node->reachable())
        return false;
    return m_hiddenIeeeAddress.isEmpty() || node->ieeeAddress() != m_hiddenIeeeAddress;
}

bool ZigbeeNodesProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compared as numbers, so 9 comes before 10, which text would turn around.
    if (!m_newOnTop || !m_zigbeeNodes)
        return left.data(ZigbeeNodes::RoleNetworkAddress).toUInt() < right.data(ZigbeeNodes::RoleNetworkAddress).toUInt();

    // Newest first; the nodes that were there before keep the list's order,
    // as the sort is stable.
    return m_insertions.compare(m_zigbeeNodes->get(left.row()), m_zigbeeNodes->get(right.row())) < 0;
}

void ZigbeeNodesProxy::sourceDataChanged(const QList<int> &roles)
{
    // The base class re-filters only the changed rows, and only for its own
    // filter role; a node that comes or goes offline or turns coordinator
    // changes which rows pass.
    if (roles.isEmpty())
        return;
    if (roles.contains(ZigbeeNodes::RoleReachable)) {
        // With both flags on, reachability hides nothing and the rows can stay. With showOffline
        // off, a node that becomes unreachable has to lose its row.
        if (!(m_showOnline && m_showOffline))
            refilter();
        return;
    }
    if (roles.contains(ZigbeeNodes::RoleType) && !m_showCoordinator)
        refilter();
}

void ZigbeeNodesProxy::setFlag(bool &flag, bool value, void (ZigbeeNodesProxy::*changed)())
{
    if (flag == value)
        return;
    // Stored before the signal, so that handlers and the filter both see the new value.
    flag = value;
    emit(this->*changed)();
    refilter();
}
