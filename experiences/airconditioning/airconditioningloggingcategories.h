#ifndef AIRCONDITIONINGLOGGINGCATEGORIES_H
#define AIRCONDITIONINGLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The air-conditioning manager and the zones it reads.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcAirConditioningExperience)

#endif // AIRCONDITIONINGLOGGINGCATEGORIES_H
