#ifndef ZEROCONFDISCOVERY_H
#define ZEROCONFDISCOVERY_H

#include "connection/discovery/discoverybackend.h"
#include "connection/discovery/zeroconfbrowser.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <functional>

class ZintuHost;
class ZintuHosts;

// Finds servers that announce their JSON-RPC ("_jsonrpc._tcp") and WebSocket
// ("_ws._tcp") interfaces through mDNS, and follows them going offline.
// Browsing runs from construction for as long as the object lives.
class ZeroconfDiscovery : public DiscoveryBackend
{
    Q_OBJECT

public:
    using BrowserFactory = std::function<ZeroconfBrowser *(QObject *parent)>;

    // What one announcement says about its server.
    struct Announcement
    {
        QUuid uuid;
        QString name;
        QString version;
        bool sslEnabled = false;
        QUrl url; // empty scheme for service types other than the two
    };
    static Announcement readAnnouncement(const ZeroconfService &service);

    // Browses through the platform's mDNS daemon.
    explicit ZeroconfDiscovery(ZintuHosts *hosts, QObject *parent = nullptr);
    ZeroconfDiscovery(ZintuHosts *hosts, const BrowserFactory &browserFactory, QObject *parent = nullptr);
    ~ZeroconfDiscovery() override;

    bool available() const;
    bool discovering() const override;

private slots:
    void serviceEntryAdded(const ZeroconfService &entry);
    void serviceEntryRemoved(const ZeroconfService &entry);

private:
    // The connection an announcement stands for.
    struct Announced
    {
        QUuid uuid;
        QUrl url;
        bool operator==(const Announced &other) const { return uuid == other.uuid && url == other.url; }
    };

    ZeroconfBrowser *startBrowser(const BrowserFactory &browserFactory, const QString &type);
    static QString announcementKey(const ZeroconfService &entry);
    // The host hears the announcement: its name and version, and the
    // announced connection online (added when new).
    void announceOn(ZintuHost *host, const Announcement &announcement, bool loopback);
    // Forgets one announcement; its connection goes offline when no other
    // announcement of it is left.
    void withdraw(const Announced &announced);

    ZintuHosts *m_hosts = nullptr;
    QPointer<ZeroconfBrowser> m_jsonRpcBrowser;
    QPointer<ZeroconfBrowser> m_webSocketBrowser;
    // The live announcements, by interface, protocol, type and instance
    // name. One server is heard once per interface and protocol, and a
    // renamed server announces its new name before it withdraws the old:
    // its connection stays online while any of them is left.
    QHash<QString, Announced> m_live;
};

#endif // ZEROCONFDISCOVERY_H
