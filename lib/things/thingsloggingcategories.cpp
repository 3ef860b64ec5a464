/*
 * Defines the logging categories that the matching header only declares.
 */
#include "things/thingsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcThingManager, "ThingManager")
ZINTU_LOGGING_CATEGORY(dcInterfaceViews, "InterfaceViews")
ZINTU_LOGGING_CATEGORY(dcTags, "Tags")
