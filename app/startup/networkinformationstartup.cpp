/*
 * Passes start-up's category along, so that the backend loader's messages appear under
 * "Application".
 */
#include "startup/networkinformationstartup.h"

#include "startup/applicationloggingcategories.h"
#include "connection/transport/networkinformationbackend.h"

bool loadNetworkInformation()
{
    return loadNetworkInformationBackend(dcApplication());
}
