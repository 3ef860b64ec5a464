#ifndef RULE_H
#define RULE_H

#include <QDebug>
#include <QObject>
#include <QString>
#include <QUuid>

#include "types/eventdescriptors.h"
#include "types/ruleactions.h"
#include "types/stateevaluator.h"
#include "types/timedescriptor.h"

// One rule of the server: its triggers, its condition tree, its actions and
// exit actions and its schedule. The rule editor edits a rule and keeps a
// clone to tell with compare() whether anything was edited, so equality
// covers every part that the user can edit; `active` is the server's and
// takes no part.
class Rule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool executable READ executable WRITE setExecutable NOTIFY executableChanged)
    Q_PROPERTY(EventDescriptors *eventDescriptors READ eventDescriptors CONSTANT)
    Q_PROPERTY(StateEvaluator *stateEvaluator READ stateEvaluator WRITE setStateEvaluator NOTIFY stateEvaluatorChanged)
    Q_PROPERTY(RuleActions *actions READ actions CONSTANT)
    Q_PROPERTY(RuleActions *exitActions READ exitActions CONSTANT)
    Q_PROPERTY(TimeDescriptor *timeDescriptor READ timeDescriptor CONSTANT)

public:
    explicit Rule(const QUuid &id = QUuid(), QObject *parent = nullptr);

    QUuid id() const;

    QString name() const;
    void setName(const QString &name);

    bool enabled() const;
    void setEnabled(bool enabled);

    // Mirrors the server; only the rule manager sets it.
    bool active() const;
    void setActive(bool active);

    bool executable() const;
    void setExecutable(bool executable);

    EventDescriptors *eventDescriptors() const;
    RuleActions *actions() const;
    RuleActions *exitActions() const;
    TimeDescriptor *timeDescriptor() const;

    // Null when the rule has no condition.
    StateEvaluator *stateEvaluator() const;
    // The rule takes the evaluator over and releases the previous one later;
    // null removes the condition. Handing in the evaluator already held
    // changes nothing.
    Q_INVOKABLE void setStateEvaluator(StateEvaluator *stateEvaluator);
    // A new, empty evaluator without parent; it belongs to the caller until
    // it is set on a rule or added below another evaluator.
    Q_INVOKABLE StateEvaluator *createStateEvaluator() const;

    // A deep copy without parent; `active` is not copied.
    Q_INVOKABLE Rule *clone() const;
    Q_INVOKABLE bool compare(Rule *other) const;
    bool operator==(Rule *other) const;

signals:
    void nameChanged();
    void enabledChanged();
    void activeChanged();
    void executableChanged();
    void stateEvaluatorChanged();
    // Its events, condition, actions and times were read anew, as when the
    // server's details of a listed rule come in.
    void detailsChanged();

private:
    QUuid m_id;
    QString m_name;
    bool m_enabled = true;
    bool m_active = false;
    bool m_executable = false;
    EventDescriptors *m_eventDescriptors = nullptr;
    StateEvaluator *m_stateEvaluator = nullptr;
    RuleActions *m_actions = nullptr;
    RuleActions *m_exitActions = nullptr;
    TimeDescriptor *m_timeDescriptor = nullptr;
};

// The debug form of a whole rule over several lines.
QDebug operator<<(QDebug debug, Rule *rule);
// Writes a condition tree, indented by depth spaces.
QDebug printStateEvaluator(QDebug debug, StateEvaluator *stateEvaluator, int depth);

#endif // RULE_H
