#ifndef ENERGYLOGGINGCATEGORIES_H
#define ENERGYLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The energy overlay manager and the charging objects it keeps.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZintuEnergy)

#endif // ENERGYLOGGINGCATEGORIES_H
