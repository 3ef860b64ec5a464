/*
 * Defines the logging category that the Zigbee client code writes to.
 */
#include "fieldbus/zigbee/zigbeeloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcZigbee, "Zigbee")
