#ifndef SCHEMETRANSPORT_H
#define SCHEMETRANSPORT_H

#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransport.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintutransportinterface.h"

#include <QString>
#include <QUrl>

#include <memory>

// The transport a link of that scheme goes through: a WebSocket for ws and
// wss, the tunnel proxy's for tunnel and tunnels, a TCP socket for the
// others.
inline std::unique_ptr<ZintuTransportInterface> transportFor(const QString &scheme)
{
    if (scheme.startsWith(QLatin1String("tunnel")))
        return std::make_unique<TunnelProxyTransport>();
    if (scheme.startsWith(QLatin1String("ws")))
        return std::unique_ptr<ZintuTransportInterface>(WebsocketTransportFactory().createTransport(nullptr));
    return std::unique_ptr<ZintuTransportInterface>(TcpSocketTransportFactory().createTransport(nullptr));
}

// The url with another host, its scheme and port kept.
inline QUrl withHost(QUrl url, const QString &host)
{
    url.setHost(host);
    return url;
}

#endif // SCHEMETRANSPORT_H
