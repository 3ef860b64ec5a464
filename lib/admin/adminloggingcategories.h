#ifndef ADMINLOGGINGCATEGORIES_H
#define ADMINLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The server configuration manager.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZintuConfiguration)
// The server's debug logging categories.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcServerDebug)
// Backup file transfers.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTransfersManager)

#endif // ADMINLOGGINGCATEGORIES_H
