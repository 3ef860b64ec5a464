#ifndef RULEMANAGER_H
#define RULEMANAGER_H

#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"
#include "connection/session/requestwindow.h"
#include "core/buildbudget.h"

#include <QObject>
#include <QUuid>
#include <QVariantMap>

#include <functional>

class CommandChannel;
class JsonRpcClient;
class Rule;
class Rules;
class WireObject;

// The client of the server's rule engine, the "Rules" namespace. It mirrors
// the server's rules in `rules`, which changes only with the fetch after
// connecting and with the server's notifications; the requests that add,
// edit, remove and run rules leave it alone and report through their reply
// signals.
class RuleManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/rules.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_PROPERTY(Rules *rules READ rules CONSTANT)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // What could not be loaded and why: the rule list under "rules", the
    // details of a rule under its detailsKey(), and those of every rule
    // together under "details"; empty while nothing failed. listStates
    // holds "rules" and "details": what a rule involves is in its details,
    // so a page of the rules that involve a thing waits for them all.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // The server's key names under "ruleError", letter for letter. A key that
    // is missing or unknown reads as -1, hence the fixed underlying type.
    enum RuleError : int {
        RuleErrorNoError = 0,
        RuleErrorInvalidRuleId = 1,
        RuleErrorRuleNotFound = 2,
        RuleErrorThingNotFound = 3,
        RuleErrorEventTypeNotFound = 4,
        RuleErrorStateTypeNotFound = 5,
        RuleErrorActionTypeNotFound = 6,
        RuleErrorInvalidParameter = 7,
        RuleErrorInvalidRuleFormat = 8,
        RuleErrorMissingParameter = 9,
        RuleErrorInvalidRuleActionParameter = 10,
        RuleErrorInvalidStateEvaluatorValue = 11,
        RuleErrorTypesNotMatching = 12,
        RuleErrorNotExecutable = 13,
        RuleErrorInvalidTimeDescriptor = 14,
        RuleErrorInvalidRepeatingOption = 15,
        RuleErrorInvalidCalendarItem = 16,
        RuleErrorInvalidTimeEventItem = 17,
        RuleErrorContainsEventBasesAction = 18,
        RuleErrorNoExitActions = 19,
        RuleErrorInterfaceNotFound = 20
    };
    Q_ENUM(RuleError)

    // What the fetch may make this program build (see BuildBudget), far
    // above the thousands of rules of a large home. A rule of nothing but
    // its id costs 3 KB on the heap (bench_replybudget), 60 MB for a list
    // at the limit, and each listed rule costs a details request.
    static constexpr BuildBudget RuleBudget{"rules", 20000};
    // The parts that the details of all rules of one fetch may build
    // together: 40 for each of 5 000 rules. A bare part costs 350 bytes (an
    // action's param) to 1.3 KB (a condition), 250 MB at the most.
    static constexpr BuildBudget RulePartBudget{"events, actions, time items and conditions of rules", 200000};

    RuleManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~RuleManager() override;

    // Param values that the log must not show, in the rule dumps: those of
    // password input, which the thing classes tell.
    void setSecretParams(const std::function<bool(const QUuid &paramTypeId)> &isSecretParam);

    Rules *rules() const;
    // True from init() until the rule list and the details of every rule
    // have arrived (or their requests have failed).
    bool fetchingData() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // The key in loadFailures under which a rule whose details could not be
    // loaded is named: the rule is then listed by its name alone, and is
    // not the rule the server holds.
    Q_INVOKABLE QString detailsKey(const QUuid &ruleId) const;
    // How the details of a listed rule stand (ListState): without them a
    // rule is its name alone, and an editor edits it only once they are in.
    Q_INVOKABLE int detailsState(const QUuid &ruleId) const;
    // Asks again for what could not be loaded.
    Q_INVOKABLE void fetchAgain();

    // For the engine: clear() empties the rule list on every change of the
    // connection, init() starts the fetch once the things are known.
    void clear();
    void init();

    // A new, empty rule for editing, owned by the manager and never listed;
    // its null id makes it go out without "ruleId".
    Q_INVOKABLE Rule *createNewRule();

    // Each request returns its command id; addRule and editRule return -1,
    // sending nothing, for a rule that cannot be written without changing
    // its meaning (an operator read from the server as unknown).
    Q_INVOKABLE int addRule(const QVariantMap &params);
    Q_INVOKABLE int addRule(Rule *rule);
    Q_INVOKABLE int editRule(Rule *rule);
    Q_INVOKABLE int removeRule(const QUuid &ruleId);
    // The id is sent as given. The server's reply is only logged.
    Q_INVOKABLE int executeActions(const QString &ruleId);

signals:
    void fetchingDataChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    // How the details of that rule stand changed; for a null id, of every
    // rule.
    void detailsStateChanged(const QUuid &ruleId);
    // The server's rules would build more than this program holds: the
    // fetch is over, nothing of it is kept and nothing more is asked for.
    // The session is of no use as it is, and the engine connects again.
    void fetchUnreadable();
    void addRuleReply(int commandId, RuleManager::RuleError ruleError, const QUuid &ruleId);
    void editRuleReply(int commandId, RuleManager::RuleError ruleError);
    void removeRuleReply(int commandId, RuleManager::RuleError ruleError);

private slots:
    void handleRulesNotification(const QVariantMap &message);
    // Reply slots get every request of theirs back once: as its reply, or
    // as a failure with empty params when the link drops first.
    void getRulesResponse(int commandId, const QVariantMap &params);
    void getRuleDetailsResponse(int commandId, const QVariantMap &params);
    void addRuleResponse(int commandId, const QVariantMap &params);
    void editRuleResponse(int commandId, const QVariantMap &params);
    void removeRuleResponse(int commandId, const QVariantMap &params);
    void executeRuleActionsResponse(int commandId, const QVariantMap &params);

private:
    using ReplyMethod = void (RuleManager::*)(int commandId, const QVariantMap &params);

    // Sends a packed rule; -1 when the rule cannot be packed.
    int sendRule(Rule *rule, const QString &method, ReplyMethod replyMethod, const char *logText);
    void getRulesObjectResponse(int commandId, const WireObject &params);
    // Ends the fetch once nothing of it is pending any more.
    void fetchReplyHandled();
    // Whether count entries fit the budget; when not, the fetch ends with
    // fetchUnreadable(), letting go of all it brought.
    bool admitsForTheFetch(const BuildBudget &budget, qsizetype count);
    void refuseFetch();
    int sendGetRules();
    int sendGetRuleDetails(const QUuid &ruleId);
    // Gives a listed rule the name and flags that the server reported.
    static void setRuleHeader(Rule *rule, const QVariantMap &ruleMap);
    QByteArray loggable(const QVariant &data) const;
    // The rule that a details key names; null for any other key.
    static QUuid ruleIdOf(const QString &detailsKey);
    void detailsStateChangedOf(const QString &detailsKey);
    ListState::State detailsTogether() const;

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    Rules *m_rules = nullptr;
    bool m_fetchingData = false;
    // Whether the reply or failure of "Rules.GetRules" is still to come.
    bool m_rulesRequestPending = false;
    // The details of each listed rule, asked for a few at a time.
    RequestWindow m_detailsRequests;
    // The parts that the details replies of this fetch brought so far.
    qsizetype m_fetchedParts = 0;
    std::function<bool(const QUuid &)> m_isSecretParam;
    ListFetches m_listFetches{[]() {},
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // The details of each rule, apart: a page follows one rule's, and the
    // states of thousands are no map to hand around.
    ListFetches m_detailFetches{[]() {},
                                [this]() { emit loadFailuresChanged(); },
                                [this](const QString &key) { detailsStateChangedOf(key); }};
    // How the details of every rule stand together.
    ListState::State m_detailsTogether = ListState::In;
};

#endif // RULEMANAGER_H
