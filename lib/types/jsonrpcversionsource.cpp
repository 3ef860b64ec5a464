/*
 * Passes a client's connection and handshake signals on as those of a ProtocolVersionSource and
 * hands version questions to it.
 */
#include "jsonrpcversionsource.h"

#include "connection/session/jsonrpcclient.h"

JsonRpcVersionSource::JsonRpcVersionSource(JsonRpcClient *client, QObject *parent)
    : ProtocolVersionSource(parent)
    , m_client(client)
{
    if (!client)
        return;
    connect(client, &JsonRpcClient::connectedChanged, this, &ProtocolVersionSource::connectedChanged);
    connect(client, &JsonRpcClient::handshakeReceived, this, &ProtocolVersionSource::handshakeReceived);
}

JsonRpcClient *JsonRpcVersionSource::client() const
{
    return m_client;
}

bool JsonRpcVersionSource::ensureServerVersion(const QString &minimumVersion) const
{
    // False without a client, also once it has been deleted, since the guarded pointer is then
    // null.
    return m_client && m_client->ensureServerVersion(minimumVersion);
}
