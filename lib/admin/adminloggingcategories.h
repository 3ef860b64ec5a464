#ifndef ADMINLOGGINGCATEGORIES_H
#define ADMINLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The server configuration manager.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZintuConfiguration)
// The server's debug logging categories.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcServerDebug)
// The system controller: capabilities, updates, packages, time and power.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcSystemController)
// The user manager: accounts and login tokens.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcUserManager)
// Backup file transfers.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTransfersManager)

#endif // ADMINLOGGINGCATEGORIES_H
