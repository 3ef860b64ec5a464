#include "zeroconfdiscovery.h"

#include "connection/discovery/avahizeroconfbrowser.h"
#include "connection/discovery/discoveryloggingcategories.h"
#include "connection/hosts/zintuhosts.h"
#include "core/displayablename.h"

namespace {

const QString jsonRpcType = QStringLiteral("_jsonrpc._tcp");
const QString webSocketType = QStringLiteral("_ws._tcp");

} // namespace

ZeroconfDiscovery::Announcement ZeroconfDiscovery::readAnnouncement(const ZeroconfService &service)
{
    Announcement announcement;
    announcement.uuid = QUuid(QString::fromUtf8(service.txt.value("uuid")));
    announcement.name = displayableName(QString::fromUtf8(service.txt.value("name")));
    announcement.version = QString::fromUtf8(service.txt.value("serverVersion"));
    const QByteArray sslEnabled = service.txt.value("sslEnabled").toLower();
    announcement.sslEnabled = sslEnabled == "true" || sslEnabled == "1";

    // Arrival and removal use the same test, so a type reported with a
    // suffix still finds its connection when it goes.
    QString scheme;
    if (service.type.startsWith(jsonRpcType))
        scheme = announcement.sslEnabled ? QStringLiteral("zintus") : QStringLiteral("zintu");
    else if (service.type.startsWith(webSocketType))
        scheme = announcement.sslEnabled ? QStringLiteral("wss") : QStringLiteral("ws");
    announcement.url.setScheme(scheme);
    announcement.url.setHost(service.ip.toString());
    announcement.url.setPort(service.port);
    return announcement;
}

ZeroconfDiscovery::ZeroconfDiscovery(ZintuHosts *hosts, QObject *parent)
    : ZeroconfDiscovery(hosts, [](QObject *browserParent) { return new AvahiZeroconfBrowser(browserParent); },
                        parent)
{
}

ZeroconfDiscovery::ZeroconfDiscovery(ZintuHosts *hosts, const BrowserFactory &browserFactory, QObject *parent)
    : DiscoveryBackend(parent)
    , m_hosts(hosts)
{
    m_jsonRpcBrowser = startBrowser(browserFactory, jsonRpcType);
    m_webSocketBrowser = startBrowser(browserFactory, webSocketType);
}

ZeroconfDiscovery::~ZeroconfDiscovery()
{
    qCInfo(dcZeroConf()) << "Shutting down service browsers";
}

ZeroconfBrowser *ZeroconfDiscovery::startBrowser(const BrowserFactory &browserFactory, const QString &type)
{
    ZeroconfBrowser *browser = browserFactory(this);
    connect(browser, &ZeroconfBrowser::serviceAdded, this, &ZeroconfDiscovery::serviceEntryAdded);
    connect(browser, &ZeroconfBrowser::serviceUpdated, this, &ZeroconfDiscovery::serviceEntryAdded);
    connect(browser, &ZeroconfBrowser::serviceRemoved, this, &ZeroconfDiscovery::serviceEntryRemoved);
    browser->startBrowser(type);
    qCInfo(dcZeroConf()).noquote() << "Created service browser for" << type + QLatin1Char(':')
                                   << browser->browserExists();
    return browser;
}

bool ZeroconfDiscovery::available() const
{
    return (m_jsonRpcBrowser && m_jsonRpcBrowser->browserExists())
            || (m_webSocketBrowser && m_webSocketBrowser->browserExists());
}

bool ZeroconfDiscovery::discovering() const
{
    return available();
}

QString ZeroconfDiscovery::announcementKey(const ZeroconfService &entry)
{
    return QStringLiteral("%1/%2/%3/%4").arg(entry.interfaceIndex).arg(entry.protocol).arg(entry.type, entry.name);
}

void ZeroconfDiscovery::serviceEntryAdded(const ZeroconfService &entry)
{
    const Announcement announcement = readAnnouncement(entry);
    // Without a uuid in its record a service cannot be told apart from other
    // servers'; all such would be mixed into one host.
    // A service of another type, or on port 0, names no place to connect to.
    // Another machine's loopback address is this machine's: whatever listens
    // here is not the server that machine announced.
    if (!entry.name.startsWith(QLatin1String("zintu")) || entry.ip.isNull()
        || entry.ip.toString().startsWith(QLatin1String("fe80")) || announcement.uuid.isNull()
        || announcement.url.scheme().isEmpty() || entry.port == 0 || (entry.remote && entry.ip.isLoopback())) {
        qCDebug(dcZeroConf()) << "Skipping service entry:" << entry << entry.ip << entry.txt << entry.type;
        return;
    }
    qCDebug(dcZeroConf()) << "Service discovered" << entry.type << entry.name << " IP:" << entry.ip.toString()
                          << entry.txt;
    qCDebug(dcZeroConf()) << "Service entry added" << announcement.name << announcement.uuid
                          << announcement.sslEnabled;

    // An update may move the announcement to another address or port, or to
    // another server: what it stood for before is withdrawn.
    const QString key = announcementKey(entry);
    const Announced announced{announcement.uuid, announcement.url};
    const auto previous = m_live.constFind(key);
    if (previous != m_live.constEnd() && !(*previous == announced)) {
        const Announced before = *previous;
        m_live.insert(key, announced);
        withdraw(before);
    } else {
        m_live.insert(key, announced);
    }

    // The announcement is news of the server to every host of it: a link
    // through another of its addresses may then come back here.
    QList<ZintuHost *> hosts = m_hosts->findAll(announcement.uuid);
    if (hosts.isEmpty()) {
        auto *host = new ZintuHost(m_hosts);
        host->setUuid(announcement.uuid);
        qCInfo(dcZeroConf()) << "Adding new host:" << announcement.name << announcement.uuid;
        m_hosts->addHost(host);
        hosts.append(host);
    }
    for (ZintuHost *host : std::as_const(hosts))
        announceOn(host, announcement, entry.ip.isLoopback());
}

void ZeroconfDiscovery::announceOn(ZintuHost *host, const Announcement &announcement, bool loopback)
{
    host->setAnnouncedName(announcement.name);
    host->setVersion(announcement.version);

    if (Connection *connection = host->connections()->find(announcement.url)) {
        qCInfo(dcZeroConf()) << "Setting connection online:" << host->name() << announcement.url.toString();
        connection->setOnline(true);
        return;
    }
    qCInfo(dcZeroConf()) << "Adding new connection to host:" << host->name() << announcement.url.toString();
    const Connection::BearerType bearerType = loopback ? Connection::BearerTypeLoopback : Connection::BearerTypeLan;
    auto *connection = new Connection(announcement.url, bearerType, announcement.sslEnabled, QStringLiteral("mDNS"));
    connection->setOnline(true);
    host->connections()->addConnection(connection);
}

void ZeroconfDiscovery::serviceEntryRemoved(const ZeroconfService &entry)
{
    // Only announcements that were taken count; the removal says what was
    // withdrawn, the arrival what it stood for.
    const auto live = m_live.constFind(announcementKey(entry));
    if (live == m_live.constEnd())
        return;
    const Announced announced = *live;
    m_live.erase(live);
    qCDebug(dcZeroConf()) << "Service entry removed" << entry.name;
    withdraw(announced);
}

void ZeroconfDiscovery::withdraw(const Announced &announced)
{
    for (const Announced &other : std::as_const(m_live)) {
        if (other == announced) {
            qCDebug(dcZeroConf()) << "Still announced elsewhere:" << announced.url.toString();
            return;
        }
    }
    const QList<ZintuHost *> hosts = m_hosts->findAll(announced.uuid);
    for (ZintuHost *host : hosts) {
        if (Connection *connection = host->connections()->find(announced.url)) {
            qCInfo(dcZeroConf()) << "Setting connection offline:" << host->name() << announced.url.toString();
            connection->setOnline(false);
        }
    }
}
