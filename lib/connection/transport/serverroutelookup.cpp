#include "serverroutelookup.h"

#include "connection/transport/transportloggingcategories.h"

namespace {

int timeLimitMs = ServerRouteLookup::DefaultTimeLimitMs;

} // namespace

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
    m_timeLimit.start(timeLimitMs);
    m_lookup.lookUp(m_name, [this](const QList<QHostAddress> &addresses) { lookedUp(addresses); });
}

void ServerRouteLookup::abort()
{
    m_timeLimit.stop();
    m_done = nullptr;
    m_lookup.abort();
}

void ServerRouteLookup::lookedUp(const QList<QHostAddress> &addresses)
{
    const ServerProxyPolicy::Choice choice = ServerProxyPolicy::afterLookup(m_choice, addresses);
    if (choice.route == ServerProxyPolicy::Route::Direct)
        qCDebug(dcTcpTransport) << m_name << "names an address of the home network" << addresses
                                << "and is reached without the proxy" << m_choice.name;
    finish(choice);
}

void ServerRouteLookup::timedOut()
{
    if (!m_lookup.isLookingUp())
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
