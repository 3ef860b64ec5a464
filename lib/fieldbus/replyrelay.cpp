/*
 * Sends requests through a JSON-RPC client with itself as the receiver, and uses the command id to
 * find the target's method that takes the reply.
 */
#include "fieldbus/replyrelay.h"

#include "connection/jsonrpcclient.h"

#include <QMetaObject>

ReplyRelay::ReplyRelay(QObject *target)
    : QObject(target),
      m_target(target)
{
}

int ReplyRelay::send(JsonRpcClient *client, const QString &method, const QVariantMap &params,
                     const char *replyMethod)
{
    const int commandId = client->sendCommand(method, params, this, QStringLiteral("relay"));
    // A reply from the cache comes queued, so it cannot overtake this entry.
    m_replyMethods.insert(commandId, QByteArray(replyMethod));
    return commandId;
}

void ReplyRelay::retire()
{
    // With names and target gone, a reply that arrives before the deferred deletion finds nothing
    // to call.
    m_replyMethods.clear();
    m_target = nullptr;
    deleteLater();
}

void ReplyRelay::relay(int commandId, const QVariantMap &params)
{
    // Taking the entry out lets each id be answered once; an unknown id gives an empty name.
    const QByteArray replyMethod = m_replyMethods.take(commandId);
    if (replyMethod.isEmpty() || !m_target)
        return;
    QMetaObject::invokeMethod(m_target, replyMethod.constData(), Qt::DirectConnection, Q_ARG(int, commandId),
                              Q_ARG(QVariantMap, params));
}
