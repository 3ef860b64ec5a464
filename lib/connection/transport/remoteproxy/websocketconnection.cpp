/*
 * Carries a proxy connection over a QWebSocket, one text message for each piece of data. Unlike
 * its TCP counterpart it keeps one socket for its whole life, so the signals are wired once in the
 * constructor and a new connectServer() reuses the socket. The dialer opens that socket; the
 * socket's state changes then set the connected flag and reach the owner as signals. Writes pass
 * through m_backlog, which is put on the underlying socket at each opening and can end the link
 * through giveUpUnread().
 */
#include "websocketconnection.h"

#include "connection/transport/remoteproxy/remoteproxyloggingcategories.h"
#include "connection/transport/serverproxypolicy.h"

#include <QWebSocket>

namespace remoteproxyclient {

WebSocketConnection::WebSocketConnection(QObject *parent)
    : ProxyConnection(parent)
    , m_webSocket(new QWebSocket(QStringLiteral("libzintu-remoteproxyclient"), QWebSocketProtocol::Version13, this))
    , m_backlog([this]() { giveUpUnread(); })
{
    connect(m_webSocket, &QWebSocket::disconnected, this, &WebSocketConnection::onDisconnected);
    connect(m_webSocket, &QWebSocket::textMessageReceived, this, &WebSocketConnection::onTextMessageReceived);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(m_webSocket, &QWebSocket::errorOccurred, this, &WebSocketConnection::onError);
#else
    // Before Qt 6.5 the signal shares its name with the getter error(), so the overload has to be
    // picked by its argument.
    connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
            this, &WebSocketConnection::onError);
#endif
    connect(m_webSocket, &QWebSocket::stateChanged, this, &WebSocketConnection::onStateChanged);
    connect(m_webSocket, &QWebSocket::sslErrors, this, &WebSocketConnection::sslErrors);
    // The proxy's pings are answered by the socket itself, read or not.
    connect(&m_dialer, &WebSocketDialer::opened, this,
            [this]() { m_backlog.watch(WriteBacklog::socketOf(m_webSocket), true); });
}

// The signals are cut first, because close() can emit state changes that would otherwise reach
// slots of an object being destroyed.
WebSocketConnection::~WebSocketConnection()
{
    m_webSocket->disconnect(this);
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

// The data has to be UTF-8, since a text message holds nothing else: a lone byte 0xFF would become
// the replacement character and travel as the three bytes EF BF BD. After the backlog is exceeded,
// data is dropped silently.
void WebSocketConnection::sendData(const QByteArray &data)
{
    if (m_backlog.exceeded())
        return;
    m_webSocket->sendTextMessage(QString::fromUtf8(data));
    m_backlog.check();
}

// The error is sent while the owner still listens. abort() then drops the link without a closing
// handshake, whose frame would have to queue behind the unsent data.
void WebSocketConnection::giveUpUnread()
{
    emit errorOccurred(QAbstractSocket::SocketTimeoutError);
    m_webSocket->abort();
}

void WebSocketConnection::ignoreSslErrors()
{
    m_webSocket->ignoreSslErrors();
}

void WebSocketConnection::ignoreSslErrors(const QList<QSslError> &errors)
{
    m_webSocket->ignoreSslErrors(errors);
}

void WebSocketConnection::connectServer(const QUrl &serverUrl)
{
    // The same socket is used again, so an open link is closed before the next dial.
    if (connected())
        m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    // Forgotten for each attempt, so that a refusal seen in the last one is logged again.
    m_refusedUpgrade.clear();
    setServerUrl(serverUrl);
    const ServerProxyPolicy::Choice proxy = ServerProxyPolicy::choose(serverUrl);
    // Ends the attempt instead of going around a proxy that is named but cannot be used.
    if (proxy.route == ServerProxyPolicy::Route::Unusable) {
        failUnusableProxy(dcRemoteProxyClientWebSocket(), proxy.name);
        return;
    }
    qCDebug(dcRemoteProxyClientWebSocket()) << "Connecting to" << serverUrl.toString()
                                            << (proxy.name.isEmpty() ? QString() : QStringLiteral("through ") + proxy.name);
    m_dialer.dial(serverUrl, proxy.proxy, [this](QAbstractSocket::SocketError error, const QString &errorText) {
        qCWarning(dcRemoteProxyClientWebSocket()) << "Cannot connect to" << this->serverUrl().toString() << ":"
                                                  << errorText;
        fail(error);
    });
    // As the socket would say while Qt looked the name up.
    if (m_dialer.isDialing())
        emit stateChanged(QAbstractSocket::HostLookupState);
}

// Covers both phases: the dialer is stopped if the opening is still under way, and an open socket
// is closed with the normal close code.
void WebSocketConnection::disconnectServer()
{
    qCDebug(dcRemoteProxyClientWebSocket()) << "Disconnecting from" << serverUrl().toString();
    m_dialer.abort();
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void WebSocketConnection::onDisconnected()
{
    qCDebug(dcRemoteProxyClientWebSocket()) << "Disconnected from" << m_webSocket->requestUrl().toString()
                                            << m_webSocket->closeReason();
    setConnected(false);
}

// A refused opening request is logged as a warning when its status differs from the last one:
// "404" twice gives one warning, and "502" after it gives another. The error signal goes out each
// time, whatever was logged.
void WebSocketConnection::onError(QAbstractSocket::SocketError error)
{
    const QString refusal = WebSocketDialer::refusedUpgrade(m_webSocket, error);
    if (!refusal.isEmpty()) {
        // Said once, in words: the proxy's address took the link and
        // answered as another site, it did not refuse it.
        if (refusal != std::exchange(m_refusedUpgrade, refusal)) {
            qCWarning(dcRemoteProxyClientWebSocket()).noquote()
                    << WebSocketDialer::refusedUpgradeText(refusal) << "at" << serverUrl().toString();
        }
    } else {
        qCDebug(dcRemoteProxyClientWebSocket()) << "Socket error occurred" << error << m_webSocket->errorString();
    }
    emit errorOccurred(error);
}

// No separate wait for encryption is needed: QWebSocket enters the connected state only after the
// TLS and WebSocket handshakes. The flag is set before the state is passed on, so a slot of
// stateChanged() finds it up to date.
void WebSocketConnection::onStateChanged(QAbstractSocket::SocketState state)
{
    qCDebug(dcRemoteProxyClientWebSocket()) << "Socket state changed" << state;
    if (state == QAbstractSocket::ConnectedState)
        qCDebug(dcRemoteProxyClientWebSocket()) << "Connected with" << m_webSocket->requestUrl().toString();
    setConnected(state == QAbstractSocket::ConnectedState);
    emit stateChanged(state);
}

// Qt delivers a text message whole, even if it came in several frames, so each dataReceived()
// carries one complete message turned back into UTF-8.
void WebSocketConnection::onTextMessageReceived(const QString &message)
{
    emit dataReceived(message.toUtf8());
}

} // namespace remoteproxyclient
