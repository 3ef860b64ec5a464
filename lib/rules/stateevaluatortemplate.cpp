/*
 * Builds one node of a condition tree and gathers the interface names of the tree below it. The
 * node is the QObject parent of its descriptor and of its child list, so both are deleted with it.
 * The child list is created with the node and filled afterwards through childEvaluatorTemplates.
 */
#include "rules/stateevaluatortemplate.h"

#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplates.h"

StateEvaluatorTemplate::StateEvaluatorTemplate(StateDescriptorTemplate *stateDescriptorTemplate,
                                               StateOperator stateOperator, QObject *parent)
    : QObject(parent)
    , m_stateDescriptorTemplate(stateDescriptorTemplate)
    , m_stateOperator(stateOperator)
    , m_childEvaluatorTemplates(new StateEvaluatorTemplates(this))
{
    // A node may come without a descriptor and then serves only to join its children.
    if (m_stateDescriptorTemplate)
        m_stateDescriptorTemplate->setParent(this);
}

StateDescriptorTemplate *StateEvaluatorTemplate::stateDescriptorTemplate() const
{
    return m_stateDescriptorTemplate;
}

StateEvaluatorTemplate::StateOperator StateEvaluatorTemplate::stateOperator() const
{
    return m_stateOperator;
}

StateEvaluatorTemplates *StateEvaluatorTemplate::childEvaluatorTemplates() const
{
    return m_childEvaluatorTemplates;
}

QStringList StateEvaluatorTemplate::interfaces() const
{
    QStringList names;
    collectInterfaces(names);
    return names;
}

// The same list is passed down the whole tree, which is what removes duplicates across branches: a
// root with x and children y and x gives x, y.
void StateEvaluatorTemplate::collectInterfaces(QStringList &names) const
{
    if (m_stateDescriptorTemplate && !names.contains(m_stateDescriptorTemplate->interfaceName()))
        names.append(m_stateDescriptorTemplate->interfaceName());
    for (const StateEvaluatorTemplate *child : m_childEvaluatorTemplates->items())
        child->collectInterfaces(names);
}
