/*
 * Defines the two logging categories, with the names Scripts and CodeCompletion.
 */
#include "scripts/scriptsloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcScriptManager, "Scripts")
ZINTU_LOGGING_CATEGORY(dcCodeCompletion, "CodeCompletion")
