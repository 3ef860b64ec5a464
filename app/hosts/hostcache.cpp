#include "hosts/hostcache.h"

#include "admin/tunnelproxyserverconfigurations.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace {

bool isServerScheme(const QString &scheme)
{
    return scheme == QLatin1String("zintu") || scheme == QLatin1String("zintus") || scheme == QLatin1String("ws")
            || scheme == QLatin1String("wss");
}

} // namespace

HostCache::HostCache(QObject *parent)
    : QObject(parent)
    , m_discovery(new ZintuDiscovery(this))
    , m_hosts(m_discovery->zintuHosts())
{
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
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("zintus://") + text, QUrl::StrictMode);
    if (!url.isValid() || !isServerScheme(url.scheme()) || url.host().isEmpty() || url.port() <= 0
        || !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        || url.hasQuery() || url.hasFragment()) {
        return QUrl();
    }
    url.setPath(QString());
    return url;
}

ZintuHost *HostCache::createHostForAddress(const QString &address)
{
    const QUrl url = urlFromAddress(address);
    if (!url.isValid())
        return nullptr;
    // The host of a typed address lies outside; one on this machine gets the
    // loopback connection, which needs no network at all.
    if (QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost"))
        return m_hosts->createLanHost(url.host(), url);
    return m_hosts->createWanHost(url.host(), url);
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
