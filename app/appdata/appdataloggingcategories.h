#ifndef APPDATALOGGINGCATEGORIES_H
#define APPDATALOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// Values that the interface keeps on the server.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcAppData)

#endif // APPDATALOGGINGCATEGORIES_H
