/*
 * Loads a backend for QNetworkInformation: the platform's default first, then whichever available
 * one loads first. The outcome is logged under the caller's category.
 */
#include "networkinformationbackend.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkInformation>

namespace {

void logLoadedBackend(const QLoggingCategory &category, const char *what)
{
    // instance() is null until a backend has been loaded, so this may be called only after a load
    // has succeeded.
    const QNetworkInformation *information = QNetworkInformation::instance();
    qCInfo(category) << what << information->backendName() << information->supportedFeatures()
            << information->reachability() << information->transportMedium();
}

} // namespace

bool loadNetworkInformationBackend(const QLoggingCategory &category)
{
    const QStringList backends = QNetworkInformation::availableBackends();
    qCInfo(category) << "Available network information backends" << backends;

    if (QNetworkInformation::loadDefaultBackend()) {
        logLoadedBackend(category, "Loaded default network information backend");
        return true;
    }
    qCWarning(category) << "Unable to load default network information backend.";

    // A desktop without the platform's network service (no NetworkManager
    // on the bus, say) may still have a generic backend.
    for (const QString &backend : backends) {
        if (QNetworkInformation::loadBackendByName(backend)) {
            logLoadedBackend(category, "Loaded fallback network information backend");
            return true;
        }
    }
    // Nothing could be loaded; the caller must then do without QNetworkInformation::instance().
    return false;
}
