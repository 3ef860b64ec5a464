#ifndef BTWIFISETUPLOGGINGCATEGORIES_H
#define BTWIFISETUPLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The Wi-Fi set-up of a new server device over Bluetooth LE.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcBtWiFiSetup)

#endif // BTWIFISETUPLOGGINGCATEGORIES_H
