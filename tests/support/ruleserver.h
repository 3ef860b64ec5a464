#ifndef RULESERVER_H
#define RULESERVER_H

// The "Rules" namespace of the test server: a rule store that answers
// "Rules.GetRules" with the rules' descriptions and "Rules.GetRuleDetails"
// with the whole rule. Details replies can be held back and released one by
// one, to let notifications overtake them. "Rules.AddRule", "Rules.EditRule"
// and "Rules.RemoveRule" change the store as a server does: a reply with
// "ruleError", then "Rules.RuleAdded", "Rules.RuleConfigurationChanged" or
// "Rules.RuleRemoved"; failNext() makes the next of them fail instead, and
// refuseNext() answers the next of them with an error reply.
// "Rules.ExecuteActions" answers with "RuleErrorNoError" for a known rule.
// Header-only, for the rule tests and the rule pages.

#include "testserver.h"

#include <QList>
#include <QUuid>
#include <QVariantMap>

#include <optional>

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
        m_server->setHandler(QStringLiteral("Rules.AddRule"), [this](const TestServerRequest &request) {
            if (failsNext())
                return failure();
            QVariantMap rule = request.params;
            const QUuid ruleId = QUuid::createUuid();
            rule.insert(QStringLiteral("id"), ruleId);
            rule.insert(QStringLiteral("active"), false);
            rule.insert(QStringLiteral("enabled"), rule.value(QStringLiteral("enabled"), true));
            rule.insert(QStringLiteral("executable"), rule.value(QStringLiteral("executable"), false));
            m_rules.append(rule);
            answerThenNotify(request,
                             {{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")},
                              {QStringLiteral("ruleId"), ruleId}},
                             QStringLiteral("Rules.RuleAdded"), {{QStringLiteral("rule"), rule}});
            return TestServerReply::none();
        });
        m_server->setHandler(QStringLiteral("Rules.EditRule"), [this](const TestServerRequest &request) {
            const QUuid ruleId = request.params.value(QStringLiteral("ruleId")).toUuid();
            const int index = indexOf(ruleId);
            if (const std::optional<TestServerReply> refused = refusal(index))
                return *refused;
            QVariantMap rule = request.params;
            rule.remove(QStringLiteral("ruleId"));
            rule.insert(QStringLiteral("id"), ruleId);
            rule.insert(QStringLiteral("active"), m_rules.at(index).value(QStringLiteral("active")));
            m_rules[index] = rule;
            answerThenNotify(request, {{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")}},
                             QStringLiteral("Rules.RuleConfigurationChanged"), {{QStringLiteral("rule"), rule}});
            return TestServerReply::none();
        });
        m_server->setHandler(QStringLiteral("Rules.RemoveRule"), [this](const TestServerRequest &request) {
            const QUuid ruleId = request.params.value(QStringLiteral("ruleId")).toUuid();
            const int index = indexOf(ruleId);
            if (const std::optional<TestServerReply> refused = refusal(index))
                return *refused;
            m_rules.removeAt(index);
            answerThenNotify(request, {{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")}},
                             QStringLiteral("Rules.RuleRemoved"), {{QStringLiteral("ruleId"), ruleId}});
            return TestServerReply::none();
        });
        m_server->setHandler(QStringLiteral("Rules.ExecuteActions"), [this](const TestServerRequest &request) {
            if (indexOf(request.params.value(QStringLiteral("ruleId")).toUuid()) < 0)
                return notFound();
            return TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")}});
        });
    }

    // The next add, edit or removal is answered with this "ruleError" key and
    // changes nothing.
    void failNext(const QString &ruleError) { m_nextError = ruleError; }
    // The next add, edit or removal is answered with an error reply of this
    // text and no "ruleError", as a server refuses what it cannot take at
    // all, and changes nothing.
    void refuseNext(const QString &errorText) { m_nextRefusal = errorText; }
    QList<QVariantMap> rules() const { return m_rules; }
    // Forgets the rule and tells every session with "Rules.RuleRemoved", as
    // the server does when a thing's removal takes its rules along.
    void removeRule(const QUuid &ruleId)
    {
        const int index = indexOf(ruleId);
        if (index < 0)
            return;
        m_rules.removeAt(index);
        m_server->sendNotification(QStringLiteral("Rules.RuleRemoved"), {{QStringLiteral("ruleId"), ruleId.toString()}});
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
    int indexOf(const QUuid &ruleId) const
    {
        for (int i = 0; i < m_rules.size(); ++i) {
            if (m_rules.at(i).value(QStringLiteral("id")).toUuid() == ruleId)
                return i;
        }
        return -1;
    }

    bool failsNext() const { return !m_nextError.isEmpty() || !m_nextRefusal.isEmpty(); }

    TestServerReply failure()
    {
        if (!m_nextRefusal.isEmpty()) {
            const QString errorText = m_nextRefusal;
            m_nextRefusal.clear();
            return TestServerReply::error(errorText);
        }
        const QString error = m_nextError;
        m_nextError.clear();
        return TestServerReply::success({{QStringLiteral("ruleError"), error}});
    }

    // Why a change of the stored rule at that index is refused; none when it
    // may go ahead.
    std::optional<TestServerReply> refusal(int index)
    {
        if (failsNext())
            return failure();
        if (index < 0)
            return notFound();
        return std::nullopt;
    }

    static TestServerReply notFound()
    {
        return TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorRuleNotFound")}});
    }

    // As the server does it: the reply first, then the change for everyone.
    void answerThenNotify(const TestServerRequest &request, const QVariantMap &replyParams,
                          const QString &notification, const QVariantMap &notificationParams)
    {
        m_server->reply(request, TestServerReply::success(replyParams));
        m_server->sendNotification(notification, notificationParams);
    }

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
    QString m_nextError;
    QString m_nextRefusal;
};

#endif // RULESERVER_H
