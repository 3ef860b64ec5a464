/*
 * Defines the logging category that the log models write to.
 */
#include "logsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcLogEngine, "LogEngine")
