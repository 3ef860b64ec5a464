/*
 * Defines the logging category that the header declares, once for the program.
 */
#include "overlay/energy/energyloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcZintuEnergy, "ZintuEnergy")
