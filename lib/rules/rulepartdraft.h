#ifndef RULEPARTDRAFT_H
#define RULEPARTDRAFT_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class ActionType;
class EventType;
class ParamType;
class Rule;
class RuleActions;
class Thing;

// The parameter values of a rule part while the person picks it: each
// editor row reports its value here as it changes, and the chosen part is
// then added to the rule with the values of its own type's parameters
// (rows of a type chosen before are passed over).
class RulePartDraft : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/thing.h")
    Q_MOC_INCLUDE("types/actiontype.h")
    Q_MOC_INCLUDE("types/eventtype.h")
    Q_MOC_INCLUDE("types/paramtype.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_MOC_INCLUDE("types/ruleactions.h")

public:
    explicit RulePartDraft(QObject *parent = nullptr);

    // used: an event's parameter is compared only where the person asks
    // for it; an action's parameters are always used.
    Q_INVOKABLE void setParam(ParamType *paramType, const QVariant &value, int valueOperator, bool used);
    Q_INVOKABLE void clear();

    // An event of a thing, compared with the used parameters. False when a
    // part is missing.
    Q_INVOKABLE bool addEvent(Rule *rule, Thing *thing, EventType *eventType) const;
    // An action of a thing, or of every thing of an interface (thing null,
    // parameters then named rather than referred to by id).
    Q_INVOKABLE bool addAction(RuleActions *actions, Thing *thing, ActionType *actionType,
                               const QString &interfaceName = QString()) const;

    // An action of a thing with values already in the wire form
    // ({paramTypeId, value} maps), such as an action dialog gives them.
    Q_INVOKABLE bool addActionWithParams(RuleActions *actions, Thing *thing, ActionType *actionType,
                                         const QVariantList &params) const;

private:
    struct Entry
    {
        QPointer<ParamType> paramType;
        QVariant value;
        int valueOperator = 0;
        bool used = false;
    };

    // The entries of the type's own parameters, in the type's order.
    QList<Entry> entriesOf(const QList<ParamType *> &paramTypes, bool usedOnly) const;

    QList<Entry> m_entries;
};

#endif // RULEPARTDRAFT_H
