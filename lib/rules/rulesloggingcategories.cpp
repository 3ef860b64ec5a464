/*
 * Defines the logging category that the rule manager and templates share.
 */
#include "rules/rulesloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcRuleManager, "RuleManager")
