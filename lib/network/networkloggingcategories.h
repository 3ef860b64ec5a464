#ifndef NETWORKLOGGINGCATEGORIES_H
#define NETWORKLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The Wi-Fi set-up of a new server device over Bluetooth LE.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcBtWiFiSetup)
// The client of the server's network manager ("NetworkManager").
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcNetworkManagement)
// The client of the server's network information ("Network").
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcNetworkInfo)

#endif // NETWORKLOGGINGCATEGORIES_H
