#ifndef RULEPARTDRAFT_H
#define RULEPARTDRAFT_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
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
    // Bumped on every report, for bindings on sourcesChosen().
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_MOC_INCLUDE("things/thing.h")
    Q_MOC_INCLUDE("types/actiontype.h")
    Q_MOC_INCLUDE("types/eventtype.h")
    Q_MOC_INCLUDE("types/paramtype.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_MOC_INCLUDE("types/ruleactions.h")

public:
    // Where an action's parameter takes its value from.
    enum Source {
        SourceValue = 0,
        SourceEvent = 1,
        SourceState = 2
    };
    Q_ENUM(Source)

    explicit RulePartDraft(QObject *parent = nullptr);

    int revision() const;

    // used: an event's parameter is compared only where the person asks
    // for it; an action's parameters are always used.
    Q_INVOKABLE void setParam(ParamType *paramType, const QVariant &value, int valueOperator, bool used);
    // An action's parameter that takes the value of the triggering event's
    // parameter, or the current value of a thing's state; ids as uuids or
    // their text, nothing while the person has not picked them yet.
    Q_INVOKABLE void setParamFromEvent(ParamType *paramType, const QVariant &eventTypeId,
                                       const QVariant &eventParamTypeId);
    Q_INVOKABLE void setParamFromState(ParamType *paramType, const QVariant &thingId, const QVariant &stateTypeId);
    Q_INVOKABLE void clear();

    // Whether every parameter of the action that takes its value from an
    // event or a state has it picked.
    Q_INVOKABLE bool sourcesChosen(ActionType *actionType) const;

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

signals:
    void changed();

private:
    struct Entry
    {
        QPointer<ParamType> paramType;
        QVariant value;
        int valueOperator = 0;
        bool used = false;
        Source source = SourceValue;
        // The event type and its parameter, or the thing and its state.
        QUuid sourceId;
        QUuid sourceMemberId;
    };

    Entry &entryFor(ParamType *paramType);
    void setSource(ParamType *paramType, Source source, const QVariant &id, const QVariant &memberId);

    // The entries of the type's own parameters, in the type's order.
    QList<Entry> entriesOf(const QList<ParamType *> &paramTypes, bool usedOnly) const;

    QList<Entry> m_entries;
    int m_revision = 0;
};

#endif // RULEPARTDRAFT_H
