#ifndef ZIGBEENODESPROXY_H
#define ZIGBEENODESPROXY_H

#include "core/objectlistproxy.h"

#include <QHash>
#include <QPointer>

class ZigbeeNode;
class ZigbeeNodes;

// The nodes of one network's list, optionally without the coordinator, the
// reachable ("online") or the unreachable ("offline") ones, in network
// address order, or with newOnTop the nodes that joined while the proxy was
// watching first, newest first, and the others after them in list order.
// The proxy does not own its list, which goes with its network.
class ZigbeeNodesProxy : public ObjectListProxy<ZigbeeNode>
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodes.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenode.h")
    Q_PROPERTY(ZigbeeNodes *zigbeeNodes READ zigbeeNodes WRITE setZigbeeNodes NOTIFY zigbeeNodesChanged)
    Q_PROPERTY(bool showCoordinator READ showCoordinator WRITE setShowCoordinator NOTIFY showCoordinatorChanged)
    Q_PROPERTY(bool showOnline READ showOnline WRITE setShowOnline NOTIFY showOnlineChanged)
    Q_PROPERTY(bool showOffline READ showOffline WRITE setShowOffline NOTIFY showOfflineChanged)
    Q_PROPERTY(bool newOnTop READ newOnTop WRITE setNewOnTop NOTIFY newOnTopChanged)

public:
    explicit ZigbeeNodesProxy(QObject *parent = nullptr);

    ZigbeeNodes *zigbeeNodes() const;
    void setZigbeeNodes(ZigbeeNodes *zigbeeNodes);

    bool showCoordinator() const;
    void setShowCoordinator(bool showCoordinator);

    bool showOnline() const;
    void setShowOnline(bool showOnline);

    bool showOffline() const;
    void setShowOffline(bool showOffline);

    bool newOnTop() const;
    void setNewOnTop(bool newOnTop);

    // The node shown at that row, or null.
    Q_INVOKABLE ZigbeeNode *get(int index) const;

signals:
    void zigbeeNodesChanged(ZigbeeNodes *zigbeeNodes);
    void showCoordinatorChanged();
    void showOnlineChanged();
    void showOfflineChanged();
    void newOnTopChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void stampInsertedRows(int first, int last);
    void forgetRemovedRows(int first, int last);
    void sourceDataChanged(const QList<int> &roles);
    void setFlag(bool &flag, bool value, void (ZigbeeNodesProxy::*changed)());

    QPointer<ZigbeeNodes> m_zigbeeNodes;
    QList<QMetaObject::Connection> m_sourceConnections;
    bool m_showCoordinator = true;
    bool m_showOnline = true;
    bool m_showOffline = true;
    bool m_newOnTop = false;
    // When each node came into the list while the proxy watched it, as a
    // running number: two nodes that come within the same millisecond still
    // have an order.
    QHash<const ZigbeeNode *, quint64> m_insertions;
    quint64 m_lastInsertion = 0;
};

#endif // ZIGBEENODESPROXY_H
