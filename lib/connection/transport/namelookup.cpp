#include "namelookup.h"

#include "connection/transport/transportloggingcategories.h"

#include <QCoreApplication>
#include <QHash>
#include <QHostInfo>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A little less than Qt keeps its own answers (a minute), so that a name
// answered from here is still in Qt's cache too.
constexpr std::chrono::seconds answerLifetime(50);

// Looked up by Qt, as Qt looks names up (every address family the system
// has configured), which keeps the answer in Qt's host cache: a socket
// that is then given the name, as a WebSocket must be for its request to
// name the server, connects without a lookup of its own that quitting
// would wait for.
QList<QHostAddress> addressesOf(const QString &name)
{
    QList<QHostAddress> addresses;
    const QList<QHostAddress> found = QHostInfo::fromName(name).addresses();
    for (const QHostAddress &address : found) {
        if (!address.isNull() && !addresses.contains(address))
            addresses.append(address);
    }
    return addresses;
}

} // namespace

// One ask, shared with the lookup that answers it. The receiver is read and
// cleared under the lock of Flights only, so an answer is posted to a living
// receiver or not at all.
struct NameLookup::Ask
{
    NameLookup *receiver = nullptr;
};

// Between the lookup threads and the objects that wait for their answers.
// Never destroyed: a thread may still hang in the resolver while the
// process ends, and must find it intact whenever it comes back.
struct NameLookup::Flights
{
    std::mutex mutex;
    // The lookups running, by name, with the asks that wait for each.
    QHash<QByteArray, std::vector<std::shared_ptr<Ask>>> running;
    // Answers found lately, by name, with the time they serve until.
    QHash<QByteArray, std::pair<QList<QHostAddress>, std::chrono::steady_clock::time_point>> answered;
    // The application is gone: nothing is delivered any more.
    bool closed = false;
};

NameLookup::Flights &NameLookup::flights()
{
    static auto *flights = new Flights;
    return *flights;
}

void NameLookup::closeDelivery()
{
    const std::lock_guard<std::mutex> lock(flights().mutex);
    flights().closed = true;
}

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
    static const bool deliveryClosesWithTheApplication = []() {
        qAddPostRoutine(closeDelivery);
        return true;
    }();
    Q_UNUSED(deliveryClosesWithTheApplication)

    auto ask = std::make_shared<Ask>();
    ask->receiver = this;
    m_ask = ask;
    m_done = done;
    const QByteArray aceName = QUrl::toAce(name);
    if (aceName.isEmpty()) {
        QMetaObject::invokeMethod(this, [this, ask]() { lookedUp(ask, {}); }, Qt::QueuedConnection);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(flights().mutex);
        const auto answer = flights().answered.constFind(aceName);
        if (answer != flights().answered.constEnd() && answer->second > std::chrono::steady_clock::now()) {
            const QList<QHostAddress> addresses = answer->first;
            QMetaObject::invokeMethod(this, [this, ask, addresses]() { lookedUp(ask, addresses); },
                                      Qt::QueuedConnection);
            return;
        }
        auto running = flights().running.find(aceName);
        if (running != flights().running.end()) {
            std::vector<std::shared_ptr<Ask>> &asks = running.value();
            // Those that gave up wait for nothing.
            asks.erase(std::remove_if(asks.begin(), asks.end(),
                                      [](const std::shared_ptr<Ask> &waiting) { return !waiting->receiver; }),
                       asks.end());
            asks.push_back(ask);
            qCDebug(dcTcpTransport) << "Waiting for the lookup of" << name << "that is still running";
            return;
        }
        flights().running.insert(aceName, {ask});
    }
    try {
        std::thread([aceName, name]() { deliver(aceName, addressesOf(name)); }).detach();
    } catch (const std::system_error &threadError) {
        qCWarning(dcTcpTransport) << "Cannot look up" << name << ":" << threadError.what();
        deliver(aceName, {});
    }
}

void NameLookup::deliver(const QByteArray &aceName, const QList<QHostAddress> &addresses)
{
    const std::lock_guard<std::mutex> lock(flights().mutex);
    const std::vector<std::shared_ptr<Ask>> asks = flights().running.take(aceName);
    // Kept even when nobody waits any more: an answer that came after its
    // link gave up serves the next attempt, which would otherwise wait as
    // long again for the same answer.
    const auto now = std::chrono::steady_clock::now();
    flights().answered.removeIf([now](const auto &answer) { return answer.value().second <= now; });
    if (!addresses.isEmpty())
        flights().answered.insert(aceName, {addresses, now + answerLifetime});
    if (flights().closed)
        return;
    for (const std::shared_ptr<Ask> &ask : asks) {
        NameLookup *receiver = ask->receiver;
        if (!receiver)
            continue;
        QMetaObject::invokeMethod(
                receiver, [receiver, ask, addresses]() { receiver->lookedUp(ask, addresses); },
                Qt::QueuedConnection);
    }
}

void NameLookup::abort()
{
    m_done = nullptr;
    if (!m_ask)
        return;
    const std::lock_guard<std::mutex> lock(flights().mutex);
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
