#include "logsrequest.h"

#include "connection/session/commandchannel.h"

LogsRequest::LogsRequest(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
{
}

int LogsRequest::send(const QVariantMap &params)
{
    return m_channel->send(QStringLiteral("Logging.GetLogEntries"), params, &LogsRequest::logsReply);
}

void LogsRequest::logsReply(int commandId, const QVariantMap &data)
{
    const ReplyOutcome &reply = m_channel->reply();
    if (reply.succeeded())
        emit replied(commandId, data);
    else if (reply.kind() == ReplyOutcome::Kind::Refused)
        emit refused(commandId, QVariantMap());
    else
        emit lost(commandId);
}
