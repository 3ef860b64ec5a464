/*
 * Keeps the state that the concrete connections share, the server url and the connected flag, and
 * gives them one way to report a failed attempt.
 */
#include "proxyconnection.h"

namespace remoteproxyclient {

ProxyConnection::ProxyConnection(QObject *parent)
    : QObject(parent)
{
}

ProxyConnection::~ProxyConnection() = default;

QUrl ProxyConnection::serverUrl() const
{
    return m_serverUrl;
}

bool ProxyConnection::connected() const
{
    return m_connected;
}

void ProxyConnection::setServerUrl(const QUrl &serverUrl)
{
    m_serverUrl = serverUrl;
}

void ProxyConnection::failUnusableProxy(const QLoggingCategory &category, const QString &proxyName)
{
    qCWarning(category) << "Cannot connect through the proxy" << proxyName << "that the system names";
    fail(QAbstractSocket::ProxyProtocolError);
}

void ProxyConnection::fail(QAbstractSocket::SocketError error)
{
    // Queued, so a caller can still connect its slots after starting the attempt. With this as
    // context, the call is dropped if the connection is destroyed first.
    QMetaObject::invokeMethod(this, [this, error]() {
        emit errorOccurred(error);
        emit stateChanged(QAbstractSocket::UnconnectedState);
    }, Qt::QueuedConnection);
}

void ProxyConnection::setConnected(bool connected)
{
    // Repeated reports of the same state emit nothing.
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(m_connected);
}

} // namespace remoteproxyclient
