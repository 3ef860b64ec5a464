/*
 * Defines the logging category under which the app data code reports.
 */
#include "appdata/appdataloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcAppData, "AppData")
