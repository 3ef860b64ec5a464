#ifndef TUNNELPROXYSERVERCONFIGURATIONS_H
#define TUNNELPROXYSERVERCONFIGURATIONS_H

#include "admin/serverconfigurations.h"
#include "admin/tunnelproxyserverconfiguration.h"

// The tunnel proxies through which the server can be reached; the
// configuration manager lists only TunnelProxyServerConfiguration entries here.
class TunnelProxyServerConfigurations : public ServerConfigurations
{
    Q_OBJECT

public:
    explicit TunnelProxyServerConfigurations(QObject *parent = nullptr);

    // The entry at that row; null out of range or for an entry of another class.
    Q_INVOKABLE TunnelProxyServerConfiguration *getTunnelProxyServerConfiguration(int index) const;
};

#endif // TUNNELPROXYSERVERCONFIGURATIONS_H
