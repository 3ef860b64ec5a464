/*
 * Defines the logging categories of the server connection, each pairing the variable used in code
 * with the name that log levels act on.
 */
#include "connectionloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcJsonRpc, "JsonRpc")
ZINTU_LOGGING_CATEGORY(dcZintuConnection, "ZintuConnection")
ZINTU_LOGGING_CATEGORY(dcTcpTransport, "TcpTransport")
ZINTU_LOGGING_CATEGORY(dcDiscovery, "Discovery")
ZINTU_LOGGING_CATEGORY(dcUPnP, "UPnP")
ZINTU_LOGGING_CATEGORY(dcZeroConf, "ZeroConf")
ZINTU_LOGGING_CATEGORY(dcBluetoothDiscovery, "BluetoothDiscovery")
ZINTU_LOGGING_CATEGORY(dcTunnelProxyRemoteConnectionDummy, "TunnelProxyRemoteConnection")
