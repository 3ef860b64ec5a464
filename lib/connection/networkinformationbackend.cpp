/*
 * Loads a backend for QNetworkInformation and logs what it reports: the default first, then the
 * available ones by name until one loads. The result is false when none does.
 */
#include "networkinformationbackend.h"

#include <QDebug>
#include <QNetworkInformation>

namespace {

// Call this only after a load has succeeded: instance() is null before that, and the pointer is
// used unchecked.
void logLoadedBackend(const char *what)
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    qInfo() << what << information->backendName() << information->supportedFeatures()
            << information->reachability() << information->transportMedium();
}

} // namespace

bool loadNetworkInformationBackend()
{
    const QStringList backends = QNetworkInformation::availableBackends();
    qInfo() << "Available network information backends" << backends;

    if (QNetworkInformation::loadDefaultBackend()) {
        logLoadedBackend("Loaded default network information backend");
        return true;
    }
    qWarning() << "Unable to load default network information backend.";

    // A desktop without the platform's network service (no NetworkManager
    // on the bus, say) may still have a generic backend.
    for (const QString &backend : backends) {
        if (QNetworkInformation::loadBackendByName(backend)) {
            logLoadedBackend("Loaded fallback network information backend");
            return true;
        }
    }
    // An empty list of backends leads straight here once the default has failed.
    return false;
}
