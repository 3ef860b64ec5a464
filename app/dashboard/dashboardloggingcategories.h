#ifndef DASHBOARDLOGGINGCATEGORIES_H
#define DASHBOARDLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The dashboard's tiles and their stored form.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcDashboard)

#endif // DASHBOARDLOGGINGCATEGORIES_H
