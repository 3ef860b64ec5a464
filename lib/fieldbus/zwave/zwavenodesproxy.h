#ifndef ZWAVENODESPROXY_H
#define ZWAVENODESPROXY_H

#include "core/insertionorder.h"
#include "core/objectlistproxy.h"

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
    void setFlag(bool &flag, bool value, void (ZWaveNodesProxy::*changed)());

    QPointer<ZWaveNodes> m_zwaveNodes;
    QMetaObject::Connection m_sourceDestroyed;
    bool m_showController = true;
    bool m_showOnline = true;
    bool m_showOffline = true;
    bool m_newOnTop = false;
    InsertionOrder m_insertions;
};

#endif // ZWAVENODESPROXY_H
