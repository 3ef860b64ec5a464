/*
 * Works out one IPv4 address, first from the interfaces of the network info and, if they give
 * none, from the devices of the network manager. The setters and the watched signals all lead to
 * update(), which renews the watches, searches again and emits addressChanged() only for a
 * different result. List watches and device watches are kept apart, since the device watches are
 * needed only while the interfaces give no address.
 */
#include "experiences/evdash/evdashaddress.h"

#include "network/networkdevice.h"
#include "network/networkinfo.h"
#include "network/networkinterfaces.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessnetworkdevices.h"

#include <QHostAddress>

namespace {

// The order in which the kinds of interface are asked; any other kind
// comes after them, loopback never.
int kindRank(const QString &kind)
{
    if (kind == QLatin1String("ethernet"))
        return 0;
    if (kind == QLatin1String("wifi"))
        return 1;
    return 2;
}

} // namespace

EvDashAddress::EvDashAddress(QObject *parent)
    : QObject(parent)
{
}

NetworkInfo *EvDashAddress::networkInfo() const
{
    return m_networkInfo;
}

void EvDashAddress::setNetworkInfo(NetworkInfo *networkInfo)
{
    if (m_networkInfo == networkInfo)
        return;
    // This ends the connections from the old object itself, its destroyed signal included. The
    // watches on its interface list are ended by update().
    if (m_networkInfo)
        m_networkInfo->disconnect(this);
    m_networkInfo = networkInfo;
    // Gone, it has no address to give.
    if (networkInfo)
        connect(networkInfo, &QObject::destroyed, this, &EvDashAddress::update);
    emit networkInfoChanged();
    update();
}

NetworkManager *EvDashAddress::networkManager() const
{
    return m_networkManager;
}

void EvDashAddress::setNetworkManager(NetworkManager *networkManager)
{
    if (m_networkManager == networkManager)
        return;
    if (m_networkManager)
        m_networkManager->disconnect(this);
    m_networkManager = networkManager;
    if (networkManager)
        connect(networkManager, &QObject::destroyed, this, &EvDashAddress::update);
    emit networkManagerChanged();
    update();
}

QString EvDashAddress::address() const
{
    return m_address;
}

QString EvDashAddress::usableAddress(const QString &text)
{
    // A prefix length such as "/24" is cut off, since QHostAddress::setAddress() does not take it.
    // Text without a slash stays whole.
    const QString bare = text.section(QLatin1Char('/'), 0, 0).trimmed();
    QHostAddress address;
    if (bare.isEmpty() || !address.setAddress(bare) || address.protocol() != QHostAddress::IPv4Protocol)
        return QString();
    // A loopback address leads back to whichever machine uses it, and a link-local one holds only
    // on its own network segment, so neither is given out.
    if (address.isLoopback() || address.isLinkLocal())
        return QString();
    return address.toString();
}

void EvDashAddress::follow(QAbstractItemModel *list)
{
    if (!list)
        return;
    const auto changed = [this]() { update(); };
    // The handles are kept so that update() can end exactly these connections and leave the others
    // in place.
    m_listWatches << connect(list, &QAbstractItemModel::rowsInserted, this, changed)
                  << connect(list, &QAbstractItemModel::rowsRemoved, this, changed)
                  << connect(list, &QAbstractItemModel::modelReset, this, changed)
                  << connect(list, &QAbstractItemModel::dataChanged, this, changed);
}

void EvDashAddress::update()
{
    // The old watches go before new ones are made. Otherwise each run would add another set, and
    // one change in a list would call update() several times.
    for (const QMetaObject::Connection &watch : qAsConst(m_listWatches))
        disconnect(watch);
    m_listWatches.clear();
    if (m_networkInfo)
        follow(m_networkInfo->interfaces());
    if (m_networkManager) {
        follow(m_networkManager->wiredNetworkDevices());
        follow(m_networkManager->wirelessNetworkDevices());
    }

    // The interfaces come first. When they give an address, the device watches are dropped; when
    // they do not, fromDevices() sets them anew.
    QString address = fromInterfaces();
    if (address.isEmpty())
        address = fromDevices();
    else
        watchDevices({});
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged();
}

QString EvDashAddress::fromInterfaces() const
{
    const NetworkInterfaces *interfaces = m_networkInfo ? m_networkInfo->interfaces() : nullptr;
    if (!interfaces)
        return QString();
    QString best;
    // One above the highest rank of kindRank(), so the first usable interface is taken whatever
    // its kind.
    int bestRank = 3;
    for (int row = 0; row < interfaces->count(); ++row) {
        const QVariantMap entry = interfaces->get(row);
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        const int rank = kindRank(kind);
        // An equal rank does not replace the best one, so the first row of a kind wins. With
        // usable wifi, ethernet and ethernet rows, wifi is taken with rank 1, the first ethernet
        // replaces it with 0 and the second is skipped.
        if (kind == QLatin1String("loopback") || rank >= bestRank)
            continue;
        const QVariantList addresses = entry.value(QStringLiteral("ipv4Addresses")).toList();
        for (const QVariant &address : addresses) {
            const QString usable = usableAddress(address.toMap().value(QStringLiteral("address")).toString());
            // The rank is taken only together with an address: an ethernet interface without a
            // usable one does not keep wifi from being chosen.
            if (!usable.isEmpty()) {
                best = usable;
                bestRank = rank;
                break;
            }
        }
    }
    return best;
}

QString EvDashAddress::fromDevices()
{
    QList<NetworkDevice *> devices;
    if (m_networkManager) {
        // Wired devices stand before wireless ones, so an activated wired device decides first.
        devices = m_networkManager->wiredNetworkDevices()->items()
                + m_networkManager->wirelessNetworkDevices()->items();
    }
    // All devices are watched, before the search can return early, because a device passed over
    // now may be activated later.
    watchDevices(devices);
    for (const NetworkDevice *device : qAsConst(devices)) {
        if (device->state() != NetworkDevice::NetworkDeviceStateActivated)
            continue;
        // The first activated device decides, with or without an address.
        const QStringList addresses = device->ipv4Addresses();
        for (const QString &text : addresses) {
            const QString usable = usableAddress(text);
            if (!usable.isEmpty())
                return usable;
        }
        return QString();
    }
    return QString();
}

void EvDashAddress::watchDevices(const QList<NetworkDevice *> &devices)
{
    // An empty list of devices just ends the watches.
    for (const QMetaObject::Connection &watch : qAsConst(m_deviceWatches))
        disconnect(watch);
    m_deviceWatches.clear();
    // A device's addresses are no row of its list: they are watched on the
    // device itself.
    for (NetworkDevice *device : devices) {
        m_deviceWatches << connect(device, &NetworkDevice::ipv4AddressesChanged, this, &EvDashAddress::update)
                        << connect(device, &NetworkDevice::stateChanged, this, &EvDashAddress::update);
    }
}
