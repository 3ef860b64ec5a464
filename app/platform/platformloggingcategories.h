#ifndef PLATFORMLOGGINGCATEGORIES_H
#define PLATFORMLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The platform helper and the screen helper.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcPlatformIntegration)

#endif // PLATFORMLOGGINGCATEGORIES_H
