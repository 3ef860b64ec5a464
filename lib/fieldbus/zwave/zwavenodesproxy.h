#ifndef ZWAVENODESPROXY_H
#define ZWAVENODESPROXY_H

#include "core/objectlistproxy.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>

class ZWaveNode;
class ZWaveNodes;

// The devices of one network's list for a list view, in list order,
// optionally without the network's controller, the reachable ("online") or
// the unreachable ("offline") ones; with newOnTop the nodes that joined
// while the proxy was watching come first, newest first. The controller is
// the node that is a static controller or has the central controller's
// role. The proxy does not own its list, which goes with its network.
class ZWaveNodesProxy : public ObjectListProxy<ZWaveNode>
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zwave/zwavenodes.h")
    Q_MOC_INCLUDE("fieldbus/zwave/zwavenode.h")
    Q_PROPERTY(ZWaveNodes *zwaveNodes READ zwaveNodes WRITE setZWaveNodes NOTIFY zwaveNodesChanged)
    Q_PROPERTY(bool showController READ showController WRITE setShowController NOTIFY showControllerChanged)
    Q_PROPERTY(bool showOnline READ showOnline WRITE setShowOnline NOTIFY showOnlineChanged)
    Q_PROPERTY(bool showOffline READ showOffline WRITE setShowOffline NOTIFY showOfflineChanged)
    Q_PROPERTY(bool newOnTop READ newOnTop WRITE setNewOnTop NOTIFY newOnTopChanged)

public:
    explicit ZWaveNodesProxy(QObject *parent = nullptr);

    ZWaveNodes *zwaveNodes() const;
    void setZWaveNodes(ZWaveNodes *zwaveNodes);

    bool showController() const;
    void setShowController(bool showController);

    bool showOnline() const;
    void setShowOnline(bool showOnline);

    bool showOffline() const;
    void setShowOffline(bool showOffline);

    bool newOnTop() const;
    void setNewOnTop(bool newOnTop);

    // The node shown at that row, or null.
    Q_INVOKABLE ZWaveNode *get(int index) const;

signals:
    void zwaveNodesChanged();
    void showControllerChanged();
    void showOnlineChanged();
    void showOfflineChanged();
    void newOnTopChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void watch(ZWaveNodes *zwaveNodes);
    void stampInsertedRows(int first, int last);
    void forgetRemovedRows(int first, int last);
    void setFlag(bool &flag, bool value, void (ZWaveNodesProxy::*changed)());

    QPointer<ZWaveNodes> m_zwaveNodes;
    QList<QMetaObject::Connection> m_sourceConnections;
    bool m_showController = true;
    bool m_showOnline = true;
    bool m_showOffline = true;
    bool m_newOnTop = false;
    // When each node came into the list while the proxy watched it, as a
    // running number: two nodes that come within the same event still have
    // an order.
    QHash<const ZWaveNode *, quint64> m_insertions;
    quint64 m_lastInsertion = 0;
};

#endif // ZWAVENODESPROXY_H
