/*
 * Defines the administration's logging categories, pairing each variable that the header declares
 * with its name string.
 */
#include "admin/adminloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcZintuConfiguration, "ZintuConfiguration")
ZINTU_LOGGING_CATEGORY(dcServerDebug, "ServerDebug")
ZINTU_LOGGING_CATEGORY(dcSystemController, "SystemController")
ZINTU_LOGGING_CATEGORY(dcUserManager, "UserManager")
ZINTU_LOGGING_CATEGORY(dcTransfersManager, "TransfersManager")
