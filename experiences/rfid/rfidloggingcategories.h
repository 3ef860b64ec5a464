#ifndef RFIDLOGGINGCATEGORIES_H
#define RFIDLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The RFID manager: its requests, replies and notifications.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcRfidExperience)

#endif // RFIDLOGGINGCATEGORIES_H
