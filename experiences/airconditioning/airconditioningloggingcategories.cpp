/*
 * Defines the logging category that the air-conditioning code writes its messages to.
 */
#include "experiences/airconditioning/airconditioningloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcAirConditioningExperience, "AirConditioningExperience")
