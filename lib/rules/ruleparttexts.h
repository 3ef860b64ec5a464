#ifndef RULEPARTTEXTS_H
#define RULEPARTTEXTS_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>

class CalendarItem;
class EventDescriptor;
class Interface;
class Interfaces;
class ParamType;
class RepeatingOption;
class Rule;
class RuleAction;
class StateDescriptor;
class StateEvaluator;
class StateType;
class Thing;
class Things;
class TimeEventItem;

// The words for the parts of a rule, for the rule pages to bind: each part
// on one line with the names of its things, types and parameters, the
// repetitions of time items, and the server's rule errors. Every text is
// meant for a plain-text label.
class RulePartTexts : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/things.h")
    Q_MOC_INCLUDE("types/calendaritem.h")
    Q_MOC_INCLUDE("types/eventdescriptor.h")
    Q_MOC_INCLUDE("types/interfaces.h")
    Q_MOC_INCLUDE("types/repeatingoption.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_MOC_INCLUDE("types/ruleaction.h")
    Q_MOC_INCLUDE("types/statedescriptor.h")
    Q_MOC_INCLUDE("types/stateevaluator.h")
    Q_MOC_INCLUDE("types/timeeventitem.h")
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)
    Q_PROPERTY(Interfaces *interfaces READ interfaces WRITE setInterfaces NOTIFY interfacesChanged)
    // The signs of the comparisons, in the order of their values.
    Q_PROPERTY(QStringList operatorSigns READ operatorSigns CONSTANT)

public:
    explicit RulePartTexts(QObject *parent = nullptr);

    Things *things() const;
    void setThings(Things *things);
    Interfaces *interfaces() const;
    void setInterfaces(Interfaces *interfaces);
    QStringList operatorSigns() const;

    Q_INVOKABLE QString valueText(const QVariant &value) const;
    Q_INVOKABLE QString operatorText(int valueOperator) const;
    Q_INVOKABLE QString eventText(EventDescriptor *descriptor) const;
    Q_INVOKABLE QString stateText(StateDescriptor *descriptor) const;
    // A whole condition tree on one line, nested children in brackets.
    Q_INVOKABLE QString evaluatorText(StateEvaluator *evaluator) const;
    Q_INVOKABLE QString actionText(RuleAction *action) const;
    // The parameters of the rule's thing events that an action parameter
    // can take its value from, one row each: {text, paramName, eventTypeId,
    // paramTypeId}, in the order of the events. The text names the thing
    // and the event, and the parameter where the event has several.
    Q_INVOKABLE QVariantList eventParamChoices(Rule *rule) const;

    Q_INVOKABLE QString repeatingText(RepeatingOption *option) const;
    Q_INVOKABLE QString timeText(const QTime &time) const;
    Q_INVOKABLE QString calendarText(CalendarItem *item) const;
    Q_INVOKABLE QString timeEventText(TimeEventItem *item) const;

    // Interface names in words, each once, in their order.
    Q_INVOKABLE QString interfaceList(const QStringList &interfaceNames) const;

    // Why the server refused a rule request, in words.
    Q_INVOKABLE QString errorText(int ruleError) const;

signals:
    void thingsChanged();
    void interfacesChanged();

private:
    // The catalogue's words for an interface, or the few the templates need;
    // empty when there are none.
    QString knownInterfaceName(const QString &name) const;
    // The catalogue's entry of that name: the server's once an engine is
    // set, else the built-in one; null when neither has it.
    const Interface *catalogueEntry(const QString &name) const;
    // A value with the unit of its type (a state's or a parameter's).
    QString valueWithUnit(const QVariant &value, int unit) const;
    // Flags and listed values in the thing page's words, numbers with their
    // unit.
    QString paramValueText(const ParamType *paramType, const QVariant &value) const;
    QString stateValueText(const StateType *stateType, const QVariant &value) const;
    static bool isFlag(const QString &type, const QVariant &value);
    // "Every light": the things of a kind that an action goes to.
    QString everyKindText(const QString &name) const;
    Thing *thingOf(const QUuid &thingId) const;
    QString thingName(const QUuid &thingId) const;
    QString interfaceName(const QString &name) const;
    // "Thing: state", also for a state that the thing's class lacks.
    QString thingStateName(const QUuid &thingId, const QUuid &stateTypeId) const;
    // The name of an event's parameter among the things' classes; empty
    // when none knows it.
    QString eventParamName(const QUuid &eventTypeId, const QUuid &paramTypeId) const;

    QPointer<Things> m_things;
    QPointer<Interfaces> m_interfaces;
};

#endif // RULEPARTTEXTS_H
