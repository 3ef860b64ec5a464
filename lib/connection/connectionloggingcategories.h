#ifndef CONNECTIONLOGGINGCATEGORIES_H
#define CONNECTIONLOGGINGCATEGORIES_H

#include "connection/zintuloggingcategories.h"

// Categories of the server connection: session, connection manager,
// transports and discovery.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcJsonRpc)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZintuConnection)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTcpTransport)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcDiscovery)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcUPnP)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZeroConf)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcBluetoothDiscovery)
// Same name as the tunnel-proxy library's own plain category, which is not in
// the list; declaring it here puts the name in the list, and levels act on
// names, so both follow the same level.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTunnelProxyRemoteConnectionDummy)

#endif // CONNECTIONLOGGINGCATEGORIES_H
