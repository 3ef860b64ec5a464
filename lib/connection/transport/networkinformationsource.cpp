/*
 * Holds the watcher over this machine's interfaces for the concrete sources and relays its changes
 * as localNetworksChanged(); without one the list of networks is empty.
 */
#include "networkinformationsource.h"

NetworkInformationSource::NetworkInformationSource(QObject *parent)
    : QObject(parent)
{
}

QList<LocalNetwork> NetworkInformationSource::localNetworks() const
{
    return m_localNetworkWatcher ? m_localNetworkWatcher->networks() : QList<LocalNetwork>();
}

LocalNetworkWatcher *NetworkInformationSource::localNetworkWatcher() const
{
    return m_localNetworkWatcher;
}

void NetworkInformationSource::setLocalNetworkWatcher(LocalNetworkWatcher *watcher)
{
    if (watcher == m_localNetworkWatcher)
        return;
    delete m_localNetworkWatcher;
    // Set before the signal below, so a slot that calls localNetworks() already reads the new
    // watcher, or an empty list after null.
    m_localNetworkWatcher = watcher;
    if (watcher) {
        watcher->setParent(this);
        connect(watcher, &LocalNetworkWatcher::networksChanged, this, &NetworkInformationSource::localNetworksChanged);
    }
    emit localNetworksChanged();
}
