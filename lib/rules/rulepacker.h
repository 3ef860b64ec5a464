#ifndef RULEPACKER_H
#define RULEPACKER_H

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class CalendarItem;
class EventDescriptors;
class RepeatingOption;
class Rule;
class RuleActions;
class StateEvaluator;
class TimeDescriptor;
class TimeEventItem;

// Writes rules in the server's rule format, the params of "Rules.AddRule"
// and "Rules.EditRule". A key is written only when the rule holds something
// for it, and of the alternative forms of a descriptor or action only the
// one that the held ids select. The id goes out as "ruleId"; "active" is the
// server's and is never written.
//
// An operator that has no name (one read from the server as unknown) cannot
// be sent without changing the rule's meaning, so such a rule is refused:
// packRule() then answers nothing and errorString() says why.
class RulePacker
{
public:
    std::optional<QVariantMap> packRule(const Rule *rule);
    // Why the last packing failed; empty when nothing failed.
    QString errorString() const;

    QVariantList packEventDescriptors(const EventDescriptors *eventDescriptors);
    // For actions and exit actions alike.
    QVariantList packRuleActions(const RuleActions *ruleActions);
    QVariantMap packTimeDescriptor(const TimeDescriptor *timeDescriptor);
    QVariantMap packTimeEventItem(const TimeEventItem *timeEventItem);
    QVariantMap packCalendarItem(const CalendarItem *calendarItem);
    QVariantMap packRepeatingOption(const RepeatingOption *repeatingOption);
    QVariantMap packStateEvaluator(const StateEvaluator *stateEvaluator);

private:
    // The key name of an operator; records the failure when it has none.
    template <typename Enum>
    QString operatorKey(Enum value, const char *what);

    QString m_error;
};

#endif // RULEPACKER_H
