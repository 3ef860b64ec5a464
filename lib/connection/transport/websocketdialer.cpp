#include "websocketdialer.h"

#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/writebacklog.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>

WebSocketDialer::WebSocketDialer(QWebSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    connect(&m_race, &AddressRace::won, this, [this](QTcpSocket *link, int turn) {
        const QHostAddress address = link->peerAddress();
        link->abort();
        link->deleteLater();
        if (turn == 0)
            open(m_url);
        else
            openAt(address);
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
    // A name with one address, an address already, or a name for the proxy.
    open(m_url);
}

void WebSocketDialer::open(const QUrl &url)
{
    m_failed = nullptr;
    m_socket->open(url);
    emit opened();
}

void WebSocketDialer::openAt(const QHostAddress &address)
{
    QUrl url = m_url;
    url.setHost(address.toString());
    qCInfo(dcTcpTransport).noquote() << "The first address of" << m_url.host() << "did not answer: the WebSocket"
                                     << "is opened at" << address.toString() << "and its request names that"
                                     << "address, not the name";
    open(url);
    // The socket connects to the address only once the event loop runs:
    // the certificate is still checked against the name, before the
    // handshake starts.
    if (auto *link = qobject_cast<QSslSocket *>(WriteBacklog::socketOf(m_socket)))
        link->setPeerVerifyName(m_url.host(QUrl::FullyDecoded));
}

void WebSocketDialer::fail(QAbstractSocket::SocketError error, const QString &errorText)
{
    const Failed failed = std::move(m_failed);
    abort();
    if (failed)
        failed(error, errorText);
}

QString WebSocketDialer::refusedUpgrade(const QWebSocket *socket, QAbstractSocket::SocketError error)
{
    // Qt 6.4 reads the status line of a refused upgrade but keeps it to its
    // error text alone ("…: Unhandled http status code: 404 (Not Found).");
    // the code and its reason are the only part of it that a translation
    // leaves as they are. The error comes from the signal: the WebSocket's
    // error() is its socket's, which saw nothing wrong.
    if (error != QAbstractSocket::ConnectionRefusedError && error != QAbstractSocket::RemoteHostClosedError)
        return QString();
    static const QRegularExpression status(QStringLiteral("\\b([1-5][0-9][0-9]) \\(([^()]*)\\)"));
    const QRegularExpressionMatch match = status.match(socket->errorString());
    if (!match.hasMatch())
        return QString();
    const QString reason = match.captured(2).trimmed();
    return reason.isEmpty() ? match.captured(1) : match.captured(1) + QLatin1Char(' ') + reason;
}

QString WebSocketDialer::refusedUpgradeText(const QString &status)
{
    return tr("The server's address answered %1 to the WebSocket request").arg(status);
}
