#include "logmanager.h"

#include "connection/jsonrpcclient.h"

LogManager::LogManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Logging"), QStringLiteral("notificationReceived"));
}

LogManager::~LogManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

void LogManager::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}
