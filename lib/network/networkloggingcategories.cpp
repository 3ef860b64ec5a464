/*
 * Defines the logging categories under which the network code's messages appear.
 */
#include "network/networkloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcBtWiFiSetup, "BtWifi Setup")
ZINTU_LOGGING_CATEGORY(dcNetworkManagement, "NetworkManagement")
ZINTU_LOGGING_CATEGORY(dcNetworkInfo, "NetworkInfo")
