#ifndef LOGSLOGGINGCATEGORIES_H
#define LOGSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The category of the log manager and the log models.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcLogEngine)

#endif // LOGSLOGGINGCATEGORIES_H
