/*
 * Defines the two categories the header declares; logging rules match the quoted names.
 */
#include "startup/applicationloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcApplication, "Application")
ZINTU_LOGGING_CATEGORY(qml, "qml")
