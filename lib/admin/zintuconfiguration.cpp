#include "zintuconfiguration.h"

#include "admin/transfersmanager.h"
#include "connection/session/jsonrpcclient.h"

ZintuConfiguration::ZintuConfiguration(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Configuration"), QStringLiteral("notificationReceived"));
}

ZintuConfiguration::~ZintuConfiguration()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

void ZintuConfiguration::setTransfersManager(TransfersManager *manager)
{
    m_transfersManager = manager;
}

bool ZintuConfiguration::fetchingData() const
{
    return m_fetchingData;
}

void ZintuConfiguration::init()
{
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_client->sendCommand(QStringLiteral("Configuration.GetConfigurations"), this,
                          QStringLiteral("getConfigurationsResponse"));
    m_client->sendCommand(QStringLiteral("Configuration.GetMqttServerConfigurations"), this,
                          QStringLiteral("getMqttServerConfigsReply"));
    m_client->sendCommand(QStringLiteral("Configuration.GetMqttPolicies"), this,
                          QStringLiteral("getMqttPoliciesReply"));
    if (m_client->ensureServerVersion(QStringLiteral("9.0")))
        m_client->sendCommand(QStringLiteral("Configuration.GetBackupFiles"), this,
                              QStringLiteral("getBackupFilesResponse"));
}

void ZintuConfiguration::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}

void ZintuConfiguration::getConfigurationsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
    if (m_fetchingData) {
        m_fetchingData = false;
        emit fetchingDataChanged();
    }
}

void ZintuConfiguration::getMqttServerConfigsReply(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
}

void ZintuConfiguration::getMqttPoliciesReply(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
}

void ZintuConfiguration::getBackupFilesResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
}
