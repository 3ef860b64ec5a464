#ifndef NETWORKINTERFACESPROXY_H
#define NETWORKINTERFACESPROXY_H

#include "core/objectlistproxybase.h"

#include <QStringList>
#include <QVariantMap>

class NetworkInterfaces;

// The server's interfaces without those of the hidden kinds, in the list's
// own order. Kinds compare exactly: hiding "loopback" keeps "Loopback".
class NetworkInterfacesProxy : public ObjectListProxyBase
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/networkinterfaces.h")
    Q_PROPERTY(NetworkInterfaces *networkInterfaces READ networkInterfaces WRITE setNetworkInterfaces
                       NOTIFY networkInterfacesChanged)
    Q_PROPERTY(QStringList hiddenKinds READ hiddenKinds WRITE setHiddenKinds NOTIFY hiddenKindsChanged)

public:
    explicit NetworkInterfacesProxy(QObject *parent = nullptr);

    // The source when it is a NetworkInterfaces; else null.
    NetworkInterfaces *networkInterfaces() const;
    void setNetworkInterfaces(NetworkInterfaces *networkInterfaces);

    QStringList hiddenKinds() const;
    void setHiddenKinds(const QStringList &hiddenKinds);

    // The entry shown at that row; empty out of range or without a list.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void networkInterfacesChanged();
    void hiddenKindsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QStringList m_hiddenKinds;
};

#endif // NETWORKINTERFACESPROXY_H
