#ifndef RULETEMPLATE_H
#define RULETEMPLATE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class EventDescriptorTemplates;
class RuleActionTemplates;
class StateEvaluatorTemplate;
class TimeDescriptorTemplate;

// A complete rule in terms of interfaces instead of things: events, a
// condition tree, time items, actions and exit actions. Parts with the same
// selection id are to be filled by the same thing.
class RuleTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/eventdescriptortemplates.h")
    Q_MOC_INCLUDE("rules/ruleactiontemplates.h")
    Q_MOC_INCLUDE("rules/stateevaluatortemplate.h")
    Q_MOC_INCLUDE("rules/timedescriptortemplate.h")
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString ruleNameTemplate READ ruleNameTemplate CONSTANT)
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)
    Q_PROPERTY(EventDescriptorTemplates *eventDescriptorTemplates READ eventDescriptorTemplates CONSTANT)
    Q_PROPERTY(TimeDescriptorTemplate *timeDescriptorTemplate READ timeDescriptorTemplate CONSTANT)
    Q_PROPERTY(StateEvaluatorTemplate *stateEvaluatorTemplate READ stateEvaluatorTemplate CONSTANT)
    Q_PROPERTY(RuleActionTemplates *ruleActionTemplates READ ruleActionTemplates CONSTANT)
    Q_PROPERTY(RuleActionTemplates *ruleExitActionTemplates READ ruleExitActionTemplates CONSTANT)

public:
    RuleTemplate(const QString &description, const QString &ruleNameTemplate, QObject *parent = nullptr);

    QString description() const;
    QString ruleNameTemplate() const;

    // The interfaces of the events, the condition, the actions and the exit
    // actions, in this order; each part lists a name once, but a name used
    // by several parts is listed for each. Time items add nothing.
    QStringList interfaces() const;

    EventDescriptorTemplates *eventDescriptorTemplates() const;
    RuleActionTemplates *ruleActionTemplates() const;
    RuleActionTemplates *ruleExitActionTemplates() const;

    // Null when the template has none. The setters, used while loading,
    // take the new part over and release the previous one later.
    StateEvaluatorTemplate *stateEvaluatorTemplate() const;
    void setStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate);
    TimeDescriptorTemplate *timeDescriptorTemplate() const;
    void setTimeDescriptorTemplate(TimeDescriptorTemplate *timeDescriptorTemplate);

private:
    QString m_description;
    QString m_ruleNameTemplate;
    EventDescriptorTemplates *m_eventDescriptorTemplates = nullptr;
    RuleActionTemplates *m_ruleActionTemplates = nullptr;
    RuleActionTemplates *m_ruleExitActionTemplates = nullptr;
    QPointer<StateEvaluatorTemplate> m_stateEvaluatorTemplate;
    QPointer<TimeDescriptorTemplate> m_timeDescriptorTemplate;
};

#endif // RULETEMPLATE_H
