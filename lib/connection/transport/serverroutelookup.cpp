#include "serverroutelookup.h"

#include "connection/transport/transportloggingcategories.h"

#include <QCoreApplication>

#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

namespace {

int timeLimitMs = ServerRouteLookup::DefaultTimeLimitMs;

// Between the lookup threads and the objects that wait for their answers.
// Never destroyed: a thread may still hang in the resolver while the
// process ends, and must find it intact whenever it comes back.
struct DeliveryGate
{
    std::mutex mutex;
    // The application is gone: nothing is delivered any more.
    bool closed = false;
};

DeliveryGate &deliveryGate()
{
    static auto *gate = new DeliveryGate;
    return *gate;
}

void closeDeliveryGate()
{
    const std::lock_guard<std::mutex> lock(deliveryGate().mutex);
    deliveryGate().closed = true;
}

// As Qt looks names up: every address family the system has configured.
QList<QHostAddress> addressesOf(const QByteArray &aceName)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo *result = nullptr;
    int status = getaddrinfo(aceName.constData(), nullptr, &hints, &result);
    if (status == EAI_BADFLAGS) {
        hints.ai_flags = 0;
        status = getaddrinfo(aceName.constData(), nullptr, &hints, &result);
    }
    if (status != 0)
        return {};
    QList<QHostAddress> addresses;
    for (const addrinfo *entry = result; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6)
            continue;
        const QHostAddress address(entry->ai_addr);
        if (!address.isNull() && !addresses.contains(address))
            addresses.append(address);
    }
    freeaddrinfo(result);
    return addresses;
}

} // namespace

// One lookup, shared with its thread. The receiver is read and cleared
// under the delivery gate's lock only, so an answer is posted to a living
// receiver or not at all.
struct ServerRouteLookup::Lookup
{
    ServerRouteLookup *receiver = nullptr;
};

ServerRouteLookup::ServerRouteLookup(QObject *parent)
    : QObject(parent)
{
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &ServerRouteLookup::timedOut);
}

ServerRouteLookup::~ServerRouteLookup()
{
    abort();
}

void ServerRouteLookup::setTimeLimit(int milliseconds)
{
    timeLimitMs = milliseconds;
}

int ServerRouteLookup::timeLimit()
{
    return timeLimitMs;
}

void ServerRouteLookup::choose(const QUrl &url, const Done &done)
{
    abort();
    const ServerProxyPolicy::Choice choice = ServerProxyPolicy::choose(url);
    if (!ServerProxyPolicy::needsLookup(url, choice)) {
        done(choice);
        return;
    }
    m_choice = choice;
    m_name = url.host(QUrl::FullyDecoded);
    m_done = done;
    const QByteArray aceName = QUrl::toAce(m_name);
    if (aceName.isEmpty()) {
        finish(m_choice);
        return;
    }

    static const bool gateClosesWithTheApplication = []() {
        qAddPostRoutine(closeDeliveryGate);
        return true;
    }();
    Q_UNUSED(gateClosesWithTheApplication)

    auto lookup = std::make_shared<Lookup>();
    lookup->receiver = this;
    m_lookup = lookup;
    m_timeLimit.start(timeLimitMs);
    try {
        std::thread([lookup, aceName]() {
            const QList<QHostAddress> addresses = addressesOf(aceName);
            const std::lock_guard<std::mutex> lock(deliveryGate().mutex);
            ServerRouteLookup *receiver = lookup->receiver;
            if (deliveryGate().closed || !receiver)
                return;
            QMetaObject::invokeMethod(
                    receiver, [receiver, lookup, addresses]() { receiver->lookedUp(lookup, addresses); },
                    Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &threadError) {
        qCWarning(dcTcpTransport) << "Cannot look up" << m_name << "to choose the route of the link:"
                                  << threadError.what();
        finish(m_choice);
    }
}

void ServerRouteLookup::abort()
{
    m_timeLimit.stop();
    m_done = nullptr;
    if (!m_lookup)
        return;
    const std::lock_guard<std::mutex> lock(deliveryGate().mutex);
    m_lookup->receiver = nullptr;
    m_lookup.reset();
}

void ServerRouteLookup::lookedUp(const std::shared_ptr<Lookup> &lookup, const QList<QHostAddress> &addresses)
{
    if (lookup != m_lookup)
        return;
    const ServerProxyPolicy::Choice choice = ServerProxyPolicy::afterLookup(m_choice, addresses);
    if (choice.route == ServerProxyPolicy::Route::Direct)
        qCDebug(dcTcpTransport) << m_name << "names an address of the home network" << addresses
                                << "and is reached without the proxy" << m_choice.name;
    finish(choice);
}

void ServerRouteLookup::timedOut()
{
    if (!m_lookup)
        return;
    qCInfo(dcTcpTransport) << "Looking up" << m_name << "took longer than" << timeLimitMs
                           << "ms; the link goes through the proxy" << m_choice.name;
    finish(m_choice);
}

void ServerRouteLookup::finish(const ServerProxyPolicy::Choice &choice)
{
    const Done done = std::move(m_done);
    abort();
    if (done)
        done(choice);
}
