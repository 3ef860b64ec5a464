/*
 * Defines the one logging category the dashboard's messages go through.
 */
#include "dashboard/dashboardloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcDashboard, "Dashboard")
