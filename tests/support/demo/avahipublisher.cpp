/*
 * Keeps one Avahi client and one entry group, and lets the client's state drive them. start()
 * makes the client, whose callback calls publish() once the daemon runs; publish() fills the group
 * with an address and the services on it, then commits. When the daemon re-registers, the group is
 * emptied for the next publish(); when the connection fails, both objects are dropped and made
 * again from the event loop.
 */
#include "avahipublisher.h"

#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/strlst.h>

#include <QDebug>
#include <QNetworkInterface>
#include <QTimer>

AvahiPublisher::AvahiPublisher(const QString &hostName, const QHostAddress &address, const QList<Service> &services,
                               const QMap<QByteArray, QByteArray> &txt, QObject *parent)
    : QObject(parent)
    , m_hostName(hostName)
    , m_address(address)
    , m_services(services)
    , m_txt(txt)
{
}

AvahiPublisher::~AvahiPublisher()
{
    release();
}

// The group goes first because avahi_client_free() frees the groups of its client too, which would
// leave m_group dangling. Both pointers are cleared, so start() and the destructor can call this
// in any state.
void AvahiPublisher::release()
{
    if (m_group)
        avahi_entry_group_free(m_group);
    m_group = nullptr;
    if (m_client)
        avahi_client_free(m_client);
    m_client = nullptr;
}

void AvahiPublisher::start()
{
    release();
    int error = 0;
    // The callback can run before this call returns, while m_client is still null; that is why the
    // callbacks work with the client they are handed. AVAHI_CLIENT_NO_FAIL makes a client wait for
    // a daemon that is not running, but it still needs the system bus.
    m_client = avahi_client_new(m_poll.poll(), AVAHI_CLIENT_NO_FAIL, clientCallback, this, &error);
    if (!m_client) {
        // No system bus: the demo is found over SSDP alone. Look again later,
        // quietly: this goes to the terminal of whoever runs the demo.
        if (!m_saidNoDaemon)
            qInfo() << "No mDNS announcement:" << avahi_strerror(error);
        m_saidNoDaemon = true;
        QTimer::singleShot(30000, this, &AvahiPublisher::start);
    }
}

int AvahiPublisher::interfaceOf(const QHostAddress &address)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            // Tolerant, so that an IPv4 address also matches its form mapped into IPv6.
            if (entry.ip().isEqual(address, QHostAddress::TolerantConversion))
                return networkInterface.index();
        }
    }
    return -1;
}

void AvahiPublisher::restart()
{
    start();
}

void AvahiPublisher::clientCallback(AvahiClient *client, AvahiClientState state, void *userdata)
{
    auto *self = static_cast<AvahiPublisher *>(userdata);
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        // A later loss of the bus is news again, so it may be reported once more.
        self->m_saidNoDaemon = false;
        self->publish(client);
        break;
    case AVAHI_CLIENT_CONNECTING:
        break;
    case AVAHI_CLIENT_S_COLLISION:
    case AVAHI_CLIENT_S_REGISTERING:
        // Published anew once the daemon runs (again).
        if (self->m_group)
            avahi_entry_group_reset(self->m_group);
        break;
    case AVAHI_CLIENT_FAILURE:
        // A failure during avahi_client_new() arrives before m_client is set; start() deals with
        // that one through the null it gets back.
        if (client != self->m_client)
            break;
        qInfo() << "The mDNS daemon went away:" << avahi_strerror(avahi_client_errno(client));
        // Queued, because start() frees the client, which must not happen inside that client's own
        // callback.
        QMetaObject::invokeMethod(self, &AvahiPublisher::restart, Qt::QueuedConnection);
        break;
    }
}

void AvahiPublisher::groupCallback(AvahiEntryGroup *, AvahiEntryGroupState state, void *)
{
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
        qInfo() << "Announced through mDNS";
    else if (state == AVAHI_ENTRY_GROUP_COLLISION || state == AVAHI_ENTRY_GROUP_FAILURE)
        qInfo() << "The mDNS announcement failed";
}

void AvahiPublisher::publish(AvahiClient *client)
{
    if (!m_group)
        m_group = avahi_entry_group_new(client, groupCallback, this);
    if (!m_group) {
        qInfo() << "No mDNS announcement:" << avahi_strerror(avahi_client_errno(client));
        return;
    }
    // A group that was reset is empty and gets filled again; one that still holds entries is left
    // alone, so nothing is added twice.
    if (!avahi_entry_group_is_empty(m_group))
        return;
    const int interface = interfaceOf(m_address);
    // Must not go on with -1: Avahi reads that as every interface.
    if (interface < 0) {
        qInfo() << "No mDNS announcement:" << m_address << "is no address of this machine";
        return;
    }
    const QByteArray host = m_hostName.toUtf8();
    AvahiAddress address;
    if (!avahi_address_parse(m_address.toString().toLatin1().constData(), AVAHI_PROTO_INET, &address)
        || avahi_entry_group_add_address(m_group, interface, AVAHI_PROTO_INET, AVAHI_PUBLISH_NO_REVERSE,
                                         host.constData(), &address) < 0) {
        qInfo() << "No mDNS announcement of the address:" << avahi_strerror(avahi_client_errno(client));
        return;
    }
    AvahiStringList *txt = nullptr;
    for (auto entry = m_txt.cbegin(); entry != m_txt.cend(); ++entry)
        txt = avahi_string_list_add_pair(txt, entry.key().constData(), entry.value().constData());
    for (const Service &service : std::as_const(m_services)) {
        if (avahi_entry_group_add_service_strlst(m_group, interface, AVAHI_PROTO_INET, AvahiPublishFlags(0),
                                                 service.name.toUtf8().constData(),
                                                 service.type.toUtf8().constData(), nullptr, host.constData(),
                                                 service.port, txt) < 0)
            qInfo() << "No mDNS announcement of" << service.type << avahi_strerror(avahi_client_errno(client));
    }
    // The entry group has sent its own copy to the daemon with each service, so the list is freed
    // here once for all of them.
    avahi_string_list_free(txt);
    avahi_entry_group_commit(m_group);
}
