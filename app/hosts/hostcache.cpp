#include "hosts/hostcache.h"

#include "admin/tunnelproxyserverconfigurations.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <QHostAddress>

#include <optional>
#include <QUrlQuery>

namespace {

bool isServerScheme(const QString &scheme)
{
    return scheme == QLatin1String("zintu") || scheme == QLatin1String("zintus") || scheme == QLatin1String("ws")
            || scheme == QLatin1String("wss");
}

// The ports a server listens on unless told otherwise: its JSON-RPC
// interface (plain or TLS) on 2222, its WebSocket interface on 4444.
int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("zintu") || scheme == QLatin1String("zintus"))
        return 2222;
    if (scheme == QLatin1String("ws") || scheme == QLatin1String("wss"))
        return 4444;
    return -1;
}

bool isTunnelScheme(const QString &scheme)
{
    return scheme == QLatin1String("tunnel") || scheme == QLatin1String("tunnels");
}

// A tunnel URL names the proxy by host and port, and the server behind it
// by the query item "uuid" alone. The uuid is written without braces, so
// that one tunnel has one URL however it was typed.
QUrl tunnelUrlFrom(QUrl url)
{
    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    if (items.size() != 1 || items.first().first != QLatin1String("uuid") || url.host().isEmpty()
        || url.port() <= 0 || !url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasFragment())
        return QUrl();
    const QUuid uuid(items.first().second);
    if (uuid.isNull())
        return QUrl();
    QUrlQuery normalised;
    normalised.addQueryItem(QStringLiteral("uuid"), uuid.toString(QUuid::WithoutBraces));
    url.setQuery(normalised);
    return url;
}

} // namespace

namespace {

std::optional<ZintuDiscovery::Backends> &replacedBackends()
{
    static std::optional<ZintuDiscovery::Backends> backends;
    return backends;
}

} // namespace

void HostCache::setDiscoveryBackends(const ZintuDiscovery::Backends &backends)
{
    replacedBackends() = backends;
}

ZintuDiscovery::Backends HostCache::discoveryBackends()
{
    if (replacedBackends())
        return *replacedBackends();
    return ZintuDiscovery::platformBackends();
}

HostCache::HostCache(QObject *parent)
    : QObject(parent)
    , m_discovery(new ZintuDiscovery(discoveryBackends(), this))
    , m_hosts(m_discovery->zintuHosts())
{
    m_discovery->setBluetoothDiscoveryEnabled(false);
}

ZintuHosts *HostCache::zintuHosts() const
{
    return m_hosts;
}

ZintuDiscovery *HostCache::discovery() const
{
    return m_discovery;
}

QUrl HostCache::urlFromAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    // A uuid is often copied with its braces, which a strict reading of the
    // query refuses; the parts of a tunnel URL are checked one by one.
    if (text.startsWith(QLatin1String("tunnel://")) || text.startsWith(QLatin1String("tunnels://"))) {
        const QUrl tunnel(text, QUrl::TolerantMode);
        return tunnel.isValid() ? tunnelUrlFrom(tunnel) : QUrl();
    }
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("zintus://") + text, QUrl::StrictMode);
    if (!url.isValid() || !isServerScheme(url.scheme()) || url.host().isEmpty() || url.port() == 0
        || !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        || url.hasQuery() || url.hasFragment()) {
        return QUrl();
    }
    url.setPath(QString());
    // Stored with the port, so that the host keeps it whatever the default
    // becomes.
    if (url.port() < 0)
        url.setPort(defaultPort(url.scheme()));
    return url;
}

ZintuHost *HostCache::createHostForAddress(const QString &address)
{
    const QUrl url = urlFromAddress(address);
    if (!url.isValid())
        return nullptr;
    if (isTunnelScheme(url.scheme()))
        return hostForTunnel(url);
    // The host of a typed address lies outside; one on this machine gets the
    // loopback connection, which needs no network at all.
    if (QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost"))
        return m_hosts->createLanHost(url.host(), url);
    return m_hosts->createWanHost(url.host(), url);
}

ZintuHost *HostCache::hostForTunnel(const QUrl &url)
{
    // The proxy may join whichever server it likes: with the uuid set, the
    // session refuses any other server that answers.
    const QUuid uuid(QUrlQuery(url).queryItemValue(QStringLiteral("uuid")));
    if (ZintuHost *known = m_hosts->find(uuid)) {
        if (!known->connections()->find(url))
            known->connections()->addConnection(url, Connection::BearerTypeCloud,
                                                url.scheme() == QLatin1String("tunnels"),
                                                QStringLiteral("Remote proxy connection"), true);
        return known;
    }
    ZintuHost *host = m_hosts->createCloudHost(url.host(), url);
    host->setUuid(uuid);
    return host;
}

ZintuHost *HostCache::createLanHost(const QString &address)
{
    const QUrl url = urlFromAddress(address);
    if (!url.isValid())
        return nullptr;
    return m_hosts->createLanHost(url.host(), url);
}

ZintuHost *HostCache::find(const QUuid &uuid) const
{
    return m_hosts->find(uuid);
}

void HostCache::cacheHost(ZintuHost *host)
{
    m_discovery->cacheHost(host);
}

QUrl HostCache::tunnelUrl(const QString &address, int port, const QUuid &serverUuid, bool encrypted)
{
    if (address.isEmpty() || port <= 0 || port > 65535)
        return QUrl();
    QUrl url;
    url.setScheme(encrypted ? QStringLiteral("tunnels") : QStringLiteral("tunnel"));
    url.setHost(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    url.setPort(port);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("uuid"), serverUuid.toString(QUuid::WithoutBraces));
    url.setQuery(query);
    return url;
}

void HostCache::synchroniseTunnelConnections(ZintuHost *host, TunnelProxyServerConfigurations *proxies,
                                             const QUuid &serverUuid, Connection *inUse)
{
    if (!host || !proxies)
        return;
    QList<QUrl> wanted;
    const QList<ServerConfiguration *> entries = proxies->items();
    for (const ServerConfiguration *proxy : entries) {
        const QUrl url = tunnelUrl(proxy->address(), proxy->port(), serverUuid, proxy->sslEnabled());
        if (url.isValid() && !wanted.contains(url))
            wanted.append(url);
    }

    Connections *connections = host->connections();
    for (int row = connections->rowCount() - 1; row >= 0; --row) {
        Connection *connection = connections->get(row);
        if (connection->bearerType() == Connection::BearerTypeCloud && connection != inUse
            && !wanted.contains(connection->url()))
            connections->removeConnection(connection);
    }
    for (const QUrl &url : qAsConst(wanted)) {
        if (!connections->find(url))
            connections->addConnection(url, Connection::BearerTypeCloud, url.scheme() == QLatin1String("tunnels"),
                                       QStringLiteral("Remote proxy connection"), true);
    }
    cacheHost(host);
}
