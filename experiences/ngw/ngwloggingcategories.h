#ifndef NGWLOGGINGCATEGORIES_H
#define NGWLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The gateway-LAN manager: its requests, replies and notifications.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcNgwExperience)

#endif // NGWLOGGINGCATEGORIES_H
