#ifndef ENERGYEXPERIENCECATEGORIES_H
#define ENERGYEXPERIENCECATEGORIES_H

#include "core/zintuloggingcategories.h"

// The live power balance and root meter.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcEnergyExperience)
// The energy history models and their loader.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcEnergyLogs)

#endif // ENERGYEXPERIENCECATEGORIES_H
