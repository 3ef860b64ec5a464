/*
 * Defines the two energy logging categories and registers their names.
 */
#include "energy/energyexperiencecategories.h"

ZINTU_LOGGING_CATEGORY(dcEnergyExperience, "EnergyExperience")
ZINTU_LOGGING_CATEGORY(dcEnergyLogs, "EnergyLogs")
