#ifndef AVAHIZEROCONFBROWSER_H
#define AVAHIZEROCONFBROWSER_H

#include "connection/discovery/avahiapi.h"
#include "connection/discovery/avahipoll.h"
#include "connection/discovery/zeroconfbrowser.h"
#include "connection/discovery/zeroconfservicebook.h"

#include <QHash>
#include <QTimer>

// Browses through the platform's mDNS daemon. The daemon may start after the
// program (boot order) and may restart at any time: the browser waits for
// it, browses while it runs, reports every service it knew as removed when
// it goes, and browses again when it is back, so that servers are offline
// until they are announced anew.
class AvahiZeroconfBrowser : public ZeroconfBrowser
{
    Q_OBJECT

public:
    explicit AvahiZeroconfBrowser(QObject *parent = nullptr);
    AvahiZeroconfBrowser(const AvahiApi &api, QObject *parent = nullptr);
    ~AvahiZeroconfBrowser() override;

    void startBrowser(const QString &type) override;
    bool browserExists() const override;
    // Browsing now, with the daemon running.
    bool browsing() const;
    // How long to wait before trying again when no client of the daemon can
    // be made at all (no system bus yet): 5 s unless set.
    void setRetryInterval(int milliseconds);

private:
    static void clientCallback(AvahiClient *client, AvahiClientState state, void *userdata);
    static void browseCallback(AvahiServiceBrowser *browser, AvahiIfIndex interface, AvahiProtocol protocol,
                               AvahiBrowserEvent event, const char *name, const char *type, const char *domain,
                               AvahiLookupResultFlags flags, void *userdata);
    static void resolveCallback(AvahiServiceResolver *resolver, AvahiIfIndex interface, AvahiProtocol protocol,
                                AvahiResolverEvent event, const char *name, const char *type, const char *domain,
                                const char *hostName, const AvahiAddress *address, uint16_t port,
                                AvahiStringList *txt, AvahiLookupResultFlags flags, void *userdata);
    static QString serviceKey(AvahiIfIndex interface, AvahiProtocol protocol, const char *name, const char *type,
                              const char *domain);
    void createClient();
    void clientStateChanged(AvahiClient *client, AvahiClientState state);
    void startBrowsing(AvahiClient *client);
    // Frees the browser and its resolvers, and reports each service that
    // was resolved as removed.
    void stopBrowsing();
    void restartClient();
    void release();

    const AvahiApi &m_api;
    AvahiPollAdapter m_poll;
    QString m_type;
    bool m_started = false;
    bool m_unreachable = false;
    AvahiClient *m_client = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    QTimer m_retryTimer;
    // Resolved services and the resolvers that follow them, by interface,
    // protocol, name, type and domain. The callbacks only translate what the
    // daemon says; the book keeps what was resolved.
    ZeroconfServiceBook m_services;
    QHash<QString, AvahiServiceResolver *> m_resolvers;
};

#endif // AVAHIZEROCONFBROWSER_H
