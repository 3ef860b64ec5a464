#ifndef ZEROCONFDISCOVERY_H
#define ZEROCONFDISCOVERY_H

#include "connection/discovery/discoverybackend.h"
#include "connection/discovery/zeroconfbrowser.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <functional>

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
    ZeroconfBrowser *startBrowser(const BrowserFactory &browserFactory, const QString &type);

    ZintuHosts *m_hosts = nullptr;
    QPointer<ZeroconfBrowser> m_jsonRpcBrowser;
    QPointer<ZeroconfBrowser> m_webSocketBrowser;
};

#endif // ZEROCONFDISCOVERY_H
