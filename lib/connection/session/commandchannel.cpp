#include "connection/session/commandchannel.h"

#include "connection/session/jsonrpcclient.h"

#include <QMetaObject>

CommandChannel::CommandChannel(JsonRpcClient *client, QObject *receiver, LostRequests lostRequests)
    : QObject(receiver),
      m_client(client),
      m_receiver(receiver),
      m_lostRequests(lostRequests)
{
    if (client)
        connect(client, &JsonRpcClient::commandFailed, this, &CommandChannel::onCommandFailed);
}

CommandChannel::~CommandChannel() = default;

JsonRpcClient *CommandChannel::client() const
{
    return m_client;
}

int CommandChannel::send(const QString &method, const QVariantMap &params, const char *replyMethod)
{
    const QByteArray name(replyMethod);
    return send(method, params, [name](QObject *receiver, int commandId, const QVariantMap &params) {
        QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection, Q_ARG(int, commandId),
                                  Q_ARG(QVariantMap, params));
    });
}

int CommandChannel::send(const QString &method, const QVariantMap &params, ReplyFunction replyFunction)
{
    if (!m_client || !m_receiver)
        return -1;
    const int commandId = m_client->sendCommand(method, params, this, QStringLiteral("replyReceived"));
    // A reply from the cache comes queued, so it cannot overtake this entry.
    if (commandId >= 0)
        m_pending.insert(commandId, {std::move(replyFunction), false});
    return commandId;
}

bool CommandChannel::replyFailed() const
{
    return m_replyFailed;
}

bool CommandChannel::replyLost() const
{
    return m_replyLost;
}

void CommandChannel::retire()
{
    m_receiver = nullptr;
    m_pending.clear();
    if (m_client)
        disconnect(m_client, nullptr, this, nullptr);
    deleteLater();
}

void CommandChannel::replyReceived(int commandId, const QVariantMap &params)
{
    deliver(commandId, params, false);
}

void CommandChannel::onCommandFailed(int commandId, const QString &error)
{
    Q_UNUSED(error)
    const auto it = m_pending.find(commandId);
    if (it == m_pending.end())
        return;
    it->failed = true;
    // An error reply reaches replyReceived right after this signal; a request
    // lost with the link never does, and is settled from here.
    QMetaObject::invokeMethod(
            this,
            [this, commandId]() {
                if (m_lostRequests == LostRequests::DeliveredAsFailed)
                    deliver(commandId, QVariantMap(), true);
                else
                    m_pending.remove(commandId);
            },
            Qt::QueuedConnection);
}

void CommandChannel::deliver(int commandId, const QVariantMap &params, bool lost)
{
    const auto it = m_pending.constFind(commandId);
    if (it == m_pending.constEnd())
        return;
    const Pending pending = *it;
    m_pending.erase(it);
    if (!m_receiver)
        return;
    m_replyFailed = pending.failed;
    m_replyLost = lost;
    pending.reply(m_receiver, commandId, params);
    m_replyFailed = false;
    m_replyLost = false;
}
