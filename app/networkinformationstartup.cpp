#include "networkinformationstartup.h"

#include "connection/networkinformationbackend.h"

bool loadNetworkInformation()
{
    return loadNetworkInformationBackend();
}
