#ifndef RULEPARSER_H
#define RULEPARSER_H

#include <QVariantList>
#include <QVariantMap>

class Rule;
class RuleAction;
class RuleActions;
class StateEvaluator;

// Reads rules in the server's rule format: the "rule" of the details reply
// and of the rule notifications. Reading never rejects a map: a missing key
// leaves its field empty or null, an enum name that is missing or unknown
// gives -1, and a condition without "stateDescriptor" gives no condition.
// The id is read from "id" ("ruleId" is what the client writes).
class RuleParser
{
public:
    // A new rule without parent.
    static Rule *parseRule(const QVariantMap &ruleMap);
    // Fills a rule known from the rule list with its details: events,
    // actions, exit actions, time items and condition are replaced, so that a
    // late or repeated reply never adds them twice. Name and flags stay; the
    // rule then says that its details changed.
    static void parseRuleDetails(const QVariantMap &ruleMap, Rule *rule);

    // The list readers append to the rule's lists.
    static void parseEventDescriptors(const QVariantList &list, Rule *rule);
    static void parseRuleActions(const QVariantList &list, Rule *rule);
    static void parseRuleExitActions(const QVariantList &list, Rule *rule);
    // A new action without parent.
    static RuleAction *parseRuleAction(const QVariantMap &actionMap);
    static void parseTimeDescriptor(const QVariantMap &timeDescriptorMap, Rule *rule);
    // A new evaluator without parent, or null for a map without
    // "stateDescriptor" (its children are then not read).
    static StateEvaluator *parseStateEvaluator(const QVariantMap &stateEvaluatorMap);

    // The events, actions, time items and conditions, with the params of
    // events and actions, that reading the rule would make, from the lengths
    // of its lists, before any of them is made.
    static qsizetype partCount(const QVariantMap &ruleMap);

private:
    static void parseRuleParts(const QVariantMap &ruleMap, Rule *rule);
    static void appendRuleActions(const QVariantList &list, RuleActions *ruleActions);
};

#endif // RULEPARSER_H
