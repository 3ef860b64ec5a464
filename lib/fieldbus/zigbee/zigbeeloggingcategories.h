#ifndef ZIGBEELOGGINGCATEGORIES_H
#define ZIGBEELOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The client of the server's Zigbee networks.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZigbee)

#endif // ZIGBEELOGGINGCATEGORIES_H
