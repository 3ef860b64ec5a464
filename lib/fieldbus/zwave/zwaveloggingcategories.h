#ifndef ZWAVELOGGINGCATEGORIES_H
#define ZWAVELOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The client of the server's Z-Wave networks.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcZWave)

#endif // ZWAVELOGGINGCATEGORIES_H
