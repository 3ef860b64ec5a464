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
    // The models take a refusal as the end of the log, a lost request not.
    if (m_channel->replyLost())
        emit lost(commandId);
    else
        emit replied(commandId, data);
}
