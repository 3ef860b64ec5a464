/*
 * Holds one rule template: two texts and the parts of the rule. The event list and the two action
 * lists exist from construction on and are filled in place through their getters, while the
 * condition and the time part are optional and handed over through setters.
 */
#include "rules/ruletemplate.h"

#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactiontemplates.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/timedescriptortemplate.h"

RuleTemplate::RuleTemplate(const QString &description, const QString &ruleNameTemplate, QObject *parent)
    : QObject(parent)
    , m_description(description)
    , m_ruleNameTemplate(ruleNameTemplate)
    , m_eventDescriptorTemplates(new EventDescriptorTemplates(this))
    , m_ruleActionTemplates(new RuleActionTemplates(this))
    , m_ruleExitActionTemplates(new RuleActionTemplates(this))
{
}

QString RuleTemplate::description() const
{
    return m_description;
}

QString RuleTemplate::ruleNameTemplate() const
{
    return m_ruleNameTemplate;
}

// Put together anew on each call from the parts present at that moment. With one interface in both
// the event and the action list, the name appears twice in the result.
QStringList RuleTemplate::interfaces() const
{
    QStringList names = m_eventDescriptorTemplates->interfaces();
    if (m_stateEvaluatorTemplate)
        names += m_stateEvaluatorTemplate->interfaces();
    names += m_ruleActionTemplates->interfaces();
    names += m_ruleExitActionTemplates->interfaces();
    return names;
}

EventDescriptorTemplates *RuleTemplate::eventDescriptorTemplates() const
{
    return m_eventDescriptorTemplates;
}

RuleActionTemplates *RuleTemplate::ruleActionTemplates() const
{
    return m_ruleActionTemplates;
}

RuleActionTemplates *RuleTemplate::ruleExitActionTemplates() const
{
    return m_ruleExitActionTemplates;
}

StateEvaluatorTemplate *RuleTemplate::stateEvaluatorTemplate() const
{
    return m_stateEvaluatorTemplate;
}

// The property is CONSTANT and has no change signal, so call this before QML reads it. Null
// removes the condition.
void RuleTemplate::setStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate)
{
    if (m_stateEvaluatorTemplate)
        m_stateEvaluatorTemplate->deleteLater();
    // The old part goes only when control returns to the event loop, so pointers to it stay usable
    // until then.
    m_stateEvaluatorTemplate = stateEvaluatorTemplate;
    if (stateEvaluatorTemplate)
        stateEvaluatorTemplate->setParent(this);
}

TimeDescriptorTemplate *RuleTemplate::timeDescriptorTemplate() const
{
    return m_timeDescriptorTemplate;
}

// Works like the setter of the condition: the template becomes the parent and so deletes the part
// with itself.
void RuleTemplate::setTimeDescriptorTemplate(TimeDescriptorTemplate *timeDescriptorTemplate)
{
    if (m_timeDescriptorTemplate)
        m_timeDescriptorTemplate->deleteLater();
    m_timeDescriptorTemplate = timeDescriptorTemplate;
    if (timeDescriptorTemplate)
        timeDescriptorTemplate->setParent(this);
}
