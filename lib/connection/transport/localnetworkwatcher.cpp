/*
 * Lists the addresses of this machine's running interfaces and looks again on a timer. poll()
 * compares each new list with the stored one and signals only a difference, while networks() and
 * reaches() answer from the stored list, which may lag by up to one interval.
 */
#include "localnetworkwatcher.h"

#include <QDebug>

QDebug operator<<(QDebug debug, const LocalNetwork &network)
{
    // Puts the caller's spacing back after nospace().
    QDebugStateSaver saver(debug);
    debug.nospace() << "LocalNetwork(" << network.type << ", " << network.ip.toString() << "/" << network.prefixLength
                    << ")";
    return debug;
}

QList<LocalNetwork> LocalNetworkWatcher::platformNetworks()
{
    QList<LocalNetwork> networks;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            // An interface with only an IPv6 link-local address is still
            // waiting for its network.
            if (ip.isNull() || ip.isLoopback()
                || (ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isLinkLocal()))
                continue;
            // One entry per address, so an interface with both an IPv4 and an IPv6 address appears
            // twice.
            networks.append({networkInterface.type(), ip, entry.prefixLength()});
        }
    }
    return networks;
}

LocalNetworkWatcher::LocalNetworkWatcher(QObject *parent)
    : LocalNetworkWatcher(&LocalNetworkWatcher::platformNetworks, 2000, parent)
{
}

// The provider is asked once right here, so the list is filled from the start and the first
// networks bring no signal.
LocalNetworkWatcher::LocalNetworkWatcher(const Provider &provider, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_networks(provider())
{
    // No platform signal covers every case (addresses, routes, links), and a
    // look every few seconds costs one query of the kernel.
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LocalNetworkWatcher::poll);
    m_timer.start();
}

QList<LocalNetwork> LocalNetworkWatcher::networks() const
{
    return m_networks;
}

bool LocalNetworkWatcher::reaches(const QHostAddress &address) const
{
    if (address.isLoopback())
        return true;
    for (const LocalNetwork &network : m_networks) {
        if (address.isInSubnet(network.ip, network.prefixLength))
            return true;
    }
    return false;
}

void LocalNetworkWatcher::poll()
{
    QList<LocalNetwork> networks = m_provider();
    // The order counts too: the same networks listed differently are taken as a change.
    if (networks == m_networks)
        return;
    // Stored before the signal, so that receivers asking networks() or reaches() get the new
    // state.
    m_networks = networks;
    emit networksChanged();
}
