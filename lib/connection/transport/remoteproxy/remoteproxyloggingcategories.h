#ifndef REMOTEPROXYLOGGINGCATEGORIES_H
#define REMOTEPROXYLOGGINGCATEGORIES_H

#include <QLoggingCategory>

// The tunnel-proxy client library's own categories. They are plain Qt
// categories, created on first use and deliberately not entered in the
// program's list of category names: the library stands on its own. The
// program declares a listed category named "TunnelProxyRemoteConnection" of
// its own, so that level settings for that name reach this library too.
Q_DECLARE_LOGGING_CATEGORY(dcTunnelProxyRemoteConnection)
Q_DECLARE_LOGGING_CATEGORY(dcRemoteProxyClientTcpSocket)
Q_DECLARE_LOGGING_CATEGORY(dcRemoteProxyClientJsonRpc)
Q_DECLARE_LOGGING_CATEGORY(dcRemoteProxyClientJsonRpcTraffic)
Q_DECLARE_LOGGING_CATEGORY(dcRemoteProxyClientWebSocket)

#endif // REMOTEPROXYLOGGINGCATEGORIES_H
