#include "avahizeroconfbrowser.h"

#include "connection/discovery/discoveryloggingcategories.h"

#include <avahi-common/error.h>
#include <avahi-common/strlst.h>

AvahiZeroconfBrowser::AvahiZeroconfBrowser(QObject *parent)
    : ZeroconfBrowser(parent)
{
}

AvahiZeroconfBrowser::~AvahiZeroconfBrowser()
{
    release();
}

void AvahiZeroconfBrowser::release()
{
    for (AvahiServiceResolver *resolver : std::as_const(m_resolvers))
        avahi_service_resolver_free(resolver);
    m_resolvers.clear();
    m_services.clear();
    if (m_browser)
        avahi_service_browser_free(m_browser);
    m_browser = nullptr;
    if (m_client)
        avahi_client_free(m_client);
    m_client = nullptr;
}

void AvahiZeroconfBrowser::startBrowser(const QString &type)
{
    release();
    int error = 0;
    m_client = avahi_client_new(m_poll.poll(), AvahiClientFlags(0), clientCallback, this, &error);
    if (!m_client) {
        qCWarning(dcZeroConf()) << "Cannot reach the mDNS daemon:" << avahi_strerror(error);
        return;
    }
    m_browser = avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, type.toUtf8().constData(),
                                          nullptr, AvahiLookupFlags(0), browseCallback, this);
    if (!m_browser) {
        qCWarning(dcZeroConf()) << "Cannot browse for" << type << avahi_strerror(avahi_client_errno(m_client));
        release();
    }
}

bool AvahiZeroconfBrowser::browserExists() const
{
    return m_browser != nullptr;
}

void AvahiZeroconfBrowser::clientCallback(AvahiClient *client, AvahiClientState state, void *userdata)
{
    auto *self = static_cast<AvahiZeroconfBrowser *>(userdata);
    if (state != AVAHI_CLIENT_FAILURE)
        return;
    qCWarning(dcZeroConf()) << "The mDNS daemon went away:" << avahi_strerror(avahi_client_errno(client));
    // The client may be reported before avahi_client_new() has returned it.
    if (self->m_client == client) {
        self->release();
    }
}

QString AvahiZeroconfBrowser::serviceKey(AvahiIfIndex interface, AvahiProtocol protocol, const char *name,
                                         const char *type, const char *domain)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(interface)
            .arg(protocol)
            .arg(QString::fromUtf8(name), QString::fromUtf8(type), QString::fromUtf8(domain));
}

void AvahiZeroconfBrowser::browseCallback(AvahiServiceBrowser *, AvahiIfIndex interface, AvahiProtocol protocol,
                                          AvahiBrowserEvent event, const char *name, const char *type,
                                          const char *domain, AvahiLookupResultFlags, void *userdata)
{
    auto *self = static_cast<AvahiZeroconfBrowser *>(userdata);
    switch (event) {
    case AVAHI_BROWSER_NEW: {
        const QString key = serviceKey(interface, protocol, name, type, domain);
        if (self->m_resolvers.contains(key))
            break;
        // The resolver keeps following the service and reports changes.
        AvahiServiceResolver *resolver = avahi_service_resolver_new(self->m_client, interface, protocol, name, type,
                                                                    domain, AVAHI_PROTO_INET, AvahiLookupFlags(0),
                                                                    resolveCallback, self);
        if (resolver)
            self->m_resolvers.insert(key, resolver);
        else
            qCWarning(dcZeroConf()) << "Cannot resolve service" << name
                                    << avahi_strerror(avahi_client_errno(self->m_client));
        break;
    }
    case AVAHI_BROWSER_REMOVE: {
        const QString key = serviceKey(interface, protocol, name, type, domain);
        if (AvahiServiceResolver *resolver = self->m_resolvers.take(key))
            avahi_service_resolver_free(resolver);
        emit self->serviceRemoved(self->m_services.removed(key, QString::fromUtf8(name), QString::fromUtf8(type)));
        break;
    }
    case AVAHI_BROWSER_FAILURE:
        qCWarning(dcZeroConf()) << "Browsing failed:" << avahi_strerror(avahi_client_errno(self->m_client));
        break;
    case AVAHI_BROWSER_ALL_FOR_NOW:
    case AVAHI_BROWSER_CACHE_EXHAUSTED:
        break;
    }
}

void AvahiZeroconfBrowser::resolveCallback(AvahiServiceResolver *resolver, AvahiIfIndex interface,
                                           AvahiProtocol protocol, AvahiResolverEvent event, const char *name,
                                           const char *type, const char *domain, const char *,
                                           const AvahiAddress *address, uint16_t port, AvahiStringList *txt,
                                           AvahiLookupResultFlags, void *userdata)
{
    auto *self = static_cast<AvahiZeroconfBrowser *>(userdata);
    const QString key = serviceKey(interface, protocol, name, type, domain);
    if (event != AVAHI_RESOLVER_FOUND) {
        qCDebug(dcZeroConf()) << "Cannot resolve service" << name;
        self->m_resolvers.remove(key);
        avahi_service_resolver_free(resolver);
        return;
    }
    ZeroconfService service;
    service.name = QString::fromUtf8(name);
    service.type = QString::fromUtf8(type);
    service.port = port;
    if (address) {
        char text[AVAHI_ADDRESS_STR_MAX];
        avahi_address_snprint(text, sizeof(text), address);
        service.ip = QHostAddress(QString::fromLatin1(text));
    }
    QByteArrayList entries;
    for (AvahiStringList *entry = txt; entry; entry = avahi_string_list_get_next(entry))
        entries.append(QByteArray(reinterpret_cast<const char *>(avahi_string_list_get_text(entry)),
                                  qsizetype(avahi_string_list_get_size(entry))));
    service.txt = ZeroconfServiceBook::txtMap(entries);
    if (self->m_services.resolved(key, service) == ZeroconfServiceBook::Change::Updated)
        emit self->serviceUpdated(service);
    else
        emit self->serviceAdded(service);
}
