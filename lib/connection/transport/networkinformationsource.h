#ifndef NETWORKINFORMATIONSOURCE_H
#define NETWORKINFORMATIONSOURCE_H

#include "connection/transport/localnetworkwatcher.h"

#include <QNetworkInformation>
#include <QObject>
#include <QPointer>

// The facts about this device's network that NetworkReachabilityMonitor
// evaluates: reachability and transport medium, with their changes, and the
// networks of this machine's interfaces where a watcher looks at them.
class NetworkInformationSource : public QObject
{
    Q_OBJECT

public:
    explicit NetworkInformationSource(QObject *parent = nullptr);

    virtual QNetworkInformation::Features supportedFeatures() const = 0;
    virtual QNetworkInformation::Reachability reachability() const = 0;
    virtual QNetworkInformation::TransportMedium transportMedium() const = 0;

    // None unless a watcher is set.
    QList<LocalNetwork> localNetworks() const;
    LocalNetworkWatcher *localNetworkWatcher() const;
    // Takes ownership and replaces an earlier watcher.
    void setLocalNetworkWatcher(LocalNetworkWatcher *watcher);

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
    void transportMediumChanged(QNetworkInformation::TransportMedium medium);
    void localNetworksChanged();

private:
    QPointer<LocalNetworkWatcher> m_localNetworkWatcher;
};

#endif // NETWORKINFORMATIONSOURCE_H
