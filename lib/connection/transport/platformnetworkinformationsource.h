#ifndef PLATFORMNETWORKINFORMATIONSOURCE_H
#define PLATFORMNETWORKINFORMATIONSOURCE_H

#include "connection/transport/networkinformationsource.h"

// Reads the application-wide QNetworkInformation that start-up loaded.
// Without a loaded backend it knows nothing, which reads as reachable over
// an unknown medium, so that no kind of connection is ruled out. It watches
// the machine's own interfaces as well.
class PlatformNetworkInformationSource : public NetworkInformationSource
{
    Q_OBJECT

public:
    explicit PlatformNetworkInformationSource(QObject *parent = nullptr);

    QNetworkInformation::Features supportedFeatures() const override;
    QNetworkInformation::Reachability reachability() const override;
    QNetworkInformation::TransportMedium transportMedium() const override;
};

#endif // PLATFORMNETWORKINFORMATIONSOURCE_H
