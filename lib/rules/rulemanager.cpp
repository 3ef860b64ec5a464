#include "rules/rulemanager.h"

#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "rules/rulepacker.h"
#include "rules/ruleparser.h"
#include "rules/rulesloggingcategories.h"
#include "things/wirefields.h"
#include "types/rule.h"
#include "types/rules.h"

namespace {

// -1 for a missing or unknown key name, as for a request lost with the link
// or any other failure that names no error of its own.
RuleManager::RuleError ruleErrorOf(const ReplyOutcome &reply, const QVariantMap &params)
{
    return reply.error<RuleManager::RuleError>(params, u"ruleError");
}

} // namespace

RuleManager::RuleManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("Rules")}, "handleRulesNotification")
    , m_rules(new Rules(this))
    , m_detailsRequests(
              [this](const QUuid &ruleId) {
                  // Without its details a rule is its name alone: an editor
                  // says so rather than offer it as the server's rule.
                  return m_detailFetches.fetch(detailsKey(ruleId), tr("This rule could not be loaded whole."),
                                             [this, ruleId]() { return sendGetRuleDetails(ruleId); });
              },
              [](const QUuid &ruleId) {
                  qCDebug(dcRuleManager()) << "Rule details of" << ruleId << "not asked for: the link is gone";
              })
{
    m_notifications.bind(client);
}

RuleManager::~RuleManager() = default;

void RuleManager::setSecretParams(const std::function<bool(const QUuid &)> &isSecretParam)
{
    m_isSecretParam = isSecretParam;
}

Rules *RuleManager::rules() const
{
    return m_rules;
}

bool RuleManager::fetchingData() const
{
    return m_fetchingData;
}

QVariantMap RuleManager::loadFailures() const
{
    QVariantMap failures = m_listFetches.failures();
    const QVariantMap detailFailures = m_detailFetches.failures();
    failures.insert(detailFailures);
    // Said where the rules are not in sight (a thing's rules): how many,
    // and the first one's reason.
    if (!detailFailures.isEmpty())
        failures.insert(QStringLiteral("details"),
                        tr("%n rule(s) could not be loaded whole.", "", int(detailFailures.size())) + QLatin1Char(' ')
                                + m_detailFetches.reason(detailFailures.firstKey()));
    return failures;
}

QVariantMap RuleManager::listStates() const
{
    QVariantMap states = m_listFetches.states();
    states.insert(QStringLiteral("details"), int(m_detailsTogether));
    return states;
}

ListState::State RuleManager::detailsTogether() const
{
    // Details still to be asked for wait in the window.
    if (m_detailFetches.loading() || !m_detailsRequests.isIdle())
        return ListState::OnItsWay;
    return m_detailFetches.anyFailed() ? ListState::Failed : ListState::In;
}

void RuleManager::detailsStateChangedOf(const QString &detailsKey)
{
    emit detailsStateChanged(ruleIdOf(detailsKey));
    const ListState::State together = detailsTogether();
    if (together == m_detailsTogether)
        return;
    m_detailsTogether = together;
    emit listStatesChanged();
}

QString RuleManager::detailsKey(const QUuid &ruleId) const
{
    return QStringLiteral("rule") + ruleId.toString();
}

QUuid RuleManager::ruleIdOf(const QString &detailsKey)
{
    return detailsKey.startsWith(QLatin1String("rule")) ? QUuid(QStringView(detailsKey).mid(4)) : QUuid();
}

int RuleManager::detailsState(const QUuid &ruleId) const
{
    return m_detailFetches.state(detailsKey(ruleId));
}

void RuleManager::fetchAgain()
{
    m_listFetches.fetchAgain();
    m_detailFetches.fetchAgain();
}

void RuleManager::clear()
{
    m_rules->clear();
    m_listFetches.clear();
    m_detailFetches.clear();
}

void RuleManager::init()
{
    // The details still to come of an earlier fetch are asked for anew.
    m_detailsRequests.reset();
    m_listFetches.clear();
    m_detailFetches.clear();
    m_fetchedParts = 0;
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_listFetches.fetch(QStringLiteral("rules"), tr("The rules could not be loaded."), [this]() { return sendGetRules(); });
}

int RuleManager::sendGetRules()
{
    const int commandId = m_channel->send(QStringLiteral("Rules.GetRules"), QVariantMap(), &RuleManager::getRulesResponse,
                                          &RuleManager::getRulesObjectResponse,
                                          ReplyLists(dcRuleManager(), RuleBudget, "ruleDescriptions"));
    m_rulesRequestPending = commandId >= 0;
    if (m_rulesRequestPending && !m_fetchingData) {
        // Asked again: the list is on its way once more.
        m_fetchingData = true;
        emit fetchingDataChanged();
    }
    return commandId;
}

int RuleManager::sendGetRuleDetails(const QUuid &ruleId)
{
    return m_channel->send(QStringLiteral("Rules.GetRuleDetails"), {{QStringLiteral("ruleId"), ruleId}},
                           &RuleManager::getRuleDetailsResponse);
}

Rule *RuleManager::createNewRule()
{
    return new Rule(QUuid(), this);
}

int RuleManager::addRule(const QVariantMap &params)
{
    return m_channel->send(QStringLiteral("Rules.AddRule"), params, &RuleManager::addRuleResponse);
}

int RuleManager::addRule(Rule *rule)
{
    return sendRule(rule, QStringLiteral("Rules.AddRule"), &RuleManager::addRuleResponse, "packed rule:");
}

int RuleManager::editRule(Rule *rule)
{
    return sendRule(rule, QStringLiteral("Rules.EditRule"), &RuleManager::editRuleResponse, "Packed rule:");
}

int RuleManager::removeRule(const QUuid &ruleId)
{
    return m_channel->send(QStringLiteral("Rules.RemoveRule"), {{QStringLiteral("ruleId"), ruleId}},
                           &RuleManager::removeRuleResponse);
}

int RuleManager::executeActions(const QString &ruleId)
{
    return m_channel->send(QStringLiteral("Rules.ExecuteActions"), {{QStringLiteral("ruleId"), ruleId}},
                           &RuleManager::executeRuleActionsResponse);
}

int RuleManager::sendRule(Rule *rule, const QString &method, ReplyMethod replyMethod, const char *logText)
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
    qCDebug(dcRuleManager()).noquote() << logText << loggable(*params);
    return m_channel->send(method, *params, replyMethod);
}

QByteArray RuleManager::loggable(const QVariant &data) const
{
    return m_isSecretParam ? loggableJson(data, m_isSecretParam) : loggableJson(data);
}

void RuleManager::fetchReplyHandled()
{
    if (m_rulesRequestPending || !m_detailsRequests.isIdle() || !m_fetchingData)
        return;
    m_fetchingData = false;
    emit fetchingDataChanged();
}

bool RuleManager::admitsForTheFetch(const BuildBudget &budget, qsizetype count)
{
    if (m_channel->admits(budget, count, dcRuleManager()))
        return true;
    refuseFetch();
    return false;
}

void RuleManager::refuseFetch()
{
    m_rulesRequestPending = false;
    m_detailsRequests.reset();
    m_rules->clear();
    // Told before the fetch ends: the engine closes the session first.
    emit fetchUnreadable();
    fetchReplyHandled();
}

void RuleManager::setRuleHeader(Rule *rule, const QVariantMap &ruleMap)
{
    rule->setName(ruleMap.value(QStringLiteral("name")).toString());
    rule->setEnabled(ruleMap.value(QStringLiteral("enabled")).toBool());
    rule->setActive(ruleMap.value(QStringLiteral("active")).toBool());
    rule->setExecutable(ruleMap.value(QStringLiteral("executable")).toBool());
}

void RuleManager::getRulesObjectResponse(int commandId, const WireObject &params)
{
    // Counted on the parsed reply: a list beyond the budget never becomes
    // variants, let alone rules.
    const qsizetype listed =
            WireFields::WireForm::list(params.object(), QStringLiteral("ruleDescriptions")).count();
    if (!admitsForTheFetch(RuleBudget, listed))
        return;
    getRulesResponse(commandId, params.toVariantMap());
}

void RuleManager::getRulesResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    m_rulesRequestPending = false;
    const QVariantList descriptions = params.value(QStringLiteral("ruleDescriptions")).toList();
    if (!admitsForTheFetch(RuleBudget, descriptions.count()))
        return;
    if (m_channel->replyFailed()) {
        qCWarning(dcRuleManager()) << "The rule list request" << commandId << "failed";
        // Said as failed before the fetch ends: never a server without rules.
        fetched.endAsDelivered();
        fetchReplyHandled();
        return;
    }
    QList<Rule *> newRules;
    IdHash<Rule *> newRulesById;
    qsizetype withoutId = 0;
    for (const QVariant &element : descriptions) {
        const QVariantMap description = element.toMap();
        const QUuid ruleId = description.value(QStringLiteral("id")).toUuid();
        // Nothing can be asked for, changed or removed without an id.
        if (ruleId.isNull()) {
            ++withoutId;
            continue;
        }
        // A rule that a notification brought in meanwhile keeps its row, and
        // one listed twice takes its second description.
        Rule *rule = m_rules->getRule(ruleId);
        if (!rule)
            rule = newRulesById.value(ruleId);
        if (!rule) {
            rule = new Rule(ruleId, m_rules);
            newRules.append(rule);
            newRulesById.insert(ruleId, rule);
        }
        setRuleHeader(rule, description);
        // Asked for once, however often the reply names the rule. Replies
        // come from the event loop, once the rules are listed.
        m_detailsRequests.request(ruleId);
    }
    if (withoutId > 0)
        qCWarning(dcRuleManager()) << "Skipped" << withoutId << "rule descriptions without an id";
    m_rules->insert(newRules);
    fetched.end();
    fetchReplyHandled();
}

void RuleManager::getRuleDetailsResponse(int commandId, const QVariantMap &params)
{
    // Ends once the details are taken in, or as failed.
    const ListFetches::Ending fetched = m_detailFetches.ending(commandId);
    // The next details request goes out, or, with the link gone, none.
    m_detailsRequests.settle(commandId, m_channel);
    const QVariantMap ruleMap = params.value(QStringLiteral("rule")).toMap();
    Rule *rule = m_rules->getRule(ruleMap.value(QStringLiteral("id")).toUuid());
    if (m_channel->replyFailed()) {
        qCWarning(dcRuleManager()) << "Rule details request" << commandId << "failed";
    } else if (m_channel->reply().refused(params, u"ruleError")) {
        qCWarning(dcRuleManager()) << "The server refused the details of a rule:" << commandId;
        fetched.refuse();
    } else if (rule) {
        m_fetchedParts += RuleParser::partCount(ruleMap);
        if (!admitsForTheFetch(RulePartBudget, m_fetchedParts))
            return;
        // Replaces what the rule held, so a repeated or late reply adds nothing twice.
        RuleParser::parseRuleDetails(ruleMap, rule);
        qCDebug(dcRuleManager()).noquote() << "Rule details received:" << loggable(ruleMap);
    } else {
        qCWarning(dcRuleManager()) << "Got rule details for a rule we don't know";
    }
    fetchReplyHandled();
}

void RuleManager::addRuleResponse(int commandId, const QVariantMap &params)
{
    const RuleError ruleError = ruleErrorOf(m_channel->reply(), params);
    if (ruleError != RuleErrorNoError) {
        qCWarning(dcRuleManager()).noquote() << "Failed to add rule:" << loggable(params);
    } else {
        qCDebug(dcRuleManager()) << "Rule added successfully. Rule ID:"
                                 << params.value(QStringLiteral("ruleId")).toString();
    }
    // A failed request names no rule, whatever its params carry.
    const QUuid ruleId =
            m_channel->reply().succeeded() ? params.value(QStringLiteral("ruleId")).toUuid() : QUuid();
    emit addRuleReply(commandId, ruleError, ruleId);
}

void RuleManager::editRuleResponse(int commandId, const QVariantMap &params)
{
    const RuleError ruleError = ruleErrorOf(m_channel->reply(), params);
    if (ruleError != RuleErrorNoError)
        qCDebug(dcRuleManager()) << "Bad rule:" << ruleError;
    emit editRuleReply(commandId, ruleError);
}

void RuleManager::removeRuleResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRuleManager()).noquote() << "Have remove rule reply" << commandId << loggable(params);
    emit removeRuleReply(commandId, ruleErrorOf(m_channel->reply(), params));
}

void RuleManager::executeRuleActionsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRuleManager()).noquote() << "Execute rule actions reply:" << commandId << loggable(params);
}

void RuleManager::handleRulesNotification(const QVariantMap &message)
{
    qCDebug(dcRuleManager()).noquote() << "Rules notification received:" << loggable(message);
    const QString notification = message.value(QStringLiteral("notification")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();
    const QVariantMap ruleMap = params.value(QStringLiteral("rule")).toMap();
    // A rule of more parts than a whole fetch may bring is dropped, as a
    // notification that cannot be read is.
    if (!RulePartBudget.admits(RuleParser::partCount(ruleMap), dcRuleManager()))
        return;

    if (notification == QLatin1String("Rules.RuleAdded")) {
        // The rule may be listed already, by the fetch or an earlier
        // notification: it is updated in its row, never listed twice.
        Rule *rule = m_rules->getRule(ruleMap.value(QStringLiteral("id")).toUuid());
        if (rule) {
            setRuleHeader(rule, ruleMap);
            RuleParser::parseRuleDetails(ruleMap, rule);
            qCDebug(dcRuleManager()).noquote() << "Rule added:" << loggable(ruleMap);
        } else if (RuleBudget.admits(m_rules->rowCount() + 1, dcRuleManager())) {
            // A notification adds one at a time, and a full list takes no more.
            rule = RuleParser::parseRule(ruleMap);
            qCDebug(dcRuleManager()).noquote() << "Rule added:" << loggable(ruleMap);
            m_rules->insert(rule);
        }
        // The notification carries the whole rule.
        if (rule)
            m_detailFetches.takenWhole(detailsKey(rule->id()));
    } else if (notification == QLatin1String("Rules.RuleRemoved")) {
        m_rules->remove(params.value(QStringLiteral("ruleId")).toUuid());
    } else if (notification == QLatin1String("Rules.RuleConfigurationChanged")) {
        const QUuid ruleId = ruleMap.value(QStringLiteral("id")).toUuid();
        if (m_rules->getRule(ruleId)) {
            m_rules->remove(ruleId);
            Rule *rule = RuleParser::parseRule(ruleMap);
            m_rules->insert(rule);
            m_detailFetches.takenWhole(detailsKey(ruleId));
            qCDebug(dcRuleManager()).noquote() << "Rule changed:" << loggable(ruleMap);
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
        qCWarning(dcRuleManager()).noquote() << "Unhandled rule notification" << notification << loggable(message);
    }
}
