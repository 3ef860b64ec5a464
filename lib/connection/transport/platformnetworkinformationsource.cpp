/*
 * Forwards the application-wide QNetworkInformation through the source interface. The getters ask
 * for the instance on each call, but change signals are connected only in the constructor, so the
 * backend has to be loaded before this object is created.
 */
#include "platformnetworkinformationsource.h"

PlatformNetworkInformationSource::PlatformNetworkInformationSource(QObject *parent)
    : NetworkInformationSource(parent)
{
    // Done outside the check below, so the interfaces are watched even when no backend is loaded.
    setLocalNetworkWatcher(new LocalNetworkWatcher(this));
    // The instance is loaded once at start-up and lives as long as the
    // application.
    if (QNetworkInformation *information = QNetworkInformation::instance()) {
        connect(information, &QNetworkInformation::reachabilityChanged,
                this, &PlatformNetworkInformationSource::reachabilityChanged);
        connect(information, &QNetworkInformation::transportMediumChanged,
                this, &PlatformNetworkInformationSource::transportMediumChanged);
    }
}

QNetworkInformation::Features PlatformNetworkInformationSource::supportedFeatures() const
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    return information ? information->supportedFeatures() : QNetworkInformation::Features();
}

QNetworkInformation::Reachability PlatformNetworkInformationSource::reachability() const
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    // Unknown rather than Disconnected: the monitor starts from no bearers on Disconnected, but
    // still evaluates the medium on Unknown.
    return information ? information->reachability() : QNetworkInformation::Reachability::Unknown;
}

QNetworkInformation::TransportMedium PlatformNetworkInformationSource::transportMedium() const
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    return information ? information->transportMedium() : QNetworkInformation::TransportMedium::Unknown;
}
