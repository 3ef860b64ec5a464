#include "websockettransport.h"

#include "connection/transport/serverproxypolicy.h"
#include "connection/transport/transportloggingcategories.h"
#include "core/receivelimit.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QWebSocket>

WebsocketTransport::WebsocketTransport(QObject *parent)
    : ZintuTransportInterface(parent),
      m_socket(new QWebSocket(QCoreApplication::applicationName(), QWebSocketProtocol::Version13, this)),
      m_backlog([this]() { giveUpUnread(); })
{
    QObject::connect(m_socket, &QWebSocket::connected, this, &WebsocketTransport::connected);
    QObject::connect(m_socket, &QWebSocket::disconnected, this, &WebsocketTransport::onDisconnected);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(m_socket, &QWebSocket::errorOccurred, this, &WebsocketTransport::onError);
#else
    QObject::connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
            this, &WebsocketTransport::onError);
#endif
    QObject::connect(m_socket, &QWebSocket::sslErrors, this, &WebsocketTransport::sslErrors);
    QObject::connect(m_socket, &QWebSocket::textMessageReceived, this, &WebsocketTransport::onTextMessageReceived);
    QObject::connect(m_socket, &QWebSocket::pong, this, &WebsocketTransport::peerAnswered);
    // The socket assembles whole messages before handing them over; without
    // a limit of our own a server could make it hold about 2 GiB.
    setMaximumMessageSize(ReceiveLimit::DefaultMaximumSize);
    // Every ping of the peer is answered by the socket itself: a peer that
    // pings and never reads fills the backlog without a write of ours.
    QObject::connect(&m_dialer, &WebSocketDialer::opened, this,
                     [this]() { m_backlog.watch(WriteBacklog::socketOf(m_socket), true); });
}

void WebsocketTransport::setMaximumMessageSize(qint64 size)
{
    m_socket->setMaxAllowedIncomingMessageSize(quint64(size));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(size));
}

bool WebsocketTransport::connect(const QUrl &url)
{
    m_url = url;
    m_dialErrorText.clear();
    m_refusedUpgrade.clear();
    m_route.choose(url, [this](const ServerProxyPolicy::Choice &proxy) { open(proxy); });
    return true;
}

void WebsocketTransport::open(const ServerProxyPolicy::Choice &proxy)
{
    m_proxyName = proxy.name;
    emit routeChosen();
    if (proxy.route == ServerProxyPolicy::Route::Unusable) {
        qCWarning(dcTcpTransport) << "WebSocket: Cannot connect through the proxy" << proxy.name
                                  << "that the system names: only http, socks5 and socks5h proxies can be used";
        // Like every failed attempt: after the caller has returned.
        QMetaObject::invokeMethod(this, [this]() {
            emit error(QAbstractSocket::ProxyProtocolError);
            emit disconnected();
        }, Qt::QueuedConnection);
        return;
    }
    m_dialer.dial(m_url, proxy.proxy, [this](QAbstractSocket::SocketError socketError, const QString &errorText) {
        m_dialErrorText = errorText;
        onError(socketError);
        emit disconnected();
    });
}

bool WebsocketTransport::awaitingTlsHandshake() const
{
    const auto *link = qobject_cast<const QSslSocket *>(WriteBacklog::socketOf(m_socket));
    return link && m_url.scheme() == QLatin1String("wss") && link->state() == QAbstractSocket::ConnectedState
            && !link->isEncrypted();
}

bool WebsocketTransport::choosingRoute() const
{
    return m_route.isLookingUp();
}

bool WebsocketTransport::awaitingProxy() const
{
    // The socket under the WebSocket stays "connecting" until the proxy has
    // opened the tunnel; the WebSocket itself also while it upgrades.
    const QAbstractSocket *link = WriteBacklog::socketOf(m_socket);
    return !m_proxyName.isEmpty()
           && (m_dialer.isDialing()
               || (link && (link->state() == QAbstractSocket::HostLookupState
                            || link->state() == QAbstractSocket::ConnectingState)));
}

void WebsocketTransport::setWriteLimit(qint64 bytes)
{
    m_backlog.setLimit(bytes);
}

void WebsocketTransport::giveUpUnread()
{
    emit error(QAbstractSocket::SocketTimeoutError);
    // Nothing more can reach a peer that reads nothing, a close frame
    // neither.
    m_socket->abort();
}

QUrl WebsocketTransport::url() const
{
    return m_url;
}

void WebsocketTransport::disconnect()
{
    m_route.abort();
    m_dialer.abort();
    // The close frame must reach the network before the socket is dropped:
    // abort() discards what the socket still holds.
    m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    m_socket->flush();
    m_socket->abort();
}

bool WebsocketTransport::probePeer()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    m_socket->ping();
    m_socket->flush();
    return true;
}

QString WebsocketTransport::proxyName() const
{
    return m_proxyName;
}

QString WebsocketTransport::errorText() const
{
    if (!m_dialErrorText.isEmpty())
        return m_dialErrorText;
    if (!m_refusedUpgrade.isEmpty())
        return WebSocketDialer::refusedUpgradeText(m_refusedUpgrade);
    return m_socket->error() == QAbstractSocket::UnknownSocketError ? QString() : m_socket->errorString();
}

QString WebsocketTransport::refusedUpgrade() const
{
    return m_refusedUpgrade;
}

void WebsocketTransport::onError(QAbstractSocket::SocketError socketError)
{
    if (m_refusedUpgrade.isEmpty()) {
        m_refusedUpgrade = WebSocketDialer::refusedUpgrade(m_socket, socketError);
        if (!m_refusedUpgrade.isEmpty())
            qCDebug(dcTcpTransport).noquote() << errorText() << "at" << m_url.toString();
    }
    if (!m_proxyName.isEmpty() && m_refusedUpgrade.isEmpty()) {
        qCWarning(dcTcpTransport) << "WebSocket: link to" << m_url.toString() << "through the proxy"
                                  << m_proxyName << "failed:" << errorText();
    }
    emit error(socketError);
}

ZintuTransportInterface::ConnectionState WebsocketTransport::connectionState() const
{
    if (m_route.isLookingUp() || m_dialer.isDialing())
        return ConnectionStateConnecting;
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return ConnectionStateConnecting;
    case QAbstractSocket::ConnectedState:
        return ConnectionStateConnected;
    default:
        return ConnectionStateDisconnected;
    }
}

void WebsocketTransport::sendData(const QByteArray &data)
{
    if (m_backlog.exceeded())
        return;
    m_socket->sendTextMessage(QString::fromUtf8(data));
    m_backlog.check();
}

void WebsocketTransport::ignoreSslErrors(const QList<QSslError> &errors)
{
    // The socket can only be told to ignore the whole handshake's errors
    // here; the caller has already decided on the list it was given.
    Q_UNUSED(errors)
    m_socket->ignoreSslErrors();
}

bool WebsocketTransport::isEncrypted() const
{
    return m_url.scheme() == QLatin1String("wss");
}

QSslCertificate WebsocketTransport::serverCertificate() const
{
    return m_socket->sslConfiguration().peerCertificate();
}

void WebsocketTransport::onDisconnected()
{
    if (m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        emit receiveLimitExceeded();
    emit disconnected();
}

void WebsocketTransport::onTextMessageReceived(const QString &data)
{
    emit dataReady(data.toUtf8());
}
