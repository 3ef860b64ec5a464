#ifndef NFCLOGGINGCATEGORIES_H
#define NFCLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The tag reader and the thing-action tag writer.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcNfcHelper)
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcNfcThingActionWriter)

#endif // NFCLOGGINGCATEGORIES_H
