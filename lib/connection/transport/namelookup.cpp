#include "namelookup.h"

#include "connection/transport/transportloggingcategories.h"

#include <QCoreApplication>
#include <QUrl>

#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

namespace {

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

// One ask, shared with the thread that answers it. The receiver is read and
// cleared under the delivery gate's lock only, so an answer is posted to a
// living receiver or not at all.
struct NameLookup::Ask
{
    NameLookup *receiver = nullptr;
};

NameLookup::NameLookup(QObject *parent)
    : QObject(parent)
{
}

NameLookup::~NameLookup()
{
    abort();
}

bool NameLookup::isAddress(const QString &host)
{
    return !QHostAddress(host).isNull();
}

void NameLookup::lookUp(const QString &name, const Done &done)
{
    abort();
    static const bool gateClosesWithTheApplication = []() {
        qAddPostRoutine(closeDeliveryGate);
        return true;
    }();
    Q_UNUSED(gateClosesWithTheApplication)

    auto ask = std::make_shared<Ask>();
    ask->receiver = this;
    m_ask = ask;
    m_done = done;
    const QByteArray aceName = QUrl::toAce(name);
    if (aceName.isEmpty()) {
        QMetaObject::invokeMethod(this, [this, ask]() { lookedUp(ask, {}); }, Qt::QueuedConnection);
        return;
    }
    try {
        std::thread([ask, aceName]() {
            const QList<QHostAddress> addresses = addressesOf(aceName);
            const std::lock_guard<std::mutex> lock(deliveryGate().mutex);
            NameLookup *receiver = ask->receiver;
            if (deliveryGate().closed || !receiver)
                return;
            QMetaObject::invokeMethod(
                    receiver, [receiver, ask, addresses]() { receiver->lookedUp(ask, addresses); },
                    Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &threadError) {
        qCWarning(dcTcpTransport) << "Cannot look up" << name << ":" << threadError.what();
        QMetaObject::invokeMethod(this, [this, ask]() { lookedUp(ask, {}); }, Qt::QueuedConnection);
    }
}

void NameLookup::abort()
{
    m_done = nullptr;
    if (!m_ask)
        return;
    const std::lock_guard<std::mutex> lock(deliveryGate().mutex);
    m_ask->receiver = nullptr;
    m_ask.reset();
}

void NameLookup::lookedUp(const std::shared_ptr<Ask> &ask, const QList<QHostAddress> &addresses)
{
    if (ask != m_ask)
        return;
    const Done done = std::move(m_done);
    abort();
    if (done)
        done(addresses);
}
