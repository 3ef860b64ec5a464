#ifndef TRANSPORTLOGGINGCATEGORIES_H
#define TRANSPORTLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// Categories of the connection manager and its transports.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZintuConnection)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTcpTransport)
// Same name as the tunnel-proxy library's own plain category, which is not in
// the list; declaring it here puts the name in the list, and levels act on
// names, so both follow the same level.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTunnelProxyRemoteConnectionDummy)

#endif // TRANSPORTLOGGINGCATEGORIES_H
