#include "things/thingsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcThingManager, "ThingManager")
ZINTU_LOGGING_CATEGORY(dcTags, "Tags")
