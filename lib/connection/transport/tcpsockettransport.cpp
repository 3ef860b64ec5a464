#include "tcpsockettransport.h"

#include "connection/transport/serverproxypolicy.h"
#include "connection/transport/transportloggingcategories.h"

namespace {

// What the socket takes from the network before it is read: it keeps each
// delivery small, and while the reader is paused it is all that waits here.
constexpr qint64 readBufferSize = 1024 * 1024;

bool isSecureUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String("zintus");
}

} // namespace

TcpSocketTransport::TcpSocketTransport(QObject *parent)
    : ZintuTransportInterface(parent)
    , m_socket(new QSslSocket(this))
    , m_backlog([this]() { giveUpUnread(); })
{
    QObject::connect(&m_dialer, &SocketDialer::connected, this, &TcpSocketTransport::adopt);
}

TcpSocketTransport::~TcpSocketTransport()
{
    // The socket dies after this object's own parts and aborts an open link
    // on its way out; its last signals must not reach a half-destroyed
    // transport.
    m_socket->disconnect(this);
}

void TcpSocketTransport::adopt(QSslSocket *link)
{
    delete std::exchange(m_socket, link);
    link->setParent(this);
    link->setReadBufferSize(readBufferSize);
    m_backlog.watch(link, false);
    QObject::connect(link, &QSslSocket::encrypted, this, &TcpSocketTransport::onEncrypted);
    QObject::connect(link, &QSslSocket::sslErrors, this, &TcpSocketTransport::sslErrors);
    QObject::connect(link, &QSslSocket::readyRead, this, &TcpSocketTransport::socketReadyRead);
    QObject::connect(link, &QSslSocket::errorOccurred, this, &TcpSocketTransport::onError);
    QObject::connect(link, &QSslSocket::stateChanged, this, &TcpSocketTransport::onSocketStateChanged);
    onConnected();
}

bool TcpSocketTransport::connect(const QUrl &url)
{
    m_url = url;
    const bool secure = isSecureUrl(url);
    if (!secure && url.scheme() != QLatin1String("zintu")) {
        qCWarning(dcTcpTransport) << "TCP socket: Unsupported scheme" << url.scheme();
        return false;
    }

    // Without a port there is nothing to connect to. The attempt still
    // starts and fails like an unreachable host, after the caller has
    // returned, so that an owner racing several attempts sees it end.
    if (url.port() < 0) {
        qCWarning(dcTcpTransport) << "TCP socket: Cannot connect, the URL has no port:" << url.toString();
        failQueued(QAbstractSocket::HostNotFoundError);
        return true;
    }

    m_route.choose(url, [this](const ServerProxyPolicy::Choice &proxy) { open(proxy); });
    return true;
}

void TcpSocketTransport::open(const ServerProxyPolicy::Choice &proxy)
{
    m_proxyName = proxy.name;
    emit routeChosen();
    if (proxy.route == ServerProxyPolicy::Route::Unusable) {
        qCWarning(dcTcpTransport) << "TCP socket: Cannot connect through the proxy" << proxy.name
                                  << "that the system names: only http, socks5 and socks5h proxies can be used";
        failQueued(QAbstractSocket::ProxyProtocolError);
        return;
    }
    if (proxy.route == ServerProxyPolicy::Route::ThroughProxy)
        qCDebug(dcTcpTransport) << "TCP socket going through the proxy" << proxy.name;

    const QString host = m_url.host(QUrl::FullyDecoded);
    const auto port = static_cast<quint16>(m_url.port());
    qCDebug(dcTcpTransport) << "TCP socket connecting to" << host << port;
    m_dialer.dial(host, port, proxy.proxy, isSecureUrl(m_url), [this](QAbstractSocket::SocketError socketError) {
        onError(socketError);
        emit disconnected();
    });
}

QUrl TcpSocketTransport::url() const
{
    return m_url;
}

void TcpSocketTransport::disconnect()
{
    qCDebug(dcTcpTransport) << "closing socket";
    m_route.abort();
    const bool racing = m_dialer.abort();
    // What is still queued, then the TLS close_notify, must reach the
    // network before the socket is dropped: abort() discards the socket's
    // buffer, and a server sees a TLS link cut without close_notify as
    // broken, not as closed.
    m_socket->flush();
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->flush();
    m_socket->abort();
    if (racing)
        emit disconnected();
}

ZintuTransportInterface::ConnectionState TcpSocketTransport::connectionState() const
{
    if (m_route.isLookingUp() || m_dialer.isDialing())
        return ConnectionStateConnecting;
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return ConnectionStateConnecting;
    case QAbstractSocket::ConnectedState:
        // A TLS link carries nothing until its handshake is done.
        if (isSecureUrl(m_url) && !m_socket->isEncrypted())
            return ConnectionStateConnecting;
        return ConnectionStateConnected;
    default:
        return ConnectionStateDisconnected;
    }
}

void TcpSocketTransport::sendData(const QByteArray &data)
{
    if (m_backlog.exceeded())
        return;
    if (m_socket->write(data) < data.size())
        qWarning() << "Error writing data to socket.";
    // Out at once: the socket would wait for the next turn of the event
    // loop, behind everything queued there, and the reply with it.
    m_socket->flush();
    m_backlog.check();
}

void TcpSocketTransport::setWriteLimit(qint64 bytes)
{
    m_backlog.setLimit(bytes);
}

void TcpSocketTransport::giveUpUnread()
{
    emit error(QAbstractSocket::SocketTimeoutError);
    // Nothing more can reach a peer that reads nothing, a close_notify
    // neither.
    m_socket->abort();
}

void TcpSocketTransport::ignoreSslErrors(const QList<QSslError> &errors)
{
    m_socket->ignoreSslErrors(errors);
}

bool TcpSocketTransport::isEncrypted() const
{
    return m_socket->isEncrypted();
}

QSslCertificate TcpSocketTransport::serverCertificate() const
{
    return m_socket->peerCertificate();
}

bool TcpSocketTransport::awaitingTlsHandshake() const
{
    return isSecureUrl(m_url) && m_socket->state() == QAbstractSocket::ConnectedState && !m_socket->isEncrypted();
}

bool TcpSocketTransport::choosingRoute() const
{
    return m_route.isLookingUp();
}

bool TcpSocketTransport::awaitingProxy() const
{
    // Through a proxy the socket stays "connecting" until the proxy has
    // opened the tunnel.
    const QAbstractSocket::SocketState state = m_socket->state();
    return !m_proxyName.isEmpty()
           && (m_dialer.isDialing() || state == QAbstractSocket::HostLookupState
               || state == QAbstractSocket::ConnectingState);
}

bool TcpSocketTransport::setReadingPaused(bool paused)
{
    if (m_readingPaused == paused)
        return true;
    m_readingPaused = paused;
    // The socket stops reading from the network once its buffer is full, so
    // the server's writes back up on its side.
    if (!paused && m_socket->bytesAvailable() > 0)
        socketReadyRead();
    return true;
}

QString TcpSocketTransport::proxyName() const
{
    return m_proxyName;
}

QString TcpSocketTransport::errorText() const
{
    if (!m_dialer.errorText().isEmpty())
        return m_dialer.errorText();
    return m_socket->error() == QAbstractSocket::UnknownSocketError ? QString() : m_socket->errorString();
}

void TcpSocketTransport::onError(QAbstractSocket::SocketError socketError)
{
    if (!m_proxyName.isEmpty()) {
        qCWarning(dcTcpTransport) << "TCP socket: link to" << m_url.toString() << "through the proxy"
                                  << m_proxyName << "failed:" << errorText();
    }
    emit error(socketError);
}

void TcpSocketTransport::onConnected()
{
    if (isSecureUrl(m_url))
        return;
    qCDebug(dcTcpTransport) << "TCP socket connected";
    emit connected();
}

void TcpSocketTransport::onEncrypted()
{
    qDebug() << "TCP socket encrypted";
    emit connected();
}

void TcpSocketTransport::socketReadyRead()
{
    if (m_readingPaused)
        return;
    QByteArray data = m_socket->readAll();
    // Over TLS a read can hand over a buffer many times larger than what it
    // holds; what waits to be handled should cost its bytes, no more.
    if (data.capacity() > 2 * data.size())
        data.squeeze();
    emit dataReady(data);
}

void TcpSocketTransport::onSocketStateChanged(QAbstractSocket::SocketState state)
{
    qCDebug(dcTcpTransport) << "Socket state changed -->" << state;
    if (state == QAbstractSocket::UnconnectedState)
        emit disconnected();
}

void TcpSocketTransport::failQueued(QAbstractSocket::SocketError socketError)
{
    QMetaObject::invokeMethod(this, [this, socketError]() {
        emit error(socketError);
        emit disconnected();
    }, Qt::QueuedConnection);
}
