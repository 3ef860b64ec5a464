#ifndef RULEACTIONTEMPLATES_H
#define RULEACTIONTEMPLATES_H

#include "types/objectlist.h"

#include <QStringList>

class RuleActionTemplate;

// The action or exit action parts of a rule template. No roles: read
// through count and get().
class RuleActionTemplates : public ObjectList<RuleActionTemplate>
{
    Q_OBJECT
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)

public:
    explicit RuleActionTemplates(QObject *parent = nullptr);

    Q_INVOKABLE RuleActionTemplate *get(int index) const;
    void addRuleActionTemplate(RuleActionTemplate *ruleActionTemplate);

    // The items' interfaces in list order, each once.
    QStringList interfaces() const;
};

#endif // RULEACTIONTEMPLATES_H
