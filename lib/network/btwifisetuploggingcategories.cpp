/*
 * Defines the logging category for messages of the Bluetooth Wi-Fi set-up.
 */
#include "btwifisetuploggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcBtWiFiSetup, "BtWifi Setup")
