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

namespace {

const QByteArray messageSeparator("}\n{");

} // namespace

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
    data.swap(m_dataBuffer);
    return data;
}

void JsonRpcClient::processData(const QByteArray &data)
{
    // Sizes only: the bytes may already be the server's stream. Each message
    // is logged once it is whole.
    qCDebug(dcRemoteProxyClientJsonRpcTraffic()) << "Received" << data.size() << "bytes";
    m_dataBuffer.append(data);

    // A slot behind a reply may take the buffer (the tunnel stands and the
    // rest is no longer ours), so it is looked at afresh after each message.
    qsizetype separator = m_dataBuffer.indexOf(messageSeparator);
    while (separator >= 0) {
        const QByteArray message = m_dataBuffer.left(separator + 1);
        m_dataBuffer.remove(0, separator + 2);
        processDataPacket(message, false);
        separator = m_dataBuffer.indexOf(messageSeparator);
    }

    // A buffer that ends a message is taken whole. With a line feed after
    // the "}" the message is complete; without one it may only be a chunk
    // that happens to end in "}", which stays until more arrives.
    const bool terminated = m_dataBuffer.endsWith("}\n") || m_dataBuffer.endsWith("}\r\n");
    if (terminated || m_dataBuffer.endsWith('}')) {
        const QByteArray message = takeBufferedData();
        if (!processDataPacket(message, !terminated))
            m_dataBuffer = message;
    }

    if (m_dataBuffer.size() > MaximumBufferSize) {
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Dropping" << m_dataBuffer.size()
                                                << "bytes that never formed a message";
        m_dataBuffer.clear();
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

bool JsonRpcClient::processDataPacket(const QByteArray &data, bool mayBeIncomplete)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        // A complete value followed by more bytes can never become valid;
        // any other error may still be healed by the bytes still to come.
        if (mayBeIncomplete && error.error != QJsonParseError::GarbageAtEnd)
            return false;
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Invalid JSON data recived" << error.errorString();
        return true;
    }

    const QVariantMap message = document.toVariant().toMap();
    qCDebug(dcRemoteProxyClientJsonRpcTraffic()).noquote() << "Data received" << loggableJson(message);

    // A notification carries no id; reading a missing id as 0 would hand it
    // to the first request.
    if (message.contains(QStringLiteral("notification"))) {
        processNotification(message);
        return true;
    }

    // Only an integer id in range names a request: "0", true or 4294967296
    // must not be taken for the Hello's 0.
    const std::optional<int> id = JsonRpcId::fromValue(message.value(QStringLiteral("id")));
    if (!id) {
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Dropping a message without a valid id";
        return true;
    }
    const int commandId = *id;

    JsonReply *reply = m_replies.take(commandId);
    if (!reply)
        return true;

    qCDebug(dcRemoteProxyClientJsonRpcTraffic()).noquote()
            << QStringLiteral("Got response for %1.%2").arg(reply->nameSpace(), reply->method());
    if (message.value(QStringLiteral("status")).toString() == QLatin1String("error"))
        qCWarning(dcRemoteProxyClientJsonRpc()) << "Api error happend" << message.value(QStringLiteral("error")).toString();

    reply->setResponse(message);
    emit reply->finished();
    return true;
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
