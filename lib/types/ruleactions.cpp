#include "types/ruleactions.h"

#include "types/rulefields.h"
#include "types/ruleaction.h"

RuleActions::RuleActions(QObject *parent)
    : RuleListModel(parent)
{
}

void RuleActions::addRuleAction(RuleAction *ruleAction)
{
    appendItem(ruleAction);
}

void RuleActions::removeRuleAction(int index)
{
    removeItem(index);
}

RuleAction *RuleActions::get(int index) const
{
    return static_cast<RuleAction *>(itemAt(index));
}

RuleAction *RuleActions::createNewRuleAction() const
{
    return new RuleAction();
}

bool RuleActions::operator==(RuleActions *other) const
{
    return RuleFields::sameItems(this, other);
}
