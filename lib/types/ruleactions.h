#ifndef RULEACTIONS_H
#define RULEACTIONS_H

#include "types/objectlist.h"

class RuleAction;

// The actions (or exit actions) of one rule. No roles: views reach each
// action with get().
class RuleActions : public ObjectList<RuleAction>
{
    Q_OBJECT

public:
    explicit RuleActions(QObject *parent = nullptr);

    Q_INVOKABLE void addRuleAction(RuleAction *ruleAction);
    // Ignores a row that does not exist.
    Q_INVOKABLE void removeRuleAction(int index);
    // Empties the list; the items are deleted later.
    void clear();
    Q_INVOKABLE RuleAction *get(int index) const;
    // A new, empty action without parent, not in the list.
    Q_INVOKABLE RuleAction *createNewRuleAction() const;

    bool operator==(RuleActions *other) const;
};

#endif // RULEACTIONS_H
