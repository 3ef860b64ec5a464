#ifndef RULECOMPLETENESS_H
#define RULECOMPLETENESS_H

#include <QFlags>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class Rule;
class StateEvaluator;

// Whether a rule is worth saving, and what it still lacks in words for the
// rule editor to show beside Save. A rule needs a name, something that
// starts it (an event, a point in time, a time span or a condition; a rule
// run by hand needs none) and at least one action: the server stores a rule
// without them, and it then sits in the list as a blank row that never does
// anything. A condition tree starts it only when it holds a condition, not
// when it is no more than empty groups. Follows the rule's edits by itself.
class RuleCompleteness : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/rule.h")
    Q_PROPERTY(Rule *rule READ rule WRITE setRule NOTIFY ruleChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    // Empty when complete: "Still missing: a name and an action."
    Q_PROPERTY(QString missingText READ missingText NOTIFY changed)

public:
    enum Part {
        PartName = 0x1,
        PartTrigger = 0x2,
        PartAction = 0x4
    };
    Q_DECLARE_FLAGS(Parts, Part)
    Q_FLAG(Parts)

    explicit RuleCompleteness(QObject *parent = nullptr);

    Rule *rule() const;
    void setRule(Rule *rule);
    bool complete() const;
    QString missingText() const;

    // What a rule lacks; everything for no rule.
    static Parts missingParts(const Rule *rule);
    static QString missingText(Parts parts);

signals:
    void ruleChanged();
    void changed();

private:
    void follow();
    void followConditions(StateEvaluator *evaluator);
    void update();

    QPointer<Rule> m_rule;
    QList<QMetaObject::Connection> m_watches;
    Parts m_missing = Parts(PartName | PartTrigger | PartAction);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RuleCompleteness::Parts)

#endif // RULECOMPLETENESS_H
