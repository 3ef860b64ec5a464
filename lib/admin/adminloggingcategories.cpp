#include "admin/adminloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcSystemController, "SystemController")
ZINTU_LOGGING_CATEGORY(dcUserManager, "UserManager")
