/*
 * Works out the IPv4 addresses a server can be reached at and builds links from a given one.
 * Setting a source, a change in a followed list or device, and the end of a source lead to
 * update(), which renews its connections, collects the addresses afresh and stores them in
 * m_addresses. The interfaces are asked first; the devices count only when these yield nothing.
 * The getters read the stored list, so they cost no new search.
 */
#include "network/serveraddresslookup.h"

#include "network/networkdevice.h"
#include "network/networkinfo.h"
#include "network/networkinterfaces.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessnetworkdevices.h"

#include <QHostAddress>
#include <QUrl>

#include <algorithm>

namespace {

// The order in which the kinds of interface are asked; any other kind
// comes after them, loopback never.
int kindRank(const QString &kind)
{
    // The lower rank comes first in the sorted result.
    if (kind == QLatin1String("ethernet"))
        return 0;
    if (kind == QLatin1String("wifi"))
        return 1;
    return 2;
}

// address() looks the text up under the same "address" key, so both spellings have to stay alike.
QVariantMap entry(const QString &interface, const QString &address)
{
    return {{QStringLiteral("interfaceName"), interface}, {QStringLiteral("address"), address}};
}

} // namespace

ServerAddressLookup::ServerAddressLookup(QObject *parent)
    : QObject(parent)
{
}

NetworkInfo *ServerAddressLookup::networkInfo() const
{
    return m_networkInfo;
}

void ServerAddressLookup::setNetworkInfo(NetworkInfo *networkInfo)
{
    if (m_networkInfo == networkInfo)
        return;
    // This cuts only the connection to the old source itself. Those to its lists and devices are
    // held as handles and are dropped by the update() below.
    if (m_networkInfo)
        m_networkInfo->disconnect(this);
    m_networkInfo = networkInfo;
    // Gone, it has no address to give.
    if (networkInfo)
        connect(networkInfo, &QObject::destroyed, this, &ServerAddressLookup::update);
    emit networkInfoChanged();
    update();
}

NetworkManager *ServerAddressLookup::networkManager() const
{
    return m_networkManager;
}

void ServerAddressLookup::setNetworkManager(NetworkManager *networkManager)
{
    if (m_networkManager == networkManager)
        return;
    if (m_networkManager)
        m_networkManager->disconnect(this);
    m_networkManager = networkManager;
    // A QPointer is already null when destroyed is emitted, so the update() started by it skips
    // the manager instead of reaching into an object that is being torn down.
    if (networkManager)
        connect(networkManager, &QObject::destroyed, this, &ServerAddressLookup::update);
    emit networkManagerChanged();
    update();
}

QString ServerAddressLookup::address() const
{
    // update() stores the list with the best entry in front, so the first one is the answer.
    return m_addresses.isEmpty() ? QString() : m_addresses.first().toMap().value(QStringLiteral("address")).toString();
}

QVariantList ServerAddressLookup::addresses() const
{
    return m_addresses;
}

QString ServerAddressLookup::usableAddress(const QString &text)
{
    // A text ending in "/24" loses that part; one without a slash is kept whole.
    const QString bare = text.section(QLatin1Char('/'), 0, 0).trimmed();
    QHostAddress address;
    // An IPv6 text parses as well, so the protocol has to be checked on top of setAddress().
    if (bare.isEmpty() || !address.setAddress(bare) || address.protocol() != QHostAddress::IPv4Protocol)
        return QString();
    // Refusing the unspecified address matters to webUrl() too: a web server listening on every
    // interface names no single host, and the empty result makes the link use the server's
    // address.
    if (address.isLoopback() || address.isLinkLocal() || address.isMulticast() || address.isBroadcast()
        || address == QHostAddress(QHostAddress::AnyIPv4))
        return QString();
    return address.toString();
}

QString ServerAddressLookup::webUrl(const QString &serverAddress, const QString &listenAddress, int port, bool secure,
                                   const QString &path) const
{
    QString host = usableAddress(listenAddress);
    if (host.isEmpty())
        host = usableAddress(serverAddress);
    // Port 65535 still passes, while 0 and 65536 give an empty text.
    if (host.isEmpty() || port <= 0 || port > 65535)
        return QString();
    // Only an address checked above becomes the host: nothing the server
    // names can turn the link into another one.
    QUrl url;
    url.setScheme(secure ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    // QUrl treats a path without a leading slash as invalid next to a host, so "debug" becomes
    // "/debug" and an empty path becomes "/".
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url.toString();
}

// Connects the signals for added, removed, reset and changed rows to update() and keeps the
// handles, so that the next run can cut exactly these. A null list is passed over.
void ServerAddressLookup::follow(QAbstractItemModel *list)
{
    if (!list)
        return;
    const auto changed = [this]() { update(); };
    m_listWatches << connect(list, &QAbstractItemModel::rowsInserted, this, changed)
                  << connect(list, &QAbstractItemModel::rowsRemoved, this, changed)
                  << connect(list, &QAbstractItemModel::modelReset, this, changed)
                  << connect(list, &QAbstractItemModel::dataChanged, this, changed);
}

void ServerAddressLookup::update()
{
    // Each run connects the lists anew. Without cutting the old connections first they would pile
    // up, and one change would start update() several times.
    for (const QMetaObject::Connection &watch : qAsConst(m_listWatches))
        disconnect(watch);
    m_listWatches.clear();
    if (m_networkInfo)
        follow(m_networkInfo->interfaces());
    if (m_networkManager) {
        follow(m_networkManager->wiredNetworkDevices());
        follow(m_networkManager->wirelessNetworkDevices());
    }

    QVariantList addresses = fromInterfaces();
    // Once the interfaces give an address, no device can alter the result, so the device watches
    // are dropped. fromDevices() sets them up itself.
    if (addresses.isEmpty())
        addresses = fromDevices();
    else
        watchDevices({});
    if (addresses == m_addresses)
        return;
    // address() reads m_addresses, so the old value has to be taken before the list is
    // overwritten. When a second address joins behind an unchanged first one, only
    // addressesChanged is emitted.
    const QString before = address();
    m_addresses = addresses;
    emit addressesChanged();
    if (address() != before)
        emit addressChanged();
}

QVariantList ServerAddressLookup::fromInterfaces() const
{
    const NetworkInterfaces *interfaces = m_networkInfo ? m_networkInfo->interfaces() : nullptr;
    if (!interfaces)
        return {};
    // Pairs of rank and entry, sorted by rank alone: wifi A, ethernet B, wifi C have ranks 1, 0, 1
    // and come out as B, A, C.
    QList<std::pair<int, QVariantMap>> found;
    for (int row = 0; row < interfaces->count(); ++row) {
        const QVariantMap interface = interfaces->get(row);
        const QString kind = interface.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("loopback"))
            continue;
        const QString name = interface.value(QStringLiteral("name")).toString();
        const QVariantList addresses = interface.value(QStringLiteral("ipv4Addresses")).toList();
        for (const QVariant &address : addresses) {
            // Addresses are judged one by one, so an interface can give several entries or none.
            const QString usable = usableAddress(address.toMap().value(QStringLiteral("address")).toString());
            if (!usable.isEmpty())
                found.append({kindRank(kind), entry(name, usable)});
        }
    }
    // The list's order within a kind.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &left, const auto &right) { return left.first < right.first; });
    QVariantList result;
    for (const auto &address : qAsConst(found))
        result.append(address.second);
    return result;
}

// Gives one entry at most, and is not const because it also renews the device watches.
QVariantList ServerAddressLookup::fromDevices()
{
    QList<NetworkDevice *> devices;
    if (m_networkManager) {
        devices = m_networkManager->wiredNetworkDevices()->items()
                + m_networkManager->wirelessNetworkDevices()->items();
    }
    // All devices are watched, before the loop can return early: one that is not activated yet may
    // decide the result later, and only its stateChanged would tell.
    watchDevices(devices);
    for (const NetworkDevice *device : qAsConst(devices)) {
        if (device->state() != NetworkDevice::NetworkDeviceStateActivated)
            continue;
        // The first activated device decides, with or without an address.
        const QStringList addresses = device->ipv4Addresses();
        for (const QString &text : addresses) {
            const QString usable = usableAddress(text);
            if (!usable.isEmpty())
                return {entry(device->interface(), usable)};
        }
        return {};
    }
    return {};
}

// Replaces the former watches by those for the given devices; an empty list just ends the
// watching.
void ServerAddressLookup::watchDevices(const QList<NetworkDevice *> &devices)
{
    for (const QMetaObject::Connection &watch : qAsConst(m_deviceWatches))
        disconnect(watch);
    m_deviceWatches.clear();
    // A device's addresses are no row of its list: they are watched on the
    // device itself.
    for (NetworkDevice *device : devices) {
        m_deviceWatches << connect(device, &NetworkDevice::ipv4AddressesChanged, this, &ServerAddressLookup::update)
                        << connect(device, &NetworkDevice::stateChanged, this, &ServerAddressLookup::update);
    }
}
