/*
 * Carries a proxy connection over one TCP or TLS socket that a dialer opens. connectServer() picks
 * the route and starts the dialer, adopt() takes the finished link as m_tcpSocket and wires its
 * signals, and from then on the slots turn socket events into the signals of ProxyConnection.
 * m_encrypted, set before dialing, decides whether the bare link or the finished handshake counts
 * as connected. Writes pass through m_backlog, which can end the link through giveUpUnread().
 */
#include "tcpsocketconnection.h"

#include "connection/transport/remoteproxy/remoteproxyloggingcategories.h"
#include "connection/transport/serverproxypolicy.h"

namespace remoteproxyclient {

// The first socket is never dialed and has no signals wired. It gives sendData(),
// disconnectServer() and the destructor a valid object to work on before a link arrives.
TcpSocketConnection::TcpSocketConnection(QObject *parent)
    : ProxyConnection(parent)
    , m_tcpSocket(new QSslSocket(this))
    , m_dialer(new SocketDialer(this))
    , m_backlog([this]() { giveUpUnread(); })
{
    connect(m_dialer, &SocketDialer::connected, this, &TcpSocketConnection::adopt);
}

void TcpSocketConnection::adopt(QSslSocket *link)
{
    // The member points to the new link before the old socket is destroyed, so it never holds a
    // deleted pointer.
    delete std::exchange(m_tcpSocket, link);
    link->setParent(this);
    m_backlog.watch(link, false);
    connect(link, &QSslSocket::disconnected, this, &TcpSocketConnection::onDisconnected);
    connect(link, &QSslSocket::encrypted, this, &TcpSocketConnection::onEncrypted);
    connect(link, &QSslSocket::readyRead, this, &TcpSocketConnection::onReadyRead);
    connect(link, &QSslSocket::stateChanged, this, &TcpSocketConnection::onStateChanged);
    connect(link, &QSslSocket::errorOccurred, this, &TcpSocketConnection::onError);
    connect(link, &QSslSocket::sslErrors, this, &TcpSocketConnection::sslErrors);
    // The link arrives already connected, so its own connected signal has passed. The step is run
    // by hand, after the wiring, so that listeners can react at once.
    onConnected();
}

TcpSocketConnection::~TcpSocketConnection()
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Delete socket connection";
    // Closing emits the socket's last state changes; nobody is left to hear
    // them while this object is being destroyed.
    m_tcpSocket->disconnect(this);
    m_tcpSocket->close();
}

// Once the backlog is exceeded, data is dropped without a word to the caller. The check follows
// the write so that it can take the bytes just queued into account.
void TcpSocketConnection::sendData(const QByteArray &data)
{
    if (m_backlog.exceeded())
        return;
    m_tcpSocket->write(data);
    m_backlog.check();
}

// The error goes out before the abort, because the owner may drop its connections to this object
// as soon as the link is reported lost. abort() discards unsent bytes instead of waiting for them
// to drain.
void TcpSocketConnection::giveUpUnread()
{
    emit errorOccurred(QAbstractSocket::SocketTimeoutError);
    m_tcpSocket->abort();
}

void TcpSocketConnection::ignoreSslErrors()
{
    m_tcpSocket->ignoreSslErrors();
}

void TcpSocketConnection::ignoreSslErrors(const QList<QSslError> &errors)
{
    m_tcpSocket->ignoreSslErrors(errors);
}

void TcpSocketConnection::connectServer(const QUrl &serverUrl)
{
    setServerUrl(serverUrl);
    const QString host = serverUrl.host(QUrl::FullyDecoded);
    const auto port = static_cast<quint16>(serverUrl.port());
    const ServerProxyPolicy::Choice proxy = ServerProxyPolicy::choose(serverUrl);
    if (proxy.route == ServerProxyPolicy::Route::Unusable) {
        failUnusableProxy(dcRemoteProxyClientTcpSocket(), proxy.name);
        return;
    }
    if (!proxy.name.isEmpty())
        qCDebug(dcRemoteProxyClientTcpSocket()) << "Going through the proxy" << proxy.name;
    // Must be set before dial(), since onConnected() reads it when the link is handed over.
    m_encrypted = serverUrl.scheme() != QLatin1String("tcp");
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Connecting" << (m_encrypted ? "encrypted" : "") << "to"
                                            << QStringLiteral("%1:%2").arg(host).arg(port);
    m_dialer->dial(host, port, proxy.proxy, m_encrypted, [this](QAbstractSocket::SocketError error) {
        qCWarning(dcRemoteProxyClientTcpSocket()) << "Cannot connect to" << this->serverUrl().toString() << ":"
                                                  << m_dialer->errorText();
        fail(error);
    });
    // As the socket would say while Qt looked the name up.
    if (m_dialer->isDialing())
        emit stateChanged(QAbstractSocket::HostLookupState);
}

void TcpSocketConnection::disconnectServer()
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Disconnecting from" << serverUrl().toString();
    // While the dialer is still at work, m_tcpSocket is not the link being opened and has no
    // change to report. The unconnected state is then announced by hand below, so that listeners
    // leave the lookup state.
    const bool racing = m_dialer->abort();
    m_tcpSocket->disconnectFromHost();
    m_tcpSocket->close();
    m_tcpSocket->abort();
    if (racing)
        onStateChanged(QAbstractSocket::UnconnectedState);
}

void TcpSocketConnection::onDisconnected()
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Disconnected from" << serverUrl().toString();
    setConnected(false);
}

void TcpSocketConnection::onEncrypted()
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Connection encrypted";
    setConnected(true);
}

// For TLS this reports the state alone; setConnected(true) waits for onEncrypted(), so nothing is
// sent as connected before the handshake is done.
void TcpSocketConnection::onConnected()
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Connected with" << serverUrl().toString();
    if (!m_encrypted)
        setConnected(true);
    emit stateChanged(QAbstractSocket::ConnectedState);
}

void TcpSocketConnection::onError(QAbstractSocket::SocketError error)
{
    qCWarning(dcRemoteProxyClientTcpSocket()) << "Socket error occurred" << error << m_tcpSocket->errorString();
    emit errorOccurred(error);
}

// Every state other than connected clears the connected flag, closing included, and does so before
// the state is passed on.
void TcpSocketConnection::onStateChanged(QAbstractSocket::SocketState state)
{
    qCDebug(dcRemoteProxyClientTcpSocket()) << "Socket state changed" << state;
    // Said once the dialer has handed the link over.
    if (state == QAbstractSocket::ConnectedState)
        return;
    setConnected(false);
    emit stateChanged(state);
}

// TCP keeps no message borders: one JSON message may arrive in two reads, or two in one. The
// receiver has to do the buffering.
void TcpSocketConnection::onReadyRead()
{
    emit dataReceived(m_tcpSocket->readAll());
}

} // namespace remoteproxyclient
