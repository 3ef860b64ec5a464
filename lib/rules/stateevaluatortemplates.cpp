/*
 * Keeps the child nodes in the order in which they are added, starting from an empty list.
 */
#include "rules/stateevaluatortemplates.h"

#include "rules/stateevaluatortemplate.h"

StateEvaluatorTemplates::StateEvaluatorTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

StateEvaluatorTemplate *StateEvaluatorTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void StateEvaluatorTemplates::addStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate)
{
    appendItem(stateEvaluatorTemplate);
}
