#include "systemcontroller.h"

#include "connection/session/jsonrpcclient.h"

SystemController::SystemController(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("System"), QStringLiteral("notificationReceived"));
}

SystemController::~SystemController()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

void SystemController::init()
{
    if (m_client->ensureServerVersion(QStringLiteral("2.0")))
        m_client->sendCommand(QStringLiteral("System.GetCapabilities"), this, QStringLiteral("getCapabilitiesResponse"));
    if (m_client->ensureServerVersion(QStringLiteral("5.5")))
        m_client->sendCommand(QStringLiteral("System.GetSystemInfo"), this, QStringLiteral("getSystemInfoResponse"));
}

void SystemController::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}

void SystemController::getCapabilitiesResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
}

void SystemController::getSystemInfoResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
}
