/*
 * Makes a new TcpSocketTransport under the given parent on each call, for "zintu" and "zintus"
 * URLs.
 */
#include "tcpsockettransportfactory.h"

#include "connection/transport/tcpsockettransport.h"

ZintuTransportInterface *TcpSocketTransportFactory::createTransport(QObject *parent) const
{
    return new TcpSocketTransport(parent);
}

QStringList TcpSocketTransportFactory::supportedSchemes() const
{
    return {QStringLiteral("zintu"), QStringLiteral("zintus")};
}
