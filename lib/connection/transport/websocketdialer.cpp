#include "websocketdialer.h"

#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/writebacklog.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>

WebSocketDialer::WebSocketDialer(QWebSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    connect(&m_race, &AddressRace::won, this, [this](QTcpSocket *link) {
        const QHostAddress address = link->peerAddress();
        link->abort();
        link->deleteLater();
        open(address);
    });
    connect(&m_race, &AddressRace::lost, this,
            [this](QAbstractSocket::SocketError error) { fail(error, m_race.errorText()); });
}

void WebSocketDialer::dial(const QUrl &url, const QNetworkProxy &proxy, const Failed &failed)
{
    abort();
    m_url = url;
    m_failed = failed;
    m_lookup.lookUp(url.host(QUrl::FullyDecoded), proxy, [this](const LinkLookup::Target &target) { found(target); });
}

void WebSocketDialer::abort()
{
    m_lookup.abort();
    m_race.abort();
    m_failed = nullptr;
}

void WebSocketDialer::found(const LinkLookup::Target &target)
{
    if (target.error != QAbstractSocket::UnknownSocketError) {
        fail(target.error, target.errorText);
        return;
    }
    m_socket->setProxy(target.proxy);
    if (target.addresses.size() > 1) {
        m_race.start(target.addresses, quint16(m_url.port(m_url.scheme() == QLatin1String("wss") ? 443 : 80)),
                     target.proxy);
        return;
    }
    if (target.addresses.size() == 1) {
        open(target.addresses.first());
        return;
    }
    // An address already, or a name for the proxy.
    m_failed = nullptr;
    m_socket->open(m_url);
    emit opened();
}

void WebSocketDialer::open(const QHostAddress &address)
{
    m_failed = nullptr;
    QUrl url = m_url;
    url.setHost(address.toString());
    qCDebug(dcTcpTransport) << "WebSocket to" << m_url.host() << "opened at" << address;
    m_socket->open(url);
    // The socket connects to the address only once the event loop runs:
    // the certificate is still checked against the name, before the
    // handshake starts.
    if (auto *link = qobject_cast<QSslSocket *>(WriteBacklog::socketOf(m_socket)))
        link->setPeerVerifyName(m_url.host(QUrl::FullyDecoded));
    emit opened();
}

void WebSocketDialer::fail(QAbstractSocket::SocketError error, const QString &errorText)
{
    const Failed failed = std::move(m_failed);
    abort();
    if (failed)
        failed(error, errorText);
}
