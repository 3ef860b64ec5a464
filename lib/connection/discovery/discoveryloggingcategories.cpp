/*
 * Defines the discovery code's logging categories, each from an identifier and a name string.
 */
#include "connection/discovery/discoveryloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcDiscovery, "Discovery")
ZINTU_LOGGING_CATEGORY(dcUPnP, "UPnP")
ZINTU_LOGGING_CATEGORY(dcZeroConf, "ZeroConf")
ZINTU_LOGGING_CATEGORY(dcBluetoothDiscovery, "BluetoothDiscovery")
