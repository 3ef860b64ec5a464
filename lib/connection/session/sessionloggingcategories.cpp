/*
 * Defines the logging category that the token store's messages go to.
 */
#include "connection/session/sessionloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcJsonRpc, "JsonRpc")
