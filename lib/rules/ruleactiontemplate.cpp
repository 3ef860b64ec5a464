/*
 * Stores which action a rule template runs, for which slot, and with which parameters, all fixed
 * at construction.
 */
#include "rules/ruleactiontemplate.h"

#include "rules/ruleactionparamtemplates.h"

RuleActionTemplate::RuleActionTemplate(const QString &interfaceName, const QString &actionName, int selectionId,
                                       SelectionMode selectionMode, RuleActionParamTemplates *paramTemplates,
                                       QObject *parent)
    : QObject(parent)
    , m_interfaceName(interfaceName)
    , m_actionName(actionName)
    , m_selectionId(selectionId)
    , m_selectionMode(selectionMode)
    , m_ruleActionParamTemplates(paramTemplates ? paramTemplates : new RuleActionParamTemplates())
{
    // Takes ownership of a list passed in as well as of the empty one made for null, so
    // ruleActionParamTemplates() has a list to return in both cases and it is deleted with this
    // object.
    m_ruleActionParamTemplates->setParent(this);
}

QString RuleActionTemplate::interfaceName() const
{
    return m_interfaceName;
}

QString RuleActionTemplate::actionName() const
{
    return m_actionName;
}

int RuleActionTemplate::selectionId() const
{
    return m_selectionId;
}

RuleActionTemplate::SelectionMode RuleActionTemplate::selectionMode() const
{
    return m_selectionMode;
}

RuleActionParamTemplates *RuleActionTemplate::ruleActionParamTemplates() const
{
    return m_ruleActionParamTemplates;
}
