/*
 * Defines the category once for all sources that use its declaration.
 */
#include "utils/utilsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcMouseObserver, "MouseObserver")
