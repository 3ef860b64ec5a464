/*
 * Defines the logging category that the header declares for its users.
 */
#include "experiences/ngw/ngwloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcNgwExperience, "NgwExperience")
