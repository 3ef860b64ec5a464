#include "systemcontroller.h"

#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"

SystemController::SystemController(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("System")}, "notificationReceived")
{
    m_notifications.bind(client);
}

SystemController::~SystemController() = default;

void SystemController::init()
{
    JsonRpcClient *client = m_channel->client();
    if (!client)
        return;
    if (client->ensureServerVersion(QStringLiteral("2.0")))
        m_channel->send(QStringLiteral("System.GetCapabilities"), QVariantMap(),
                        &SystemController::getCapabilitiesResponse);
    if (client->ensureServerVersion(QStringLiteral("5.5")))
        m_channel->send(QStringLiteral("System.GetSystemInfo"), QVariantMap(),
                        &SystemController::getSystemInfoResponse);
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
