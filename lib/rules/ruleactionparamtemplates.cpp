/*
 * Wraps the generic object list for the parameter templates of an action, with a typed get() that
 * can be called from QML.
 */
#include "rules/ruleactionparamtemplates.h"

#include "rules/ruleactionparamtemplate.h"

RuleActionParamTemplates::RuleActionParamTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

RuleActionParamTemplate *RuleActionParamTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void RuleActionParamTemplates::addRuleActionParamTemplate(RuleActionParamTemplate *ruleActionParamTemplate)
{
    appendItem(ruleActionParamTemplate);
}
