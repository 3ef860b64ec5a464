/*
 * Filters and orders the rows of one ZWaveNodes list for a view. A setter stores its value, emits
 * its signal and then has the base work out the rows anew, which calls back into filterAcceptsRow
 * and lessThan. Both look nodes up by source row in m_zwaveNodes, so that has to be the list the
 * base has as its source.
 */
#include "fieldbus/zwave/zwavenodesproxy.h"

#include "fieldbus/zwave/zwavenodes.h"

namespace {

// Either mark is enough. A node of type ZWaveNodeTypeController does not count by its type alone.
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
    // Without a sort column the base would keep the source order and not ask lessThan.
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
    disconnect(m_sourceDestroyed);
    m_insertions.forget();

    m_zwaveNodes = zwaveNodes;
    emit zwaveNodesChanged();
    if (zwaveNodes) {
        m_insertions.watch(zwaveNodes, this, [zwaveNodes](int row) { return zwaveNodes->get(row); });
        // The base drops a destroyed source by itself; the property follows.
        m_sourceDestroyed = connect(zwaveNodes, &QObject::destroyed, this, &ZWaveNodesProxy::zwaveNodesChanged);
    }
    // Only after m_zwaveNodes is set: the filter would otherwise look the new rows up in the
    // former list.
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

// The flags only take rows away: a reachable controller is hidden when showController or
// showOnline is false, and with showOnline and showOffline both false no row is left.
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
        // A negative result puts the left node first; zero leaves the two to their source rows.
        const int order = m_insertions.compare(m_zwaveNodes->get(left.row()), m_zwaveNodes->get(right.row()));
        if (order != 0)
            return order < 0;
    }
    return left.row() < right.row();
}

// The flag is written first, since the filter and the signal's handlers read the member.
void ZWaveNodesProxy::setFlag(bool &flag, bool value, void (ZWaveNodesProxy::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*changed)();
    refilter();
}
