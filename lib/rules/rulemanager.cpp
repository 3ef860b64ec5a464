#include "rulemanager.h"

#include "connection/jsonrpcclient.h"
#include "connection/zintuloggingcategories.h"
#include "types/rules.h"

Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcRuleManager)
ZINTU_LOGGING_CATEGORY(dcRuleManager, "RuleManager")

RuleManager::RuleManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_rules(new Rules(this))
{
    m_client->registerNotificationHandler(this, QStringLiteral("Rules"), QStringLiteral("handleRulesNotification"));
}

RuleManager::~RuleManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

Rules *RuleManager::rules() const
{
    return m_rules;
}

bool RuleManager::fetchingData() const
{
    return m_fetchingData;
}

void RuleManager::clear()
{
    m_rules->clear();
}

void RuleManager::init()
{
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_client->sendCommand(QStringLiteral("Rules.GetRules"), this, QStringLiteral("getRulesResponse"));
}

void RuleManager::handleRulesNotification(const QVariantMap &message)
{
    qCDebug(dcRuleManager()) << "Rules notification" << message.value(QStringLiteral("notification")).toString();
}

void RuleManager::getRulesResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcRuleManager()) << "Rules received:" << params.value(QStringLiteral("ruleDescriptions")).toList().count();
    m_fetchingData = false;
    emit fetchingDataChanged();
}
