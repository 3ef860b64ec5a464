#ifndef FAKENETWORKINFORMATIONSOURCE_H
#define FAKENETWORKINFORMATIONSOURCE_H

#include "connection/transport/networkinformationsource.h"

// Network facts set by a test, announced like the platform announces them.
class FakeNetworkInformationSource : public NetworkInformationSource
{
    Q_OBJECT

public:
    FakeNetworkInformationSource(QNetworkInformation::Reachability reachability,
                                 QNetworkInformation::TransportMedium medium)
        : m_reachability(reachability),
          m_medium(medium)
    {
    }

    QNetworkInformation::Features supportedFeatures() const override
    {
        return QNetworkInformation::Feature::Reachability | QNetworkInformation::Feature::TransportMedium;
    }
    QNetworkInformation::Reachability reachability() const override { return m_reachability; }
    QNetworkInformation::TransportMedium transportMedium() const override { return m_medium; }

    void setReachability(QNetworkInformation::Reachability reachability)
    {
        m_reachability = reachability;
        emit reachabilityChanged(reachability);
    }
    void setTransportMedium(QNetworkInformation::TransportMedium medium)
    {
        m_medium = medium;
        emit transportMediumChanged(medium);
    }

    // The networks of this machine's interfaces, as the watcher that
    // watchLocalNetworks() sets up finds them at its next look.
    QList<LocalNetwork> networks;
    void watchLocalNetworks(int intervalMs)
    {
        setLocalNetworkWatcher(new LocalNetworkWatcher([this]() { return networks; }, intervalMs));
    }

private:
    QNetworkInformation::Reachability m_reachability;
    QNetworkInformation::TransportMedium m_medium;
};

#endif // FAKENETWORKINFORMATIONSOURCE_H
