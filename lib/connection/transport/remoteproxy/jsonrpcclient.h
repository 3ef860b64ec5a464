#ifndef REMOTEPROXYCLIENT_JSONRPCCLIENT_H
#define REMOTEPROXYCLIENT_JSONRPCCLIENT_H

#include "core/jsonmessagesplitter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

namespace remoteproxyclient {

class JsonReply;
class ProxyConnection;

// The tunnel-proxy server's own JSON-RPC conversation, spoken on a proxy
// connection until the tunnel is registered. Requests are compact JSON plus
// "\n"; ids count from 0 for each client. The owner feeds received bytes to
// processData() and stops doing so once the tunnel stands; takeBufferedData()
// then hands over what had already arrived behind the last proxy message.
// Messages are cut by their braces as they arrive, so that a proxy trickling
// bytes costs no more than it sends; one that sends more than the buffer
// holds without finishing a message has its link closed.
class JsonRpcClient : public QObject
{
    Q_OBJECT

public:
    // Bytes held for an unfinished proxy message. The proxy's own messages
    // are small; a stream that never completes one is not a proxy.
    static constexpr qsizetype MaximumBufferSize = 1024 * 1024;

    explicit JsonRpcClient(ProxyConnection *connection, QObject *parent = nullptr);

    JsonReply *callHello();
    JsonReply *callRegisterServer(const QUuid &serverUuid, const QString &serverName);
    JsonReply *callRegisterClient(const QUuid &clientUuid, const QString &clientName, const QUuid &serverUuid);
    JsonReply *callDisconnectClient(quint16 socketAddress);
    JsonReply *callPing(quint32 timestamp);

    void sendRequest(const QVariantMap &request, bool framed = false);

    // Everything received and not yet taken as a proxy message; empties the
    // buffer.
    QByteArray takeBufferedData();

public slots:
    void processData(const QByteArray &data);

signals:
    // The link was closed because a message outgrew the buffer.
    void bufferOverflowed();
    void tunnelEstablished(const QString &clientName, const QString &clientUuid);
    void tunnelProxyClientConnected(const QString &clientName, const QUuid &clientUuid,
                                    const QString &clientPeerAddress, quint16 socketAddress);
    void tunnelProxyClientDisonnected(quint16 socketAddress);

private:
    JsonReply *call(const QString &nameSpace, const QString &method, const QVariantMap &params = {},
                    bool framed = false);
    void processDataPacket(const QByteArray &data);
    void processNotification(const QVariantMap &message);

    ProxyConnection *m_connection = nullptr;
    int m_commandId = 0;
    JsonMessageSplitter m_splitter{MaximumBufferSize};
    // Messages cut but not yet handled, in stream order.
    QList<QByteArray> m_messages;
    QHash<int, JsonReply *> m_replies;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_JSONRPCCLIENT_H
