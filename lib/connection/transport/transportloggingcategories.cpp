/*
 * Defines the log categories of the transport code, each under its printed name.
 */
#include "connection/transport/transportloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcZintuConnection, "ZintuConnection")
ZINTU_LOGGING_CATEGORY(dcTcpTransport, "TcpTransport")
ZINTU_LOGGING_CATEGORY(dcTunnelProxyRemoteConnectionDummy, "TunnelProxyRemoteConnection")
