#ifndef JSONRPCVERSIONSOURCE_H
#define JSONRPCVERSIONSOURCE_H

#include "types/protocolversionsource.h"

#include <QPointer>

class JsonRpcClient;

// The protocol version of a JSON-RPC session, as the interface catalogue
// asks for it.
class JsonRpcVersionSource : public ProtocolVersionSource
{
    Q_OBJECT

public:
    explicit JsonRpcVersionSource(JsonRpcClient *client, QObject *parent = nullptr);

    JsonRpcClient *client() const;
    bool ensureServerVersion(const QString &minimumVersion) const override;

private:
    QPointer<JsonRpcClient> m_client;
};

#endif // JSONRPCVERSIONSOURCE_H
