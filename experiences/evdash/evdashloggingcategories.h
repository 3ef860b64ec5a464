#ifndef EVDASHLOGGINGCATEGORIES_H
#define EVDASHLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The EV-dash manager: its requests, replies and notifications.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcEvDashExperience)

#endif // EVDASHLOGGINGCATEGORIES_H
