/*
 * Turns the daemon's callbacks into the added, updated and removed signals of ZeroconfBrowser.
 * Control runs down a chain: startBrowser() makes a client, the client's running state starts a
 * browser, each service the browser finds gets a resolver, and each resolver result goes through
 * m_services, which decides whether it is new or an update. Teardown runs the other way, resolvers
 * and browser before the client. Callbacks first check that their object is still the current one.
 */
#include "avahizeroconfbrowser.h"

#include "connection/discovery/discoveryloggingcategories.h"

#include <avahi-common/error.h>
#include <avahi-common/strlst.h>

AvahiZeroconfBrowser::AvahiZeroconfBrowser(QObject *parent)
    : AvahiZeroconfBrowser(AvahiApi::platform(), parent)
{
}

AvahiZeroconfBrowser::AvahiZeroconfBrowser(const AvahiApi &api, QObject *parent)
    : ZeroconfBrowser(parent)
    , m_api(api)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(5000);
    connect(&m_retryTimer, &QTimer::timeout, this, &AvahiZeroconfBrowser::createClient);
}

// The release happens here in the body, while m_poll and the containers still exist: freeing the
// client makes the library give back its watches and time-outs through m_poll.
AvahiZeroconfBrowser::~AvahiZeroconfBrowser()
{
    // Nobody listens any more: nothing is reported.
    blockSignals(true);
    release();
}

void AvahiZeroconfBrowser::setRetryInterval(int milliseconds)
{
    m_retryTimer.setInterval(milliseconds);
}

// Returns to the state without a client, whatever was reached before. The browser and resolvers go
// first, because freeing a client also frees what was made on it and would leave their pointers
// dangling.
void AvahiZeroconfBrowser::release()
{
    m_retryTimer.stop();
    stopBrowsing();
    if (m_client)
        m_api.clientFree(m_client);
    m_client = nullptr;
}

// Starting again replaces the earlier search, and services it had resolved are reported as
// removed. The type is set before the client is made, since the client may report itself running,
// and so start browsing, from inside that call.
void AvahiZeroconfBrowser::startBrowser(const QString &type)
{
    release();
    m_type = type;
    m_started = true;
    createClient();
}

// Also the slot of the retry timer. It does nothing before startBrowser() or while a client
// exists, so a second call cannot leak a client.
void AvahiZeroconfBrowser::createClient()
{
    if (!m_started || m_client)
        return;
    int error = 0;
    // Without the daemon the client waits for it instead of failing, and
    // says so through its state.
    AvahiClient *client = m_api.clientNew(m_poll.poll(), AVAHI_CLIENT_NO_FAIL, clientCallback, this, &error);
    if (!client) {
        // Not even the system bus is there yet. Said once, not at every try.
        if (!m_unreachable)
            qCWarning(dcZeroConf()) << "Cannot reach the mDNS daemon:" << avahi_strerror(error) << "Trying again every"
                                    << m_retryTimer.interval() << "ms";
        m_unreachable = true;
        // The timer is single-shot: each failed try arms the next one.
        m_retryTimer.start();
        return;
    }
    if (m_unreachable)
        qCInfo(dcZeroConf()) << "Reached the mDNS daemon's bus";
    m_unreachable = false;
    m_client = client;
}

// Reached through the event loop after a client failure, when the library's callback has returned
// and the failed client can be freed.
void AvahiZeroconfBrowser::restartClient()
{
    release();
    createClient();
}

// True from the first startBrowser() on, even while the daemon is absent; browsing() tells whether
// a search is really running.
bool AvahiZeroconfBrowser::browserExists() const
{
    return m_started;
}

bool AvahiZeroconfBrowser::browsing() const
{
    return m_browser != nullptr;
}

void AvahiZeroconfBrowser::clientCallback(AvahiClient *client, AvahiClientState state, void *userdata)
{
    static_cast<AvahiZeroconfBrowser *>(userdata)->clientStateChanged(client, state);
}

void AvahiZeroconfBrowser::clientStateChanged(AvahiClient *client, AvahiClientState state)
{
    // The first states are reported from inside the library's constructor,
    // before m_client is set.
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        // The running state can be reported again, for instance after the daemon has registered
        // its host name anew. A browser that exists is kept, so that its services are not
        // announced twice.
        if (!m_browser)
            startBrowsing(client);
        break;
    case AVAHI_CLIENT_CONNECTING:
        qCInfo(dcZeroConf()) << "Waiting for the mDNS daemon to browse for" << m_type;
        stopBrowsing();
        break;
    case AVAHI_CLIENT_FAILURE:
        // A failure at construction is reported by the constructor's result.
        if (client != m_client)
            break;
        qCWarning(dcZeroConf()) << "The mDNS daemon went away:" << avahi_strerror(m_api.clientErrno(client));
        // What it announced is not known to be there any more.
        stopBrowsing();
        // A client that failed stays failed; a new one waits for the daemon
        // to come back. Not from inside the library's own callback.
        QMetaObject::invokeMethod(this, &AvahiZeroconfBrowser::restartClient, Qt::QueuedConnection);
        break;
    // These states concern the daemon's own host name; the search and the services found stay as
    // they are.
    case AVAHI_CLIENT_S_REGISTERING:
    case AVAHI_CLIENT_S_COLLISION:
        break;
    }
}

// Takes the client as an argument because m_client may still be null here. It searches all
// interfaces, IPv4 only, in the default domain. On failure m_browser stays null, so the next
// running state tries again.
void AvahiZeroconfBrowser::startBrowsing(AvahiClient *client)
{
    m_browser = m_api.browserNew(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, m_type.toUtf8().constData(), nullptr,
                                 AvahiLookupFlags(0), browseCallback, this);
    if (m_browser)
        qCInfo(dcZeroConf()) << "Browsing for" << m_type;
    else
        qCWarning(dcZeroConf()) << "Cannot browse for" << m_type << avahi_strerror(m_api.clientErrno(client));
}

void AvahiZeroconfBrowser::stopBrowsing()
{
    for (AvahiServiceResolver *resolver : std::as_const(m_resolvers))
        m_api.resolverFree(resolver);
    m_resolvers.clear();
    if (m_browser)
        m_api.browserFree(m_browser);
    m_browser = nullptr;
    // The services leave the book and m_browser is null before the first signal goes out, so a
    // slot that asks browsing() already gets false.
    const QList<ZeroconfService> services = m_services.takeAll();
    for (const ZeroconfService &service : services)
        emit serviceRemoved(service);
}

// Builds the key shared by m_services and m_resolvers, such as "2/0/Office/_http._tcp/local" for
// interface 2 and protocol 0. The same service seen on two interfaces therefore counts as two
// entries. The three texts are put in by one arg() call, so that a name containing "%4" is not
// itself taken for a placeholder.
QString AvahiZeroconfBrowser::serviceKey(AvahiIfIndex interface, AvahiProtocol protocol, const char *name,
                                         const char *type, const char *domain)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(interface)
            .arg(protocol)
            .arg(QString::fromUtf8(name), QString::fromUtf8(type), QString::fromUtf8(domain));
}

void AvahiZeroconfBrowser::browseCallback(AvahiServiceBrowser *browser, AvahiIfIndex interface,
                                          AvahiProtocol protocol, AvahiBrowserEvent event, const char *name,
                                          const char *type, const char *domain, AvahiLookupResultFlags,
                                          void *userdata)
{
    auto *self = static_cast<AvahiZeroconfBrowser *>(userdata);
    // Drops events of a browser that is not, or no longer, the current one.
    if (browser != self->m_browser)
        return;
    switch (event) {
    case AVAHI_BROWSER_NEW: {
        const QString key = serviceKey(interface, protocol, name, type, domain);
        // One resolver for each key: a repeated announcement is ignored while the first resolver
        // still follows the service.
        if (self->m_resolvers.contains(key))
            break;
        // The resolver keeps following the service and reports changes.
        AvahiServiceResolver *resolver = self->m_api.resolverNew(self->m_client, interface, protocol, name, type,
                                                                 domain, AVAHI_PROTO_INET, AvahiLookupFlags(0),
                                                                 resolveCallback, self);
        if (resolver)
            self->m_resolvers.insert(key, resolver);
        else
            qCWarning(dcZeroConf()) << "Cannot resolve service" << name
                                    << avahi_strerror(self->m_api.clientErrno(self->m_client));
        break;
    }
    case AVAHI_BROWSER_REMOVE: {
        const QString key = serviceKey(interface, protocol, name, type, domain);
        // The resolver is freed even when it has not answered yet, so no late result can add a
        // service that is gone.
        if (AvahiServiceResolver *resolver = self->m_resolvers.take(key))
            self->m_api.resolverFree(resolver);
        // Only what was resolved was ever reported.
        if (self->m_services.contains(key))
            emit self->serviceRemoved(self->m_services.removed(key, QString::fromUtf8(name), QString::fromUtf8(type)));
        break;
    }
    case AVAHI_BROWSER_FAILURE:
        qCWarning(dcZeroConf()) << "Browsing failed:" << avahi_strerror(self->m_api.clientErrno(self->m_client));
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
                                           AvahiLookupResultFlags flags, void *userdata)
{
    auto *self = static_cast<AvahiZeroconfBrowser *>(userdata);
    const QString key = serviceKey(interface, protocol, name, type, domain);
    // value() gives null for an unknown key, so this also drops results whose resolver was already
    // taken out.
    if (self->m_resolvers.value(key) != resolver)
        return;
    if (event != AVAHI_RESOLVER_FOUND) {
        qCDebug(dcZeroConf()) << "Cannot resolve service" << name;
        // With the entry gone, a later announcement of the same service gets a new resolver. What
        // was resolved earlier stays in the book until the browser reports the service removed.
        self->m_resolvers.remove(key);
        self->m_api.resolverFree(resolver);
        return;
    }
    ZeroconfService service;
    service.name = QString::fromUtf8(name);
    service.type = QString::fromUtf8(type);
    service.port = port;
    service.interfaceIndex = interface;
    service.protocol = protocol;
    service.remote = !(flags & AVAHI_LOOKUP_RESULT_LOCAL);
    // Without an address the service is still reported, with a null ip.
    if (address) {
        char text[AVAHI_ADDRESS_STR_MAX];
        avahi_address_snprint(text, sizeof(text), address);
        service.ip = QHostAddress(QString::fromLatin1(text));
    }
    // TXT entries are counted bytes and may contain zeros, so each is copied by its size and not
    // as a C string.
    QByteArrayList entries;
    for (AvahiStringList *entry = txt; entry; entry = avahi_string_list_get_next(entry))
        entries.append(QByteArray(reinterpret_cast<const char *>(avahi_string_list_get_text(entry)),
                                  qsizetype(avahi_string_list_get_size(entry))));
    service.txt = ZeroconfServiceBook::txtMap(entries);
    // The book is asked once for each result, as the call also stores the service. The first
    // result for a key goes out as added, later changes as updated.
    if (self->m_services.resolved(key, service) == ZeroconfServiceBook::Change::Updated)
        emit self->serviceUpdated(service);
    else
        emit self->serviceAdded(service);
}
