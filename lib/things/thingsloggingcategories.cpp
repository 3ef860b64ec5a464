#include "things/thingsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcThingManager, "ThingManager")
