#include "connection/session/commandchannel.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/session/replyindelivery.h"
#include "core/buildbudget.h"
#include "core/wireobject.h"

#include <QMetaObject>

#include <utility>

CommandChannel::CommandChannel(JsonRpcClient *client, QObject *receiver, LostRequests lostRequests)
    : QObject(receiver),
      m_client(client),
      m_receiver(receiver),
      m_lostRequests(lostRequests)
{
    if (client) {
        connect(client, &JsonRpcClient::commandFailed, this, &CommandChannel::onCommandFailed);
        connect(client, &JsonRpcClient::replyUnreadable, this, &CommandChannel::onReplyUnreadable);
        connect(client, &JsonRpcClient::replyOverBudget, this, &CommandChannel::onReplyOverBudget);
        connect(client, &JsonRpcClient::requestTimedOut, this, &CommandChannel::onRequestTimedOut);
    }
}

CommandChannel::~CommandChannel() = default;

JsonRpcClient *CommandChannel::client() const
{
    return m_client;
}

int CommandChannel::send(const QString &method, const QVariantMap &params, const char *replyMethod,
                         const ReplyLists &lists)
{
    const QByteArray name(replyMethod);
    return send(
            method, params,
            [name](QObject *receiver, int commandId, const QVariantMap &params) {
                QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection, Q_ARG(int, commandId),
                                          Q_ARG(QVariantMap, params));
            },
            ObjectReplyFunction(), lists);
}

int CommandChannel::send(const QString &method, const QVariantMap &params, ReplyFunction replyFunction,
                         ObjectReplyFunction objectReplyFunction, const ReplyLists &lists)
{
    if (!m_client || !m_receiver)
        return -1;
    const int commandId =
            m_client->sendCommand(method, params, this, QStringLiteral("replyReceived"),
                                  objectReplyFunction ? QStringLiteral("objectReplyReceived") : QString(), lists);
    // A reply from the cache comes queued, so it cannot overtake this entry.
    if (commandId >= 0)
        m_pending.insert(commandId,
                         {std::move(replyFunction), std::move(objectReplyFunction), false, false, false, false, QString()});
    return commandId;
}

const ReplyOutcome &CommandChannel::reply() const
{
    return m_reply;
}

bool CommandChannel::replyFailed() const
{
    return m_reply.failed();
}

bool CommandChannel::replyLost() const
{
    return m_reply.isLost();
}

bool CommandChannel::admits(const BuildBudget &budget, qsizetype count, const QLoggingCategory &category)
{
    // The session named the list, and closes.
    if (m_replyOverBudget)
        return false;
    if (budget.admits(count, category))
        return true;
    m_reply = ReplyOutcome::malformed(budget.refusal());
    if (m_client) {
        // Nothing of the reply was built: what the parser made of it goes
        // now, not once the interface has shown what came of it.
        m_client->releaseObjectReply();
        // Once the handler has returned: a manager of the first fetch names
        // the list it refused before the session is closed.
        QMetaObject::invokeMethod(
                m_client, [client = m_client]() { client->retryLater(JsonRpcClient::SessionErrorUnreadableAnswer); },
                Qt::QueuedConnection);
    }
    return false;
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
    const auto it = m_pending.constFind(commandId);
    if (it == m_pending.constEnd())
        return;
    QVariantMap message = m_client ? m_client->currentReply() : QVariantMap();
    if (message.isEmpty()) {
        // Only the client calls this slot, always inside a reply; should it
        // not, the reply reads as what commandFailed said of it.
        message = {{QStringLiteral("status"), it->failed ? QStringLiteral("error") : QStringLiteral("success")},
                   {QStringLiteral("params"), params},
                   {QStringLiteral("error"), it->error}};
    }
    deliver(commandId, params, ReplyOutcome::fromReply(message));
}

void CommandChannel::objectReplyReceived(int commandId, const WireObject &params)
{
    const auto it = m_pending.constFind(commandId);
    if (it == m_pending.constEnd())
        return;
    // The client leaves the params out of the current reply here: they are
    // what is being handed over.
    const ReplyOutcome outcome = ReplyOutcome::fromReply(m_client ? m_client->currentReply() : QVariantMap());
    if (it->objectReply)
        deliverObject(commandId, params, outcome);
    else
        deliver(commandId, params.toVariantMap(), outcome);
}

void CommandChannel::onCommandFailed(int commandId, const QString &error)
{
    const auto it = m_pending.find(commandId);
    if (it == m_pending.end())
        return;
    it->failed = true;
    it->error = error;
    // An error reply reaches replyReceived right after this signal; a request
    // lost with the link, or whose reply could not be read, never does, and
    // is settled from here.
    QMetaObject::invokeMethod(
            this,
            [this, commandId]() {
                const auto pending = m_pending.constFind(commandId);
                if (pending == m_pending.constEnd())
                    return;
                if (m_lostRequests == LostRequests::Dropped) {
                    m_pending.erase(pending);
                    return;
                }
                deliver(commandId, QVariantMap(),
                        pending->unreadable ? ReplyOutcome::malformed(pending->error)
                        : pending->timedOut ? ReplyOutcome::timedOut(pending->error)
                                            : ReplyOutcome::lost(pending->error));
            },
            Qt::QueuedConnection);
}

void CommandChannel::onReplyUnreadable(int commandId)
{
    const auto it = m_pending.find(commandId);
    if (it != m_pending.end())
        it->unreadable = true;
}

void CommandChannel::onRequestTimedOut(int commandId)
{
    // Before its failure, which follows at once.
    const auto it = m_pending.find(commandId);
    if (it != m_pending.end())
        it->timedOut = true;
}

void CommandChannel::onReplyOverBudget(int commandId)
{
    // Before the failure is delivered, which comes queued.
    const auto it = m_pending.find(commandId);
    if (it != m_pending.end())
        it->overBudget = true;
}

void CommandChannel::deliver(int commandId, const QVariantMap &params, const ReplyOutcome &outcome)
{
    deliverWith(commandId, outcome, [&](const Pending &pending) { pending.reply(m_receiver, commandId, params); });
}

void CommandChannel::deliverObject(int commandId, const WireObject &params, const ReplyOutcome &outcome)
{
    deliverWith(commandId, outcome, [&](const Pending &pending) { pending.objectReply(m_receiver, commandId, params); });
}

void CommandChannel::deliverWith(int commandId, const ReplyOutcome &outcome,
                                 const std::function<void(const Pending &)> &call)
{
    const auto it = m_pending.constFind(commandId);
    if (it == m_pending.constEnd())
        return;
    const Pending pending = *it;
    m_pending.erase(it);
    if (!m_receiver)
        return;
    // A reply method that runs the event loop leaves the outer reply as it
    // was.
    const ReplyOutcome outer = m_reply;
    const bool outerOverBudget = std::exchange(m_replyOverBudget, pending.overBudget);
    m_reply = outcome;
    // The reply itself, which a list refused for its length turns unreadable.
    const ReplyInDelivery::Scope delivering(m_reply);
    call(pending);
    m_reply = outer;
    m_replyOverBudget = outerOverBudget;
}
