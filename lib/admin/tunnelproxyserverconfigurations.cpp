/*
 * Narrows the base list's entries to the tunnel proxy type with a checked cast, which passes null
 * through.
 */
#include "admin/tunnelproxyserverconfigurations.h"

TunnelProxyServerConfigurations::TunnelProxyServerConfigurations(QObject *parent)
    : ServerConfigurations(parent)
{
}

TunnelProxyServerConfiguration *TunnelProxyServerConfigurations::getTunnelProxyServerConfiguration(int index) const
{
    return qobject_cast<TunnelProxyServerConfiguration *>(get(index));
}
