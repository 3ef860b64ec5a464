#ifndef ZIGBEENODESPROXY_H
#define ZIGBEENODESPROXY_H

#include "core/insertionorder.h"
#include "core/objectlistproxy.h"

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
    // The node with this address is left out (a device is no target of its
    // own binding); empty for none.
    Q_PROPERTY(QString hiddenIeeeAddress READ hiddenIeeeAddress WRITE setHiddenIeeeAddress NOTIFY hiddenIeeeAddressChanged)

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

    QString hiddenIeeeAddress() const;
    void setHiddenIeeeAddress(const QString &ieeeAddress);

    // The node shown at that row, or null.
    Q_INVOKABLE ZigbeeNode *get(int index) const;

signals:
    void zigbeeNodesChanged(ZigbeeNodes *zigbeeNodes);
    void showCoordinatorChanged();
    void showOnlineChanged();
    void showOfflineChanged();
    void newOnTopChanged();
    void hiddenIeeeAddressChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void sourceDataChanged(const QList<int> &roles);
    void setFlag(bool &flag, bool value, void (ZigbeeNodesProxy::*changed)());

    QPointer<ZigbeeNodes> m_zigbeeNodes;
    QList<QMetaObject::Connection> m_sourceConnections;
    bool m_showCoordinator = true;
    bool m_showOnline = true;
    bool m_showOffline = true;
    bool m_newOnTop = false;
    QString m_hiddenIeeeAddress;
    InsertionOrder m_insertions;
};

#endif // ZIGBEENODESPROXY_H
