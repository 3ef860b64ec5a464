/*
 * Sends one log query over its own channel and turns the outcome of the reply into one of four
 * signals, which tell the model whether it got a page, a refusal, a server without a log, or
 * nothing readable.
 */
#include "logsrequest.h"

#include "connection/session/commandchannel.h"
#include "logs/logsloggingcategories.h"

LogsRequest::LogsRequest(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
{
}

int LogsRequest::send(const QVariantMap &params)
{
    return m_channel->send(QStringLiteral("Logging.GetLogEntries"), params, &LogsRequest::logsReply,
                           ReplyLists(dcLogEngine(), LogEntryBudget, "logEntries"));
}

void LogsRequest::logsReply(int commandId, const QVariantMap &data)
{
    // A page beyond the budget reads as an answer that could not be read.
    m_channel->admits(LogEntryBudget, data.value(QStringLiteral("logEntries")).toList().size(), dcLogEngine());
    // Judged after the budget check, which can still spoil a page that arrived. namespaceUnknown()
    // is asked before the kind, so a server without a log is not reported as refusing.
    const ReplyOutcome &reply = m_channel->reply();
    if (reply.succeeded())
        emit replied(commandId, data);
    else if (reply.namespaceUnknown())
        emit notOffered(commandId);
    else if (reply.kind() == ReplyOutcome::Kind::Refused)
        emit refused(commandId, QVariantMap());
    else
        emit lost(commandId);
}
