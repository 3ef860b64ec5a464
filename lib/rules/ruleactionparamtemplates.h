#ifndef RULEACTIONPARAMTEMPLATES_H
#define RULEACTIONPARAMTEMPLATES_H

#include "types/objectlist.h"

class RuleActionParamTemplate;

// The parameters of a template's action. No roles: read through count and get().
class RuleActionParamTemplates : public ObjectList<RuleActionParamTemplate>
{
    Q_OBJECT

public:
    explicit RuleActionParamTemplates(QObject *parent = nullptr);

    Q_INVOKABLE RuleActionParamTemplate *get(int index) const;
    void addRuleActionParamTemplate(RuleActionParamTemplate *ruleActionParamTemplate);
};

#endif // RULEACTIONPARAMTEMPLATES_H
