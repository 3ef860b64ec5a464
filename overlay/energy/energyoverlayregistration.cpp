#include "energyoverlayregistration.h"

#include <QtQml>

void registerOverlayTypes(const char *uri, int versionMajor, int versionMinor)
{
    Q_UNUSED(uri)
    Q_UNUSED(versionMajor)
    Q_UNUSED(versionMinor)
    // The overlay's managers and value types join here, in the order the
    // documents rely on, as they are built.
}
