/*
 * Passes each operation on a rule's actions to the ObjectList base, choosing deferred deletion for
 * clear and, for equality, a comparison of the actions pair by pair in row order.
 */
#include "types/ruleactions.h"

#include "types/rulefields.h"
#include "types/ruleaction.h"

RuleActions::RuleActions(QObject *parent)
    : ObjectList({}, parent)
{
}

void RuleActions::addRuleAction(RuleAction *ruleAction)
{
    appendItem(ruleAction);
}

void RuleActions::removeRuleAction(int index)
{
    removeItemAt(index);
}

void RuleActions::clear()
{
    clearItems(Disposal::DeleteLater);
}

RuleAction *RuleActions::get(int index) const
{
    return ObjectList::get(index);
}

RuleAction *RuleActions::createNewRuleAction() const
{
    return new RuleAction();
}

bool RuleActions::operator==(RuleActions *other) const
{
    return RuleFields::sameItems(this, other);
}
