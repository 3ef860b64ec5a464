/*
 * Adapts a TunnelProxyRemoteConnection to the transport interface. connect() splits the tunnel URL
 * into the proxy's URL and the server's uuid and hands both over; the remote connection's state
 * changes then come back as connected() and disconnected(), and its bytes as dataReady(). Only the
 * URL is kept here: connectionState() is worked out from the remote connection at each call.
 * Socket and TLS errors go no further than the log.
 */
#include "tunnelproxytransport.h"

#include "connection/transport/transportloggingcategories.h"

#include <QCoreApplication>
#include <QUrlQuery>

using remoteproxyclient::TunnelProxyRemoteConnection;

// Each transport gets a fresh random uuid, so two attempts do not share one at the proxy. The
// remote connection is a child and dies with the transport.
TunnelProxyTransport::TunnelProxyTransport(QObject *parent)
    : ZintuTransportInterface(parent)
    , m_remoteConnection(new TunnelProxyRemoteConnection(QUuid::createUuid(), QCoreApplication::applicationName(),
                                                         TunnelProxyRemoteConnection::ConnectionTypeTcpSocket, this))
{
    // Qualified, because this class's own connect(const QUrl &) hides QObject::connect() inside
    // its members.
    QObject::connect(m_remoteConnection, &TunnelProxyRemoteConnection::stateChanged,
                     this, &TunnelProxyTransport::onRemoteConnectionStateChanged);
    QObject::connect(m_remoteConnection, &TunnelProxyRemoteConnection::dataReady,
                     this, &TunnelProxyTransport::dataReady);
    QObject::connect(m_remoteConnection, &TunnelProxyRemoteConnection::errorOccurred,
                     this, &TunnelProxyTransport::onRemoteConnectionErrorOccurred);
    // Not passed on as sslErrors(), so the owner is never asked to accept the proxy's certificate.
    QObject::connect(m_remoteConnection, &TunnelProxyRemoteConnection::sslErrors,
                     this, [](const QList<QSslError> &errors) {
        qCWarning(dcTunnelProxyRemoteConnectionDummy()) << "Remote tunnel proxy server SSL errors occurred:";
        for (const QSslError &error : errors)
            qCWarning(dcTunnelProxyRemoteConnectionDummy()).noquote() << "  -->" << error.errorString();
    });
}

bool TunnelProxyTransport::connect(const QUrl &url)
{
    // Kept before the port is checked, so that url() names this attempt in the owner's log even
    // when it fails at once.
    m_url = url;

    // Without a port the socket would be asked for port 65535. The attempt
    // ends like an unreachable proxy, after the caller has returned.
    if (url.port() < 0) {
        qCWarning(dcTunnelProxyRemoteConnectionDummy()) << "Cannot connect, the tunnel URL has no port:"
                                                        << url.toString();
        QMetaObject::invokeMethod(this, &TunnelProxyTransport::disconnected, Qt::QueuedConnection);
        return true;
    }

    QUrl proxyUrl;
    proxyUrl.setScheme(url.scheme() == QLatin1String("tunnels") ? QStringLiteral("ssl") : QStringLiteral("tcp"));
    proxyUrl.setHost(url.host(QUrl::FullyDecoded));
    proxyUrl.setPort(url.port());

    // QUuid reads the text with or without braces; anything else is null.
    const QUuid serverUuid(QUrlQuery(url).queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded));
    return m_remoteConnection->connectServer(proxyUrl, serverUuid);
}

QUrl TunnelProxyTransport::url() const
{
    return m_url;
}

void TunnelProxyTransport::disconnect()
{
    m_remoteConnection->disconnectServer();
}

ZintuTransportInterface::ConnectionState TunnelProxyTransport::connectionState() const
{
    switch (m_remoteConnection->state()) {
    case TunnelProxyRemoteConnection::StateConnecting:
    case TunnelProxyRemoteConnection::StateHostLookup:
    // Still connecting for the owner: the link counts as up only at StateRemoteConnected, and data
    // sent earlier would have no server to reach.
    case TunnelProxyRemoteConnection::StateConnected:
    case TunnelProxyRemoteConnection::StateInitializing:
    case TunnelProxyRemoteConnection::StateRegister:
        return ConnectionStateConnecting;
    case TunnelProxyRemoteConnection::StateRemoteConnected:
        return ConnectionStateConnected;
    case TunnelProxyRemoteConnection::StateDiconnecting:
    case TunnelProxyRemoteConnection::StateDisconnected:
        break;
    }
    return ConnectionStateDisconnected;
}

void TunnelProxyTransport::sendData(const QByteArray &data)
{
    m_remoteConnection->sendData(data);
}

void TunnelProxyTransport::ignoreSslErrors(const QList<QSslError> &errors)
{
    // The proxy's certificate must verify; see the class comment.
    Q_UNUSED(errors)
}

bool TunnelProxyTransport::isEncrypted() const
{
    return false;
}

QSslCertificate TunnelProxyTransport::serverCertificate() const
{
    return QSslCertificate();
}

QUuid TunnelProxyTransport::clientUuid() const
{
    return m_remoteConnection->clientUuid();
}

void TunnelProxyTransport::setSetupTimeout(int milliseconds)
{
    m_remoteConnection->setSetupTimeout(milliseconds);
}

void TunnelProxyTransport::onRemoteConnectionStateChanged(TunnelProxyRemoteConnection::State state)
{
    switch (state) {
    case TunnelProxyRemoteConnection::StateDisconnected:
        emit disconnected();
        break;
    case TunnelProxyRemoteConnection::StateRemoteConnected:
        emit connected();
        break;
    // The steps in between raise no signal; whoever needs them asks connectionState().
    default:
        break;
    }
}

void TunnelProxyTransport::onRemoteConnectionErrorOccurred(QAbstractSocket::SocketError error)
{
    qCWarning(dcTunnelProxyRemoteConnectionDummy()) << "Tunnel proxy socket error occurred" << error;
}
