#ifndef RULESERVER_H
#define RULESERVER_H

// The "Rules" namespace of the test server: a rule store that answers
// "Rules.GetRules" with the rules' descriptions and "Rules.GetRuleDetails"
// with the whole rule. Details replies can be held back and released one by
// one, to let notifications overtake them. Header-only.

#include "testserver.h"

#include <QList>
#include <QUuid>
#include <QVariantMap>

class RuleServer
{
public:
    explicit RuleServer(TestServer *server)
        : m_server(server)
    {
        m_server->setHandler(QStringLiteral("Rules.GetRules"), [this](const TestServerRequest &) {
            QVariantList descriptions;
            for (const QVariantMap &rule : qAsConst(m_rules)) {
                QVariantMap description;
                for (const char *key : {"id", "name", "enabled", "active", "executable"})
                    description.insert(QString::fromLatin1(key), rule.value(QString::fromLatin1(key)));
                descriptions.append(description);
            }
            return TestServerReply::success({{QStringLiteral("ruleDescriptions"), descriptions}});
        });
        m_server->setHandler(QStringLiteral("Rules.GetRuleDetails"), [this](const TestServerRequest &request) {
            if (m_holdDetails) {
                m_heldDetails.append(request);
                return TestServerReply::none();
            }
            return detailsReply(request);
        });
    }

    // A rule as the server writes it: one event, one action, one exit action,
    // one time-event item and a condition, each naming the given number so
    // that tests can tell versions of a rule apart.
    static QVariantMap rule(const QUuid &id, const QString &name, int version = 1)
    {
        const QString number = QString::number(version);
        return {
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("active"), false},
            {QStringLiteral("executable"), true},
            {QStringLiteral("eventDescriptors"),
             QVariantList{QVariantMap{{QStringLiteral("interface"), QStringLiteral("button")},
                                      {QStringLiteral("interfaceEvent"), QStringLiteral("pressed") + number}}}},
            {QStringLiteral("actions"),
             QVariantList{QVariantMap{{QStringLiteral("interface"), QStringLiteral("light")},
                                      {QStringLiteral("interfaceAction"), QStringLiteral("power") + number}}}},
            {QStringLiteral("exitActions"),
             QVariantList{QVariantMap{{QStringLiteral("interface"), QStringLiteral("light")},
                                      {QStringLiteral("interfaceAction"), QStringLiteral("off") + number}}}},
            {QStringLiteral("timeDescriptor"),
             QVariantMap{{QStringLiteral("timeEventItems"),
                          QVariantList{QVariantMap{
                                  {QStringLiteral("time"), QStringLiteral("07:3%1").arg(version % 10)},
                                  {QStringLiteral("repeating"),
                                   QVariantMap{{QStringLiteral("mode"), QStringLiteral("RepeatingModeDaily")}}}}}}}},
            {QStringLiteral("stateEvaluator"),
             QVariantMap{{QStringLiteral("operator"), QStringLiteral("StateOperatorAnd")},
                         {QStringLiteral("stateDescriptor"),
                          QVariantMap{{QStringLiteral("interface"), QStringLiteral("presencesensor")},
                                      {QStringLiteral("interfaceState"), QStringLiteral("isPresent")},
                                      {QStringLiteral("operator"), QStringLiteral("ValueOperatorEquals")},
                                      {QStringLiteral("value"), version}}}}},
        };
    }

    void setRules(const QList<QVariantMap> &rules) { m_rules = rules; }
    QList<QVariantMap> rules() const { return m_rules; }
    // Forgets the rule and tells every session with "Rules.RuleRemoved".
    void removeRule(const QUuid &ruleId)
    {
        for (int i = 0; i < m_rules.size(); ++i) {
            if (m_rules.at(i).value(QStringLiteral("id")).toUuid() != ruleId)
                continue;
            m_rules.removeAt(i);
            m_server->sendNotification(QStringLiteral("Rules.RuleRemoved"),
                                       {{QStringLiteral("ruleId"), ruleId.toString()}});
            return;
        }
    }
    void replaceRule(const QVariantMap &rule)
    {
        for (QVariantMap &held : m_rules) {
            if (held.value(QStringLiteral("id")) == rule.value(QStringLiteral("id")))
                held = rule;
        }
    }

    // From now on details requests wait for releaseDetails().
    void holdDetails() { m_holdDetails = true; }
    int heldDetailsCount() const { return int(m_heldDetails.size()); }
    // Answers the oldest held details request with the rule as stored now.
    void releaseDetails()
    {
        const TestServerRequest request = m_heldDetails.takeFirst();
        m_server->reply(request, detailsReply(request));
    }

private:
    TestServerReply detailsReply(const TestServerRequest &request) const
    {
        const QUuid ruleId = request.params.value(QStringLiteral("ruleId")).toUuid();
        for (const QVariantMap &rule : m_rules) {
            if (rule.value(QStringLiteral("id")).toUuid() == ruleId)
                return TestServerReply::success({{QStringLiteral("rule"), rule}});
        }
        return TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorRuleNotFound")}});
    }

    TestServer *m_server;
    QList<QVariantMap> m_rules;
    bool m_holdDetails = false;
    QList<TestServerRequest> m_heldDetails;
};

#endif // RULESERVER_H
