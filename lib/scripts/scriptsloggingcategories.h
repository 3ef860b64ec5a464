#ifndef SCRIPTSLOGGINGCATEGORIES_H
#define SCRIPTSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The script manager, and the editor's autosave that logs on its behalf.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcScriptManager)

#endif // SCRIPTSLOGGINGCATEGORIES_H
