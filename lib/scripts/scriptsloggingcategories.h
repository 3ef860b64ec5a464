#ifndef SCRIPTSLOGGINGCATEGORIES_H
#define SCRIPTSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The script manager, and the editor's autosave that logs on its behalf.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcScriptManager)
// The script editor's completion and editing operations.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcCodeCompletion)

#endif // SCRIPTSLOGGINGCATEGORIES_H
