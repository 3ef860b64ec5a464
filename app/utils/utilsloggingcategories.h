#ifndef UTILSLOGGINGCATEGORIES_H
#define UTILSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The long-press observer: its creation and every event it sees, at debug
// level only, as they come with every touch.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcMouseObserver)

#endif // UTILSLOGGINGCATEGORIES_H
