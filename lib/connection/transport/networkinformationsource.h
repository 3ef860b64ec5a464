#ifndef NETWORKINFORMATIONSOURCE_H
#define NETWORKINFORMATIONSOURCE_H

#include <QNetworkInformation>
#include <QObject>

// The facts about this device's network that NetworkReachabilityMonitor
// evaluates: reachability and transport medium, with their changes.
class NetworkInformationSource : public QObject
{
    Q_OBJECT

public:
    explicit NetworkInformationSource(QObject *parent = nullptr);

    virtual QNetworkInformation::Features supportedFeatures() const = 0;
    virtual QNetworkInformation::Reachability reachability() const = 0;
    virtual QNetworkInformation::TransportMedium transportMedium() const = 0;

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
    void transportMediumChanged(QNetworkInformation::TransportMedium medium);
};

#endif // NETWORKINFORMATIONSOURCE_H
