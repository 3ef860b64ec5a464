/*
 * Forms a condition tree: each node has an operator, one descriptor and a list of child nodes.
 * Descriptor and list are created with the node and null descriptors are refused later, so
 * containsThing, clone and operator== recurse without checking them. The recursion ends at nodes
 * without children.
 */
#include "types/stateevaluator.h"

#include "types/rulefields.h"

StateEvaluator::StateEvaluator(QObject *parent)
    : QObject(parent)
    , m_childEvaluators(new StateEvaluators(this))
    , m_stateDescriptor(new StateDescriptor(this))
{
}

StateEvaluator::StateOperator StateEvaluator::stateOperator() const
{
    return m_stateOperator;
}

void StateEvaluator::setStateOperator(StateOperator stateOperator)
{
    if (RuleFields::assign(m_stateOperator, stateOperator))
        emit stateOperatorChanged();
}

StateEvaluators *StateEvaluator::childEvaluators() const
{
    return m_childEvaluators;
}

StateDescriptor *StateEvaluator::stateDescriptor() const
{
    return m_stateDescriptor;
}

void StateEvaluator::setStateDescriptor(StateDescriptor *stateDescriptor)
{
    if (!stateDescriptor || stateDescriptor == m_stateDescriptor)
        return;
    // Callers may still hold the old descriptor, so it lives until the event loop runs; the new
    // one becomes this node's child.
    m_stateDescriptor->deleteLater();
    m_stateDescriptor = stateDescriptor;
    m_stateDescriptor->setParent(this);
}

bool StateEvaluator::containsThing(const QUuid &thingId) const
{
    // A null id matches a descriptor that names no thing, such as an interface comparison.
    if (m_stateDescriptor->thingId() == thingId)
        return true;
    for (int row = 0; row < m_childEvaluators->rowCount(); ++row) {
        if (m_childEvaluators->get(row)->containsThing(thingId))
            return true;
    }
    return false;
}

StateEvaluator *StateEvaluator::addChildEvaluator()
{
    auto *child = new StateEvaluator(m_childEvaluators);
    m_childEvaluators->addStateEvaluator(child);
    // The child is already in the tree and owned there; the caller only fills it in.
    return child;
}

StateEvaluator *StateEvaluator::clone() const
{
    auto *copy = new StateEvaluator();
    copy->setStateOperator(m_stateOperator);
    // The fresh node's default descriptor goes at once: the copy must not
    // carry a second descriptor until the next turn of the event loop.
    delete copy->m_stateDescriptor;
    copy->m_stateDescriptor = m_stateDescriptor->clone();
    copy->m_stateDescriptor->setParent(copy);
    // Each child brings its whole subtree, so the copy shares no node with the original.
    for (int row = 0; row < m_childEvaluators->rowCount(); ++row)
        copy->m_childEvaluators->addStateEvaluator(m_childEvaluators->get(row)->clone());
    return copy;
}

bool StateEvaluator::operator==(StateEvaluator *other) const
{
    if (!other)
        return false;
    return RuleFields::equalOrLog(m_stateOperator, other->m_stateOperator)
            && RuleFields::sameObjectOrLog(m_stateDescriptor, other->m_stateDescriptor)
            && RuleFields::sameObjectOrLog(m_childEvaluators, other->m_childEvaluators);
}
