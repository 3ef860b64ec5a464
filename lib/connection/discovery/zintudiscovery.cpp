/*
 * Runs several ways of finding servers behind one on/off switch and keeps a cache of hosts in
 * QSettings. Construction creates the shared host list and fills it from the cache; a back-end is
 * made by its factory only when a search first starts with its kind enabled, and each is handed
 * that same list. The enabled flags are read when a search starts, so switching a kind on during a
 * search has no effect until the next start. Saving and loading share one layout of nested groups
 * and keys and must change together.
 */
#include "zintudiscovery.h"

#include "connection/discovery/discoveryloggingcategories.h"
#include "connection/discovery/bluetoothservicediscovery.h"
#include "connection/discovery/discoverybackend.h"
#include "connection/discovery/upnpdiscovery.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <QSettings>

namespace {

// Part of the stored format: under another name, hosts saved earlier would no longer be found.
const QString cacheGroup = QStringLiteral("HostCache");

} // namespace

ZintuDiscovery::Backends ZintuDiscovery::platformBackends()
{
    Backends backends;
    backends.upnp = [](ZintuHosts *hosts, QObject *parent) { return new UpnpDiscovery(hosts, parent); };
    backends.zeroconf = [](ZintuHosts *hosts, QObject *parent) { return new ZeroconfDiscovery(hosts, parent); };
    backends.bluetooth = [](ZintuHosts *hosts, QObject *parent) {
        return new BluetoothServiceDiscovery(hosts, parent);
    };
    return backends;
}

ZintuDiscovery::ZintuDiscovery(QObject *parent)
    : ZintuDiscovery(platformBackends(), parent)
{
}

// The cache is loaded into the list before any back-end exists, so a search starts with the cached
// hosts already there.
ZintuDiscovery::ZintuDiscovery(const Backends &backends, QObject *parent)
    : QObject(parent)
    , m_factories(backends)
    , m_hosts(new ZintuHosts(this))
{
    loadFromDisk();
}

bool ZintuDiscovery::discovering() const
{
    return m_discovering;
}

bool ZintuDiscovery::bluetoothDiscoveryEnabled() const
{
    return m_bluetoothEnabled;
}

bool ZintuDiscovery::zeroconfDiscoveryEnable() const
{
    return m_zeroconfEnabled;
}

bool ZintuDiscovery::upnpDiscoveryEnabled() const
{
    return m_upnpEnabled;
}

ZintuHosts *ZintuDiscovery::zintuHosts() const
{
    return m_hosts;
}

DiscoveryBackend *ZintuDiscovery::ensureBackend(QPointer<DiscoveryBackend> &backend, const BackendFactory &factory)
{
    // The pointer is null before the first use and again once the back-end has been deleted, and
    // both cases make a new one. With an empty factory it stays null, which is why callers test
    // the result before starting it.
    if (!backend && factory)
        backend = factory(m_hosts, this);
    return backend;
}

void ZintuDiscovery::setDiscovering(bool discovering)
{
    if (m_discovering == discovering)
        return;
    // Records what was asked for, not whether a back-end is really searching: it becomes true even
    // with every kind disabled.
    m_discovering = discovering;

    if (discovering) {
        // mDNS browsing starts with its back-end and is left running.
        if (m_zeroconfEnabled)
            ensureBackend(m_zeroconf, m_factories.zeroconf);
        if (m_upnpEnabled) {
            if (DiscoveryBackend *upnp = ensureBackend(m_upnp, m_factories.upnp))
                upnp->discover();
        }
        if (m_bluetoothEnabled) {
            if (DiscoveryBackend *bluetooth = ensureBackend(m_bluetooth, m_factories.bluetooth))
                bluetooth->discover();
        }
    } else {
        // Tests the back-end, not the enabled flag: one that was never made has nothing to stop.
        if (m_upnp)
            m_upnp->stopDiscovery();
        if (m_bluetooth)
            m_bluetooth->stopDiscovery();
    }
    emit discoveringChanged();
}

void ZintuDiscovery::setBluetoothDiscoveryEnabled(bool enabled)
{
    if (m_bluetoothEnabled == enabled)
        return;
    m_bluetoothEnabled = enabled;
    // Sent before the back-end is stopped, so a directly connected slot sees the new flag while
    // the search may still be running.
    emit bluetoothDiscoveryEnabledChanged(enabled);
    if (!enabled && m_bluetooth && m_bluetooth->discovering())
        m_bluetooth->stopDiscovery();
}

void ZintuDiscovery::setZeroconfDiscoveryEnabled(bool enabled)
{
    if (m_zeroconfEnabled == enabled)
        return;
    m_zeroconfEnabled = enabled;
    emit zeroconfDiscoveryEnabledChanged(enabled);
    // Browsing lasts as long as the object lives, so it is ended by deleting the back-end, unlike
    // the other two kinds, which are stopped and kept.
    if (!enabled && m_zeroconf && m_zeroconf->discovering()) {
        // The next start makes a new one.
        m_zeroconf->deleteLater();
        // Deletion waits for the event loop, and until then the pointer would still be set.
        // Without this line a start in between would get the dying back-end from ensureBackend and
        // lose it soon after.
        m_zeroconf.clear();
    }
}

void ZintuDiscovery::setUpnpDiscoveryEnabled(bool enabled)
{
    if (m_upnpEnabled == enabled)
        return;
    m_upnpEnabled = enabled;
    emit upnpDiscoveryEnabledChanged(enabled);
    if (!enabled && m_upnp && m_upnp->discovering())
        m_upnp->stopDiscovery();
}

void ZintuDiscovery::cacheHost(ZintuHost *host)
{
    // Without a uuid the entry could not be told apart from other servers'.
    if (!host || host->uuid().isNull())
        return;
    QSettings settings;
    settings.beginGroup(cacheGroup);
    const QString key = host->uuid().toString(QUuid::WithBraces);
    // Clears the host's old entry first. If it had connections 0, 1 and 2 and now has two, group 2
    // would otherwise survive and be loaded again.
    settings.remove(key);
    settings.beginGroup(key);
    settings.setValue(QStringLiteral("name"), host->name());
    const QList<Connection::BearerType> bearers = {Connection::BearerTypeCloud, Connection::BearerTypeLoopback,
                                                   Connection::BearerTypeLan, Connection::BearerTypeWan,
                                                   Connection::BearerTypeBluetooth};
    // Counts the connections written, not the bearer types tried: a host with only LAN and
    // Bluetooth connections gets groups 0 and 1. At most one connection per bearer type is kept.
    int index = 0;
    for (Connection::BearerType bearer : bearers) {
        Connection *connection = host->connections()->bestMatch(bearer);
        if (!connection)
            continue;
        settings.beginGroup(QString::number(index++));
        settings.setValue(QStringLiteral("url"), connection->url());
        // Stored as the enum's number, so renumbering the enum would change the meaning of entries
        // already on disk.
        settings.setValue(QStringLiteral("bearerType"), int(connection->bearerType()));
        settings.setValue(QStringLiteral("secure"), connection->secure());
        settings.setValue(QStringLiteral("displayName"), connection->displayName());
        settings.setValue(QStringLiteral("manual"), connection->manual());
        settings.endGroup();
    }
    settings.endGroup();
    settings.endGroup();
}

void ZintuDiscovery::loadFromDisk()
{
    QSettings settings;
    settings.beginGroup(cacheGroup);
    const QStringList hostGroups = settings.childGroups();
    for (const QString &hostGroup : hostGroups) {
        // An entry without identity cannot be matched to a server, and
        // several such would be mixed into one host.
        const QUuid uuid(hostGroup);
        if (uuid.isNull()) {
            qCWarning(dcDiscovery()) << "Skipping cached host without uuid:" << hostGroup;
            continue;
        }
        settings.beginGroup(hostGroup);
        // Different spellings of one uuid, such as with and without braces, parse to the same
        // value. Such groups share one host, which keeps the name from the first.
        ZintuHost *host = m_hosts->find(uuid);
        if (!host) {
            host = new ZintuHost(m_hosts);
            host->setConfirmedName(settings.value(QStringLiteral("name")).toString());
            host->setUuid(uuid);
            m_hosts->addHost(host);
        }
        qCDebug(dcDiscovery()) << "Loaded Host from cache" << host->name() << host->uuid();
        const QStringList connectionGroups = settings.childGroups();
        for (const QString &connectionGroup : connectionGroups) {
            settings.beginGroup(connectionGroup);
            const QUrl url(settings.value(QStringLiteral("url")).toString());
            // The URL identifies a connection within its host, so a repeated one is dropped. An
            // mDNS announcement of the same URL later finds this cached connection and sets it
            // online instead of adding a second.
            if (!host->connections()->find(url)) {
                auto *connection = new Connection(
                        url, Connection::BearerType(settings.value(QStringLiteral("bearerType")).toInt()),
                        settings.value(QStringLiteral("secure")).toBool(),
                        settings.value(QStringLiteral("displayName")).toString());
                connection->setManual(settings.value(QStringLiteral("manual")).toBool());
                host->connections()->addConnection(connection);
                qCDebug(dcDiscovery()) << "|- Connection:" << connectionGroup << url
                                       << connection->bearerType() << "secure:" << connection->secure();
            }
            settings.endGroup();
        }
        settings.endGroup();
    }
}
