#ifndef RULESLOGGINGCATEGORIES_H
#define RULESLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The rule manager, and the rule templates that log on its behalf.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcRuleManager)

#endif // RULESLOGGINGCATEGORIES_H
