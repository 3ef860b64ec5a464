#ifndef REMOTEPROXYCLIENT_JSONRPCCLIENT_H
#define REMOTEPROXYCLIENT_JSONRPCCLIENT_H

#include <QByteArray>
#include <QHash>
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
    void tunnelEstablished(const QString &clientName, const QString &clientUuid);
    void tunnelProxyClientConnected(const QString &clientName, const QUuid &clientUuid,
                                    const QString &clientPeerAddress, quint16 socketAddress);
    void tunnelProxyClientDisonnected(quint16 socketAddress);

private:
    JsonReply *call(const QString &nameSpace, const QString &method, const QVariantMap &params = {},
                    bool framed = false);
    // False when the message did not parse and may only be a first chunk
    // (mayBeIncomplete); the caller keeps it for the next bytes.
    bool processDataPacket(const QByteArray &data, bool mayBeIncomplete);
    void processNotification(const QVariantMap &message);

    ProxyConnection *m_connection = nullptr;
    int m_commandId = 0;
    QByteArray m_dataBuffer;
    QHash<int, JsonReply *> m_replies;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_JSONRPCCLIENT_H
