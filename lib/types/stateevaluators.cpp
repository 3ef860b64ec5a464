/*
 * Keeps the child nodes of a condition node by passing each call on to the shared list base; only
 * taking a node out adds a step of its own.
 */
#include "types/stateevaluators.h"

#include "types/rulefields.h"
#include "types/stateevaluator.h"

StateEvaluators::StateEvaluators(QObject *parent)
    : ObjectList({}, parent)
{
}

void StateEvaluators::addStateEvaluator(StateEvaluator *stateEvaluator)
{
    appendItem(stateEvaluator);
}

StateEvaluator *StateEvaluators::get(int index) const
{
    return ObjectList::get(index);
}

StateEvaluator *StateEvaluators::take(int index)
{
    auto *node = static_cast<StateEvaluator *>(takeItemAt(index));
    // A parent deletes its children, so a taken node that kept one could be deleted under the
    // caller.
    if (node)
        node->setParent(nullptr);
    return node;
}

void StateEvaluators::remove(int index)
{
    removeItemAt(index);
}

void StateEvaluators::clear()
{
    clearItems(Disposal::DeleteLater);
}

bool StateEvaluators::operator==(StateEvaluators *other) const
{
    return RuleFields::sameItems(this, other);
}
