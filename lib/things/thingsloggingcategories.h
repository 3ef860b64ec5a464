#ifndef THINGSLOGGINGCATEGORIES_H
#define THINGSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The thing manager, and the things and groups that log on its behalf.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcThingManager)

#endif // THINGSLOGGINGCATEGORIES_H
