/*
 * Defines the logging category through which the Z-Wave client code logs.
 */
#include "fieldbus/zwave/zwaveloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcZWave, "ZWave")
