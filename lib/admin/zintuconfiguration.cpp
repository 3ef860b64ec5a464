#include "zintuconfiguration.h"

#include "admin/transfersmanager.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"

ZintuConfiguration::ZintuConfiguration(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("Configuration")}, "notificationReceived")
{
    m_notifications.bind(client);
}

ZintuConfiguration::~ZintuConfiguration() = default;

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
    JsonRpcClient *client = m_channel->client();
    if (!client)
        return;
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_channel->send(QStringLiteral("Configuration.GetConfigurations"), QVariantMap(),
                    &ZintuConfiguration::getConfigurationsResponse);
    m_channel->send(QStringLiteral("Configuration.GetMqttServerConfigurations"), QVariantMap(),
                    &ZintuConfiguration::getMqttServerConfigsReply);
    m_channel->send(QStringLiteral("Configuration.GetMqttPolicies"), QVariantMap(),
                    &ZintuConfiguration::getMqttPoliciesReply);
    if (client->ensureServerVersion(QStringLiteral("9.0")))
        m_channel->send(QStringLiteral("Configuration.GetBackupFiles"), QVariantMap(),
                        &ZintuConfiguration::getBackupFilesResponse);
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
