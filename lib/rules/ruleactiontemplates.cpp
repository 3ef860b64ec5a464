/*
 * Keeps the action templates of a rule template in an object list and collects their distinct
 * interface names anew at each call of interfaces().
 */
#include "rules/ruleactiontemplates.h"

#include "rules/ruleactiontemplate.h"
#include "rules/templateinterfaces.h"

RuleActionTemplates::RuleActionTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

RuleActionTemplate *RuleActionTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void RuleActionTemplates::addRuleActionTemplate(RuleActionTemplate *ruleActionTemplate)
{
    appendItem(ruleActionTemplate);
}

QStringList RuleActionTemplates::interfaces() const
{
    return uniqueInterfaceNames(this);
}
