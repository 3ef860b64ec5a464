#include "types/stateevaluators.h"

#include "types/rulefields.h"
#include "types/stateevaluator.h"

StateEvaluators::StateEvaluators(QObject *parent)
    : RuleListModel(parent)
{
}

QHash<int, QByteArray> StateEvaluators::roleNames() const
{
    return {};
}

void StateEvaluators::addStateEvaluator(StateEvaluator *stateEvaluator)
{
    appendItem(stateEvaluator);
}

StateEvaluator *StateEvaluators::get(int index) const
{
    return static_cast<StateEvaluator *>(itemAt(index));
}

StateEvaluator *StateEvaluators::take(int index)
{
    return static_cast<StateEvaluator *>(takeItem(index));
}

void StateEvaluators::remove(int index)
{
    removeItem(index);
}

bool StateEvaluators::operator==(StateEvaluators *other) const
{
    return RuleFields::sameItems(this, other);
}
