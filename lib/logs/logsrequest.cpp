#include "logsrequest.h"

#include "connection/session/jsonrpcclient.h"

LogsRequest::LogsRequest(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    connect(client, &JsonRpcClient::commandFailed, this, &LogsRequest::onCommandFailed);
}

int LogsRequest::send(const QVariantMap &params)
{
    m_commandId = m_client->sendCommand(QStringLiteral("Logging.GetLogEntries"), params, this,
                                        QStringLiteral("logsReply"));
    return m_commandId;
}

int LogsRequest::commandId() const
{
    return m_commandId;
}

void LogsRequest::logsReply(int commandId, const QVariantMap &data)
{
    m_replied = true;
    emit replied(commandId, data);
}

void LogsRequest::onCommandFailed(int commandId)
{
    if (commandId != m_commandId)
        return;
    // An error reply reaches logsReply right after this signal; a request
    // that failed for want of a link never does. Tell the two apart once
    // the client has finished with the failure.
    QMetaObject::invokeMethod(
            this,
            [this, commandId]() {
                if (!m_replied)
                    emit lost(commandId);
            },
            Qt::QueuedConnection);
}
