/*
 * Defines the logging category that the header declares to its users.
 */
#include "platform/platformloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcPlatformIntegration, "PlatformIntegration")
