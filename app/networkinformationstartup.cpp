/*
 * Loads the network information backend, logging under the application's category, and returns the
 * outcome.
 */
#include "networkinformationstartup.h"

#include "applicationloggingcategories.h"
#include "connection/networkinformationbackend.h"

bool loadNetworkInformation()
{
    return loadNetworkInformationBackend(dcApplication());
}
