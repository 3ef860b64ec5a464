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
    if (m_channel->replyLost())
        emit lost(commandId);
    else if (m_channel->replyFailed())
        emit refused(commandId, data);
    else
        emit replied(commandId, data);
}
