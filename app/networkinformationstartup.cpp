#include "networkinformationstartup.h"

bool loadNetworkInformation()
{
    // TODO(connection layer): call the connection layer's start-up of the
    // network-information backend here and return its result. Until then no
    // backend is loaded and start-up reports that.
    return false;
}
