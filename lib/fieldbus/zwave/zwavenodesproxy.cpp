#include "fieldbus/zwave/zwavenodesproxy.h"

#include "fieldbus/zwave/zwavenodes.h"

namespace {

bool isController(const ZWaveNode *node)
{
    return node->nodeType() == ZWaveNode::ZWaveNodeTypeStaticController
            || node->role() == ZWaveNode::ZWaveNodeRoleCentralController;
}

} // namespace

ZWaveNodesProxy::ZWaveNodesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    // The list announces a node whose reachability, type or role changed
    // with no roles named, which re-filters that row; the default already,
    // stated because the hiding depends on it.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

ZWaveNodes *ZWaveNodesProxy::zwaveNodes() const
{
    return m_zwaveNodes;
}

void ZWaveNodesProxy::setZWaveNodes(ZWaveNodes *zwaveNodes)
{
    if (m_zwaveNodes == zwaveNodes)
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_insertions.clear();

    m_zwaveNodes = zwaveNodes;
    emit zwaveNodesChanged();
    // Before the list becomes the source, so that a new node is stamped
    // before the proxy places its row.
    if (zwaveNodes)
        watch(zwaveNodes);
    setSourceList(zwaveNodes);
    sort(0, Qt::AscendingOrder);
}

bool ZWaveNodesProxy::showController() const
{
    return m_showController;
}

void ZWaveNodesProxy::setShowController(bool showController)
{
    setFlag(m_showController, showController, &ZWaveNodesProxy::showControllerChanged);
}

bool ZWaveNodesProxy::showOnline() const
{
    return m_showOnline;
}

void ZWaveNodesProxy::setShowOnline(bool showOnline)
{
    setFlag(m_showOnline, showOnline, &ZWaveNodesProxy::showOnlineChanged);
}

bool ZWaveNodesProxy::showOffline() const
{
    return m_showOffline;
}

void ZWaveNodesProxy::setShowOffline(bool showOffline)
{
    setFlag(m_showOffline, showOffline, &ZWaveNodesProxy::showOfflineChanged);
}

bool ZWaveNodesProxy::newOnTop() const
{
    return m_newOnTop;
}

void ZWaveNodesProxy::setNewOnTop(bool newOnTop)
{
    if (m_newOnTop == newOnTop)
        return;
    m_newOnTop = newOnTop;
    emit newOnTopChanged();
    invalidate();
}

ZWaveNode *ZWaveNodesProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ZWaveNodesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const ZWaveNode *node = m_zwaveNodes ? m_zwaveNodes->get(sourceRow) : nullptr;
    if (!node)
        return false;
    if (!m_showController && isController(node))
        return false;
    if (!m_showOnline && node->reachable())
        return false;
    if (!m_showOffline && !node->reachable())
        return false;
    return true;
}

bool ZWaveNodesProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_newOnTop && m_zwaveNodes) {
        const auto leftInsertion = m_insertions.constFind(m_zwaveNodes->get(left.row()));
        const auto rightInsertion = m_insertions.constFind(m_zwaveNodes->get(right.row()));
        const bool leftIsNew = leftInsertion != m_insertions.constEnd();
        const bool rightIsNew = rightInsertion != m_insertions.constEnd();
        if (leftIsNew != rightIsNew)
            return leftIsNew;
        if (leftIsNew)
            return *leftInsertion > *rightInsertion;
    }
    return left.row() < right.row();
}

void ZWaveNodesProxy::watch(ZWaveNodes *zwaveNodes)
{
    m_sourceConnections.append(connect(zwaveNodes, &QAbstractItemModel::rowsInserted, this,
                                       [this](const QModelIndex &, int first, int last) {
                                           stampInsertedRows(first, last);
                                       }));
    m_sourceConnections.append(connect(zwaveNodes, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                       [this](const QModelIndex &, int first, int last) {
                                           forgetRemovedRows(first, last);
                                       }));
    m_sourceConnections.append(
            connect(zwaveNodes, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { m_insertions.clear(); }));
    // The base drops a destroyed source by itself; the property follows.
    m_sourceConnections.append(connect(zwaveNodes, &QObject::destroyed, this, [this]() {
        m_sourceConnections.clear();
        m_insertions.clear();
        emit zwaveNodesChanged();
    }));
}

void ZWaveNodesProxy::stampInsertedRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_insertions.insert(m_zwaveNodes->get(row), ++m_lastInsertion);
}

void ZWaveNodesProxy::forgetRemovedRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_insertions.remove(m_zwaveNodes->get(row));
}

void ZWaveNodesProxy::setFlag(bool &flag, bool value, void (ZWaveNodesProxy::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)();
    refilter();
}
