#include "serverroutelookup.h"

#include "connection/transport/transportloggingcategories.h"

#include <QHostInfo>

ServerRouteLookup::ServerRouteLookup(QObject *parent)
    : QObject(parent)
{
}

ServerRouteLookup::~ServerRouteLookup()
{
    abort();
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
    m_done = done;
    m_lookupId = QHostInfo::lookupHost(url.host(QUrl::FullyDecoded), this, &ServerRouteLookup::lookedUp);
}

void ServerRouteLookup::abort()
{
    if (m_lookupId < 0)
        return;
    QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    m_done = nullptr;
}

void ServerRouteLookup::lookedUp(const QHostInfo &info)
{
    if (info.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    const ServerProxyPolicy::Choice choice = ServerProxyPolicy::afterLookup(m_choice, info.addresses());
    if (choice.route == ServerProxyPolicy::Route::Direct)
        qCDebug(dcTcpTransport) << info.hostName() << "names an address of the home network"
                                << info.addresses() << "and is reached without the proxy" << m_choice.name;
    const Done done = std::move(m_done);
    m_done = nullptr;
    done(choice);
}
