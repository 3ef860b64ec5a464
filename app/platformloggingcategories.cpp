/*
 * Holds the one definition of the dcPlatformIntegration logging category, named
 * "PlatformIntegration" in the log.
 */
#include "platformloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcPlatformIntegration, "PlatformIntegration")
