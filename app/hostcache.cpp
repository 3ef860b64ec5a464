/*
 * Turns typed addresses into hosts and keeps known hosts in the settings across restarts. The
 * constructor fills the host list from the settings; cacheHost later writes one host back, as a
 * group named by its uuid with a numbered subgroup per connection, which is the layout
 * loadFromDisk reads. Both create functions go through urlFromAddress first, so they share its
 * rules for what counts as an address.
 */
#include "hostcache.h"

#include "applicationloggingcategories.h"
#include "connection/zintuhosts.h"

#include <QHostAddress>
#include <QSettings>

namespace {

const QString cacheGroup = QStringLiteral("HostCache");

bool isServerScheme(const QString &scheme)
{
    return scheme == QLatin1String("zintu") || scheme == QLatin1String("zintus") || scheme == QLatin1String("ws")
            || scheme == QLatin1String("wss");
}

} // namespace

HostCache::HostCache(QObject *parent)
    : QObject(parent)
    , m_hosts(new ZintuHosts(this))
{
    loadFromDisk();
}

ZintuHosts *HostCache::zintuHosts() const
{
    return m_hosts;
}

QUrl HostCache::urlFromAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("zintus://") + text, QUrl::StrictMode);
    // port() is -1 where the text names no port, so this test refuses a missing port as well as
    // port 0.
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
    if (!host || host->uuid().isNull())
        return;
    QSettings settings;
    settings.beginGroup(cacheGroup);
    const QString key = host->uuid().toString(QUuid::WithBraces);
    // Clears the connection subgroups of an earlier write: with three before and two now, the old
    // "2" would otherwise stay and be loaded at the next start.
    settings.remove(key);
    settings.beginGroup(key);
    settings.setValue(QStringLiteral("name"), host->name());
    const QList<Connection::BearerType> bearers = {Connection::BearerTypeCloud, Connection::BearerTypeLoopback,
                                                   Connection::BearerTypeLan, Connection::BearerTypeWan,
                                                   Connection::BearerTypeBluetooth};
    int index = 0;
    for (Connection::BearerType bearer : bearers) {
        Connection *connection = host->connections()->bestMatch(bearer);
        if (!connection)
            continue;
        // The index advances only for a bearer that has a match, so the groups are numbered
        // without gaps: two matches give "0" and "1".
        settings.beginGroup(QString::number(index++));
        settings.setValue(QStringLiteral("url"), connection->url());
        // Stored as a number that loadFromDisk casts back, so renumbering the enum would change
        // the meaning of entries already saved.
        settings.setValue(QStringLiteral("bearerType"), int(connection->bearerType()));
        settings.setValue(QStringLiteral("secure"), connection->secure());
        settings.setValue(QStringLiteral("displayName"), connection->displayName());
        settings.setValue(QStringLiteral("manual"), connection->manual());
        settings.endGroup();
    }
    settings.endGroup();
    settings.endGroup();
}

void HostCache::loadFromDisk()
{
    QSettings settings;
    settings.beginGroup(cacheGroup);
    const QStringList hostGroups = settings.childGroups();
    for (const QString &hostGroup : hostGroups) {
        // A group name that is not a uuid parses as null and is skipped.
        const QUuid uuid(hostGroup);
        if (uuid.isNull())
            continue;
        settings.beginGroup(hostGroup);
        ZintuHost *host = m_hosts->find(uuid);
        // A host already in the list keeps its name and only gains connections.
        if (!host) {
            host = new ZintuHost(m_hosts);
            host->setName(settings.value(QStringLiteral("name")).toString());
            host->setUuid(uuid);
            m_hosts->addHost(host);
        }
        qCDebug(dcApplication()) << "Loaded host from cache" << host->name() << uuid;
        const QStringList connectionGroups = settings.childGroups();
        for (const QString &connectionGroup : connectionGroups) {
            settings.beginGroup(connectionGroup);
            const QUrl url(settings.value(QStringLiteral("url")).toString());
            // A URL the host already has is skipped, so that a repeated entry adds no second
            // connection.
            if (url.isValid() && !host->connections()->find(url)) {
                auto *connection = new Connection(
                        url, Connection::BearerType(settings.value(QStringLiteral("bearerType")).toInt()),
                        settings.value(QStringLiteral("secure")).toBool(),
                        settings.value(QStringLiteral("displayName")).toString());
                connection->setManual(settings.value(QStringLiteral("manual")).toBool());
                host->connections()->addConnection(connection);
            }
            settings.endGroup();
        }
        settings.endGroup();
    }
}
