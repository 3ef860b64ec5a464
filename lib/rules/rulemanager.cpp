#include "rules/rulemanager.h"

#include "connection/session/jsonrpcclient.h"
#include "rules/rulepacker.h"
#include "rules/ruleparser.h"
#include "rules/rulesloggingcategories.h"
#include "types/rule.h"
#include "types/rules.h"

#include <QJsonDocument>
#include <QMetaEnum>

namespace {

QByteArray indentedJson(const QVariantMap &map)
{
    return QJsonDocument::fromVariant(map).toJson(QJsonDocument::Indented);
}

// -1 for a missing or unknown key name, passed on as it is.
RuleManager::RuleError ruleError(const QVariantMap &params)
{
    const QByteArray key = params.value(QStringLiteral("ruleError")).toString().toUtf8();
    return static_cast<RuleManager::RuleError>(QMetaEnum::fromType<RuleManager::RuleError>().keyToValue(key.constData()));
}

const RuleManager::RuleError noReply = static_cast<RuleManager::RuleError>(-1);

} // namespace

RuleManager::RuleManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_rules(new Rules(this))
{
    m_client->registerNotificationHandler(this, QStringLiteral("Rules"), QStringLiteral("handleRulesNotification"));
    connect(m_client, &JsonRpcClient::commandFailed, this, &RuleManager::onCommandFailed);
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
    const int commandId = m_client->sendCommand(QStringLiteral("Rules.GetRules"), this, QStringLiteral("getRulesResponse"));
    m_pendingRequests.insert(commandId, Request::GetRules);
}

Rule *RuleManager::createNewRule()
{
    return new Rule(QUuid(), this);
}

int RuleManager::addRule(const QVariantMap &params)
{
    return send(Request::AddRule, QStringLiteral("Rules.AddRule"), params, QStringLiteral("addRuleResponse"));
}

int RuleManager::addRule(Rule *rule)
{
    return sendRule(Request::AddRule, rule, QStringLiteral("Rules.AddRule"), QStringLiteral("addRuleResponse"),
                    "packed rule:");
}

int RuleManager::editRule(Rule *rule)
{
    return sendRule(Request::EditRule, rule, QStringLiteral("Rules.EditRule"), QStringLiteral("editRuleResponse"),
                    "Packed rule:");
}

int RuleManager::removeRule(const QUuid &ruleId)
{
    return send(Request::RemoveRule, QStringLiteral("Rules.RemoveRule"), {{QStringLiteral("ruleId"), ruleId}},
                QStringLiteral("removeRuleResponse"));
}

int RuleManager::executeActions(const QString &ruleId)
{
    // No reply signal, so nothing waits for its end.
    return m_client->sendCommand(QStringLiteral("Rules.ExecuteActions"), {{QStringLiteral("ruleId"), ruleId}}, this,
                                 QStringLiteral("executeRuleActionsResponse"));
}

int RuleManager::send(Request request, const QString &method, const QVariantMap &params, const QString &callback)
{
    const int commandId = m_client->sendCommand(method, params, this, callback);
    m_pendingRequests.insert(commandId, request);
    return commandId;
}

int RuleManager::sendRule(Request request, Rule *rule, const QString &method, const QString &callback,
                          const char *logText)
{
    if (!rule) {
        qCWarning(dcRuleManager()).noquote() << "Not sending" << method << "without a rule";
        return -1;
    }
    RulePacker packer;
    const std::optional<QVariantMap> params = packer.packRule(rule);
    if (!params) {
        qCWarning(dcRuleManager()).noquote() << "Not sending" << method << "for rule" << rule->id().toString()
                                             << rule->name() << ":" << packer.errorString();
        return -1;
    }
    qCDebug(dcRuleManager()).noquote() << logText << indentedJson(*params);
    return send(request, method, *params, callback);
}

void RuleManager::onCommandFailed(int commandId, const QString &error)
{
    if (!m_pendingRequests.contains(commandId))
        return;
    qCWarning(dcRuleManager()) << "Request" << commandId << "failed:" << error;
    // An error reply still reaches its reply slot, right after this signal;
    // only a request that then is still pending got no reply at all.
    QMetaObject::invokeMethod(this, [this, commandId]() { requestFailed(commandId); }, Qt::QueuedConnection);
}

void RuleManager::requestFailed(int commandId)
{
    if (!m_pendingRequests.contains(commandId))
        return;
    switch (m_pendingRequests.take(commandId)) {
    case Request::GetRules:
    case Request::GetRuleDetails:
        finishFetchIfDone();
        break;
    case Request::AddRule:
        emit addRuleReply(commandId, noReply, QUuid());
        break;
    case Request::EditRule:
        emit editRuleReply(commandId, noReply);
        break;
    case Request::RemoveRule:
        emit removeRuleReply(commandId, noReply);
        break;
    }
}

void RuleManager::finishFetchIfDone()
{
    for (Request request : qAsConst(m_pendingRequests)) {
        if (request == Request::GetRules || request == Request::GetRuleDetails)
            return;
    }
    if (!m_fetchingData)
        return;
    m_fetchingData = false;
    emit fetchingDataChanged();
}

void RuleManager::setRuleHeader(Rule *rule, const QVariantMap &ruleMap)
{
    rule->setName(ruleMap.value(QStringLiteral("name")).toString());
    rule->setEnabled(ruleMap.value(QStringLiteral("enabled")).toBool());
    rule->setActive(ruleMap.value(QStringLiteral("active")).toBool());
    rule->setExecutable(ruleMap.value(QStringLiteral("executable")).toBool());
}

void RuleManager::getRulesResponse(int commandId, const QVariantMap &params)
{
    m_pendingRequests.remove(commandId);
    const QVariantList descriptions = params.value(QStringLiteral("ruleDescriptions")).toList();
    for (const QVariant &element : descriptions) {
        const QVariantMap description = element.toMap();
        const QUuid ruleId = description.value(QStringLiteral("id")).toUuid();
        // A rule that a notification brought in meanwhile keeps its row.
        Rule *rule = m_rules->getRule(ruleId);
        if (rule) {
            setRuleHeader(rule, description);
        } else {
            rule = new Rule(ruleId, m_rules);
            setRuleHeader(rule, description);
            m_rules->insert(rule);
        }
        send(Request::GetRuleDetails, QStringLiteral("Rules.GetRuleDetails"), {{QStringLiteral("ruleId"), ruleId}},
             QStringLiteral("getRuleDetailsResponse"));
    }
    finishFetchIfDone();
}

void RuleManager::getRuleDetailsResponse(int commandId, const QVariantMap &params)
{
    m_pendingRequests.remove(commandId);
    const QVariantMap ruleMap = params.value(QStringLiteral("rule")).toMap();
    Rule *rule = m_rules->getRule(ruleMap.value(QStringLiteral("id")).toUuid());
    if (rule) {
        // Replaces what the rule held, so a repeated or late reply adds nothing twice.
        RuleParser::parseRuleDetails(ruleMap, rule);
        qCDebug(dcRuleManager()) << "Rule details received:" << rule;
    } else {
        qCWarning(dcRuleManager()) << "Got rule details for a rule we don't know";
    }
    finishFetchIfDone();
}

void RuleManager::addRuleResponse(int commandId, const QVariantMap &params)
{
    m_pendingRequests.remove(commandId);
    if (params.value(QStringLiteral("ruleError")).toString() != QLatin1String("RuleErrorNoError")) {
        qCWarning(dcRuleManager()).noquote() << "Failed to add rule:" << indentedJson(params);
    } else {
        qCDebug(dcRuleManager()) << "Rule added successfully. Rule ID:"
                                 << params.value(QStringLiteral("ruleId")).toString();
    }
    emit addRuleReply(commandId, ruleError(params), params.value(QStringLiteral("ruleId")).toUuid());
}

void RuleManager::editRuleResponse(int commandId, const QVariantMap &params)
{
    m_pendingRequests.remove(commandId);
    const QString errorKey = params.value(QStringLiteral("ruleError")).toString();
    if (errorKey != QLatin1String("RuleErrorNoError"))
        qCDebug(dcRuleManager()) << "Bad rule:" << errorKey;
    emit editRuleReply(commandId, ruleError(params));
}

void RuleManager::removeRuleResponse(int commandId, const QVariantMap &params)
{
    m_pendingRequests.remove(commandId);
    qCDebug(dcRuleManager()) << "Have remove rule reply" << commandId << params;
    emit removeRuleReply(commandId, ruleError(params));
}

void RuleManager::executeRuleActionsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRuleManager()) << "Execute rule actions reply:" << commandId << params;
}

void RuleManager::handleRulesNotification(const QVariantMap &message)
{
    qCDebug(dcRuleManager()).noquote() << "Rules notification received:" << indentedJson(message);
    const QString notification = message.value(QStringLiteral("notification")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("Rules.RuleAdded")) {
        const QVariantMap ruleMap = params.value(QStringLiteral("rule")).toMap();
        // The rule may be listed already, by the fetch or an earlier
        // notification: it is updated in its row, never listed twice.
        Rule *rule = m_rules->getRule(ruleMap.value(QStringLiteral("id")).toUuid());
        if (rule) {
            setRuleHeader(rule, ruleMap);
            RuleParser::parseRuleDetails(ruleMap, rule);
            qCDebug(dcRuleManager()) << "Rule added:" << rule;
        } else {
            rule = RuleParser::parseRule(ruleMap);
            qCDebug(dcRuleManager()) << "Rule added:" << rule;
            m_rules->insert(rule);
        }
    } else if (notification == QLatin1String("Rules.RuleRemoved")) {
        m_rules->remove(params.value(QStringLiteral("ruleId")).toUuid());
    } else if (notification == QLatin1String("Rules.RuleConfigurationChanged")) {
        const QVariantMap ruleMap = params.value(QStringLiteral("rule")).toMap();
        const QUuid ruleId = ruleMap.value(QStringLiteral("id")).toUuid();
        if (m_rules->getRule(ruleId)) {
            m_rules->remove(ruleId);
            Rule *rule = RuleParser::parseRule(ruleMap);
            m_rules->insert(rule);
            qCDebug(dcRuleManager()) << "Rule changed:" << rule;
        } else {
            qCWarning(dcRuleManager()) << "Got a rule update notification for a rule we don't know" << ruleId;
        }
    } else if (notification == QLatin1String("Rules.RuleActiveChanged")) {
        Rule *rule = m_rules->getRule(params.value(QStringLiteral("ruleId")).toUuid());
        if (rule)
            rule->setActive(params.value(QStringLiteral("active")).toBool());
        else
            qCWarning(dcRuleManager()) << "Got a rule active notification for a rule we don't know";
    } else {
        qCWarning(dcRuleManager()) << "Unhandled rule notification" << message;
    }
}
