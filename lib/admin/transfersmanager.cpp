#include "transfersmanager.h"

#include "connection/session/jsonrpcclient.h"

TransfersManager::TransfersManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Transfers"), QStringLiteral("notificationReceived"));
    connect(m_client, &JsonRpcClient::connectedChanged, this, &TransfersManager::onConnectedChanged);
}

TransfersManager::~TransfersManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

void TransfersManager::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}

void TransfersManager::onConnectedChanged(bool connected)
{
    Q_UNUSED(connected)
}
