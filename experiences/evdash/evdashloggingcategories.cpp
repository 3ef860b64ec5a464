/*
 * Defines the logging category under which the EV dash manager writes its messages.
 */
#include "experiences/evdash/evdashloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcEvDashExperience, "EvDashExperience")
