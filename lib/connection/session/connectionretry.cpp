/*
 * Passes the retry countdown, the window's visibility and the wish to try at once between the
 * interface and the connection of a client that may be replaced or deleted. Without a client the
 * countdown reads -1.
 */
#include "connectionretry.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"

ConnectionRetry::ConnectionRetry(QObject *parent)
    : QObject(parent)
{
}

JsonRpcClient *ConnectionRetry::client() const
{
    return m_client;
}

void ConnectionRetry::setClient(JsonRpcClient *client)
{
    if (m_client == client)
        return;
    // Otherwise the former client's countdown would go on signalling through this object.
    disconnect(m_countdownWatch);
    m_client = client;
    if (client) {
        m_countdownWatch = connect(client->connection(), &ZintuConnection::secondsUntilRetryChanged,
                                   this, &ConnectionRetry::secondsUntilRetryChanged);
        client->connection()->setWindowVisible(m_windowVisible);
    }
    emit clientChanged();
    // The value now comes from another connection, or is -1, without that connection having
    // signalled.
    emit secondsUntilRetryChanged();
}

int ConnectionRetry::secondsUntilRetry() const
{
    return m_client ? m_client->connection()->secondsUntilRetry() : -1;
}

bool ConnectionRetry::windowVisible() const
{
    return m_windowVisible;
}

void ConnectionRetry::setWindowVisible(bool visible)
{
    if (m_client)
        m_client->connection()->setWindowVisible(visible);
    if (m_windowVisible == visible)
        return;
    m_windowVisible = visible;
    emit windowVisibleChanged();
}

void ConnectionRetry::tryNow()
{
    if (m_client)
        m_client->connection()->tryNow();
}
