#ifndef SESSIONLOGGINGCATEGORIES_H
#define SESSIONLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// Category of the JSON-RPC session: client, reply cache, tokens, pinned certificates.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcJsonRpc)

#endif // SESSIONLOGGINGCATEGORIES_H
