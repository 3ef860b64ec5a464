/*
 * Makes a new WebsocketTransport under the given parent on each call, for "ws" and "wss" URLs.
 */
#include "websockettransportfactory.h"

#include "connection/transport/websockettransport.h"

ZintuTransportInterface *WebsocketTransportFactory::createTransport(QObject *parent) const
{
    return new WebsocketTransport(parent);
}

QStringList WebsocketTransportFactory::supportedSchemes() const
{
    return {QStringLiteral("ws"), QStringLiteral("wss")};
}
