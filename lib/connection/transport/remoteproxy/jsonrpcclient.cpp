#include "jsonrpcclient.h"

#include "connection/transport/remoteproxy/jsonreply.h"
#include "connection/transport/remoteproxy/proxyconnection.h"
#include "connection/transport/remoteproxy/remoteproxyloggingcategories.h"
#include "connection/transport/remoteproxy/slipdataprocessor.h"
#include "core/jsonrpcid.h"
#include "core/loggablejson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace remoteproxyclient {

JsonRpcClient::JsonRpcClient(ProxyConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

JsonReply *JsonRpcClient::callHello()
{
    return call(QStringLiteral("RemoteProxy"), QStringLiteral("Hello"));
}

JsonReply *JsonRpcClient::callRegisterServer(const QUuid &serverUuid, const QString &serverName)
{
    QVariantMap params;
    params.insert(QStringLiteral("serverName"), serverName);
    params.insert(QStringLiteral("serverUuid"), serverUuid.toString());
    return call(QStringLiteral("TunnelProxy"), QStringLiteral("RegisterServer"), params);
}

JsonReply *JsonRpcClient::callRegisterClient(const QUuid &clientUuid, const QString &clientName,
                                             const QUuid &serverUuid)
{
    // The proxy expects the client's uuid without braces and the server's
    // with them.
    QVariantMap params;
    params.insert(QStringLiteral("clientUuid"), clientUuid.toString(QUuid::WithoutBraces));
    params.insert(QStringLiteral("clientName"), clientName);
    params.insert(QStringLiteral("serverUuid"), serverUuid.toString());
    return call(QStringLiteral("TunnelProxy"), QStringLiteral("RegisterClient"), params);
}

JsonReply *JsonRpcClient::callDisconnectClient(quint16 socketAddress)
{
    QVariantMap params;
    params.insert(QStringLiteral("socketAddress"), socketAddress);
    return call(QStringLiteral("TunnelProxy"), QStringLiteral("DisconnectClient"), params, true);
}

JsonReply *JsonRpcClient::callPing(quint32 timestamp)
{
    QVariantMap params;
    params.insert(QStringLiteral("timestamp"), timestamp);
    return call(QStringLiteral("TunnelProxy"), QStringLiteral("Ping"), params, true);
}

void JsonRpcClient::sendRequest(const QVariantMap &request, bool framed)
{
    qCDebug(dcRemoteProxyClientJsonRpcTraffic()).noquote() << "Sending" << loggableJson(request);
    QByteArray data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact) + '\n';
    if (framed) {
        SlipDataProcessor::Frame frame;
        frame.socketAddress = 0;
        frame.data = data;
        data = SlipDataProcessor::serializeData(SlipDataProcessor::buildFrame(frame));
    }
    m_connection->sendData(data);
}

QByteArray JsonRpcClient::takeBufferedData()
{
    QByteArray data;
    for (const QByteArray &message : std::as_const(m_messages))
        data += message + '\n';
    m_messages.clear();
    data += m_splitter.takeBuffer();
    return data;
}

void JsonRpcClient::processData(const QByteArray &data)
{
    // Sizes only: the bytes may already be the server's stream. Each message
    // is logged once it is whole.
    qCDebug(dcRemoteProxyClientJsonRpcTraffic()) << "Received" << data.size() << "bytes";
    m_messages += m_splitter.append(data);
    if (const int garbage = m_splitter.takeDroppedGarbageCount())
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Dropped" << garbage << "lines that are no JSON";

    // A slot behind a reply may take the rest (the tunnel stands and the
    // rest is no longer ours), so the queue is looked at afresh each time.
    while (!m_messages.isEmpty())
        processDataPacket(m_messages.takeFirst());

    if (m_splitter.overflowed()) {
        // Nothing times a proxy out while it keeps sending: waiting for the
        // end of this message would never end the attempt.
        qCWarning(dcRemoteProxyClientJsonRpc()) << "A proxy message outgrew" << MaximumBufferSize
                                                << "bytes. Closing the link.";
        m_splitter.clear();
        emit bufferOverflowed();
        m_connection->disconnectServer();
    }
}

JsonReply *JsonRpcClient::call(const QString &nameSpace, const QString &method, const QVariantMap &params,
                               bool framed)
{
    auto *reply = new JsonReply(m_commandId, nameSpace, method, params, this);
    qCDebug(dcRemoteProxyClientJsonRpc()) << "Calling" << QStringLiteral("%1.%2").arg(nameSpace, method);
    sendRequest(reply->requestMap(), framed);
    m_replies.insert(m_commandId, reply);
    ++m_commandId;
    return reply;
}

void JsonRpcClient::processDataPacket(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Invalid JSON data recived" << error.errorString();
        return;
    }

    const QVariantMap message = document.toVariant().toMap();
    qCDebug(dcRemoteProxyClientJsonRpcTraffic()).noquote() << "Data received" << loggableJson(message);

    // A notification carries no id; reading a missing id as 0 would hand it
    // to the first request.
    if (message.contains(QStringLiteral("notification"))) {
        processNotification(message);
        return;
    }

    // Only an integer id in range names a request: "0", true or 4294967296
    // must not be taken for the Hello's 0.
    const std::optional<int> id = JsonRpcId::fromValue(message.value(QStringLiteral("id")));
    if (!id) {
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Dropping a message without a valid id";
        return;
    }
    const int commandId = *id;

    JsonReply *reply = m_replies.take(commandId);
    if (!reply)
        return;

    qCDebug(dcRemoteProxyClientJsonRpcTraffic()).noquote()
            << QStringLiteral("Got response for %1.%2").arg(reply->nameSpace(), reply->method());
    if (message.value(QStringLiteral("status")).toString() == QLatin1String("error"))
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Api error happend" << message.value(QStringLiteral("error")).toString();

    reply->setResponse(message);
    emit reply->finished();
}

void JsonRpcClient::processNotification(const QVariantMap &message)
{
    const QStringList parts = message.value(QStringLiteral("notification")).toString().split(QLatin1Char('.'));
    const QString nameSpace = parts.first();
    const QString name = parts.last();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();
    qCDebug(dcRemoteProxyClientJsonRpc()) << "Notification received" << nameSpace << name;

    if (nameSpace == QLatin1String("RemoteProxy") && name == QLatin1String("TunnelEstablished")) {
        emit tunnelEstablished(params.value(QStringLiteral("name")).toString(),
                               params.value(QStringLiteral("uuid")).toString());
    } else if (nameSpace == QLatin1String("TunnelProxy") && name == QLatin1String("ClientConnected")) {
        emit tunnelProxyClientConnected(params.value(QStringLiteral("clientName")).toString(),
                                        params.value(QStringLiteral("clientUuid")).toUuid(),
                                        params.value(QStringLiteral("clientPeerAddress")).toString(),
                                        quint16(params.value(QStringLiteral("socketAddress")).toUInt()));
    } else if (nameSpace == QLatin1String("TunnelProxy") && name == QLatin1String("ClientDisconnected")) {
        emit tunnelProxyClientDisonnected(quint16(params.value(QStringLiteral("socketAddress")).toUInt()));
    }
}

} // namespace remoteproxyclient
