#include "logmanager.h"

#include "connection/session/jsonrpcclient.h"

LogManager::LogManager(JsonRpcClient *jsonRpcClient, QObject *parent)
    : QObject(parent)
    , m_client(jsonRpcClient)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Logging"), QStringLiteral("notificationReceived"));
}

LogManager::~LogManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

void LogManager::notificationReceived(const QVariantMap &data)
{
    // Every notification of the namespace carries one entry, whatever its name.
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    emit logEntryReceived(params.value(QStringLiteral("logEntry")).toMap());
}
