/*
 * Makes a new TunnelProxyTransport under the given parent on each call, for "tunnel" and "tunnels"
 * URLs.
 */
#include "tunnelproxytransportfactory.h"

#include "connection/transport/tunnelproxytransport.h"

ZintuTransportInterface *TunnelProxyTransportFactory::createTransport(QObject *parent) const
{
    return new TunnelProxyTransport(parent);
}

QStringList TunnelProxyTransportFactory::supportedSchemes() const
{
    return {QStringLiteral("tunnel"), QStringLiteral("tunnels")};
}
