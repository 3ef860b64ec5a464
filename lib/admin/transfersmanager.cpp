#include "transfersmanager.h"

#include "connection/session/jsonrpcclient.h"

TransfersManager::TransfersManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_notifications(this, {QStringLiteral("Transfers")}, "notificationReceived")
{
    m_notifications.bind(client);
    connect(client, &JsonRpcClient::connectedChanged, this, &TransfersManager::onConnectedChanged);
}

TransfersManager::~TransfersManager() = default;

void TransfersManager::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}

void TransfersManager::onConnectedChanged(bool connected)
{
    Q_UNUSED(connected)
}
