#ifndef ZINTUHOSTSFILTERMODEL_H
#define ZINTUHOSTSFILTERMODEL_H

#include "core/objectlistproxy.h"

#include <QPointer>

class JsonRpcClient;
class ZintuDiscovery;
class ZintuHost;

// The known hosts that this device can reach now: hosts without a
// connection over any bearer the device has are hidden, and (unless
// showUnreachableHosts is set) hosts of which no connection is online.
class ZintuHostsFilterModel : public ObjectListProxy<ZintuHost>
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/discovery/zintudiscovery.h")
    Q_MOC_INCLUDE("connection/session/jsonrpcclient.h")
    Q_MOC_INCLUDE("connection/hosts/zintuhost.h")
    Q_PROPERTY(ZintuDiscovery *discovery READ discovery WRITE setDiscovery NOTIFY discoveryChanged)
    Q_PROPERTY(JsonRpcClient *jsonRpcClient READ jsonRpcClient WRITE setJsonRpcClient NOTIFY jsonRpcClientChanged)
    Q_PROPERTY(bool showUnreachableBearers READ showUnreachableBearers WRITE setShowUnreachableBearers
                       NOTIFY showUnreachableBearersChanged)
    Q_PROPERTY(bool showUnreachableHosts READ showUnreachableHosts WRITE setShowUnreachableHosts
                       NOTIFY showUnreachableHostsChanged)

public:
    explicit ZintuHostsFilterModel(QObject *parent = nullptr);

    ZintuDiscovery *discovery() const;
    // Null shows nothing.
    void setDiscovery(ZintuDiscovery *discovery);
    JsonRpcClient *jsonRpcClient() const;
    // Without a client hosts are not filtered by bearer.
    void setJsonRpcClient(JsonRpcClient *jsonRpcClient);
    bool showUnreachableBearers() const;
    void setShowUnreachableBearers(bool show);
    bool showUnreachableHosts() const;
    void setShowUnreachableHosts(bool show);

    // The host in proxy row index; null outside the proxy.
    Q_INVOKABLE ZintuHost *get(int index) const;

signals:
    void discoveryChanged();
    void jsonRpcClientChanged();
    void showUnreachableBearersChanged();
    void showUnreachableHostsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<ZintuDiscovery> m_discovery;
    QPointer<JsonRpcClient> m_jsonRpcClient;
    QMetaObject::Connection m_hostChangedConnection;
    QMetaObject::Connection m_bearersChangedConnection;
    bool m_showUnreachableBearers = false;
    bool m_showUnreachableHosts = false;
};

#endif // ZINTUHOSTSFILTERMODEL_H
