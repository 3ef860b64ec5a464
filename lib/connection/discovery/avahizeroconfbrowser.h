#ifndef AVAHIZEROCONFBROWSER_H
#define AVAHIZEROCONFBROWSER_H

#include "connection/discovery/avahipoll.h"
#include "connection/discovery/zeroconfbrowser.h"
#include "connection/discovery/zeroconfservicebook.h"

#include <QHash>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>

// Browses through the platform's mDNS daemon. Without a daemon the browser
// does not exist (browserExists() is false) and only says so in the log.
class AvahiZeroconfBrowser : public ZeroconfBrowser
{
    Q_OBJECT

public:
    explicit AvahiZeroconfBrowser(QObject *parent = nullptr);
    ~AvahiZeroconfBrowser() override;

    void startBrowser(const QString &type) override;
    bool browserExists() const override;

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
    void release();

    AvahiPollAdapter m_poll;
    AvahiClient *m_client = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    // Resolved services and the resolvers that follow them, by interface,
    // protocol, name, type and domain. The callbacks only translate what the
    // daemon says; the book keeps what was resolved.
    ZeroconfServiceBook m_services;
    QHash<QString, AvahiServiceResolver *> m_resolvers;
};

#endif // AVAHIZEROCONFBROWSER_H
