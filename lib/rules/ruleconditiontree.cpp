/*
 * Flattens a rule's tree of state evaluators into rows for a list, and turns edits named by path
 * back into changes of that tree. An edit finds its node with nodeAt, changes the rule's own
 * objects in place and has the rows rebuilt as a whole: through refresh, or through the rule's
 * stateEvaluatorChanged signal when the root itself is replaced. isEmpty, isGroup and
 * holdsCondition decide how a node shows. Paths are positions among siblings, so one taken before
 * an edit may no longer name the same node after it.
 */
#include "rules/ruleconditiontree.h"

#include "rules/ruleparttexts.h"
#include "types/rule.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"

namespace {

QString childPath(const QString &path, int row)
{
    // The root's path is empty and gets no slash: its child in row 1 is "1", and the first child
    // of that one is "1/0".
    return path.isEmpty() ? QString::number(row) : path + QLatin1Char('/') + QString::number(row);
}

// Writes all six fields, so nothing of an earlier comparison is left in them. The interface name
// and state are not touched; remove clears those itself.
void fill(StateDescriptor *descriptor, const QUuid &thingId, const QUuid &stateTypeId, int valueOperator,
          const QVariant &value, const QUuid &valueThingId, const QUuid &valueStateTypeId)
{
    descriptor->setThingId(thingId);
    descriptor->setStateTypeId(stateTypeId);
    descriptor->setValueOperator(static_cast<StateDescriptor::ValueOperator>(valueOperator));
    descriptor->setValue(value);
    descriptor->setValueThingId(valueThingId);
    descriptor->setValueStateTypeId(valueStateTypeId);
}

} // namespace

RuleConditionTree::RuleConditionTree(QObject *parent)
    : QObject(parent)
{
}

Rule *RuleConditionTree::rule() const
{
    return m_rule;
}

void RuleConditionTree::setRule(Rule *rule)
{
    if (m_rule == rule)
        return;
    // Without this, later changes of the old rule would still rebuild the rows.
    if (m_rule)
        disconnect(m_rule, nullptr, this, nullptr);
    m_rule = rule;
    if (m_rule)
        connect(m_rule, &Rule::stateEvaluatorChanged, this, &RuleConditionTree::refresh);
    emit ruleChanged();
    refresh();
}

RulePartTexts *RuleConditionTree::texts() const
{
    return m_texts;
}

void RuleConditionTree::setTexts(RulePartTexts *texts)
{
    if (m_texts == texts)
        return;
    if (m_texts)
        disconnect(m_texts, nullptr, this, nullptr);
    m_texts = texts;
    // The names follow the things once they are known.
    if (m_texts)
        connect(m_texts, &RulePartTexts::thingsChanged, this, &RuleConditionTree::refresh);
    emit textsChanged();
    refresh();
}

QVariantList RuleConditionTree::rows() const
{
    return m_rows;
}

// A thing id counts only together with a state type id, while for an interface either the name or
// the state is enough.
bool RuleConditionTree::isEmpty(const StateDescriptor *descriptor)
{
    return !descriptor
            || ((descriptor->thingId().isNull() || descriptor->stateTypeId().isNull())
                && descriptor->interfaceName().isEmpty() && descriptor->interfaceState().isEmpty());
}

// Needs a node that is not null. Children make it a group even beside a comparison of its own.
bool RuleConditionTree::isGroup(const StateEvaluator *evaluator)
{
    return evaluator->childEvaluators()->rowCount() > 0 || isEmpty(evaluator->stateDescriptor());
}

// Searches depth first and stops at the first comparison found, so groups nested in groups with
// nothing in them give false.
bool RuleConditionTree::holdsCondition(const StateEvaluator *evaluator)
{
    if (!evaluator)
        return false;
    if (!isEmpty(evaluator->stateDescriptor()))
        return true;
    const StateEvaluators *children = evaluator->childEvaluators();
    for (int row = 0; row < children->rowCount(); ++row) {
        if (holdsCondition(children->get(row)))
            return true;
    }
    return false;
}

StateEvaluator *RuleConditionTree::nodeAt(const QString &path) const
{
    StateEvaluator *node = m_rule ? m_rule->stateEvaluator() : nullptr;
    if (!node || path.isEmpty())
        return node;
    // Goes down one level per step: "1/0" takes row 1 of the root, then row 0 of that node. A step
    // that is no number, as in "1//0", or a row outside the children gives null, which the edits
    // answer with false.
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool ok = false;
        const int row = step.toInt(&ok);
        if (!ok || row < 0 || row >= node->childEvaluators()->rowCount())
            return nullptr;
        node = node->childEvaluators()->get(row);
    }
    return node;
}

bool RuleConditionTree::add(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId,
                            int valueOperator, const QVariant &value, const QUuid &valueThingId,
                            const QUuid &valueStateTypeId)
{
    if (!m_rule || thingId.isNull() || stateTypeId.isNull())
        return false;
    if (!m_rule->stateEvaluator() && groupPath.isEmpty()) {
        StateEvaluator *first = m_rule->createStateEvaluator();
        // Filled before the rule gets it, so that rows built in answer to stateEvaluatorChanged
        // already find the comparison.
        fill(first->stateDescriptor(), thingId, stateTypeId, valueOperator, value, valueThingId, valueStateTypeId);
        m_rule->setStateEvaluator(first);
        return true;
    }
    StateEvaluator *group = nodeAt(groupPath);
    if (!group)
        return false;
    // A single condition that is joined by another becomes a group that
    // holds it as its own comparison.
    fill(group->addChildEvaluator()->stateDescriptor(), thingId, stateTypeId, valueOperator, value, valueThingId,
         valueStateTypeId);
    refresh();
    return true;
}

bool RuleConditionTree::addCondition(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId,
                                     int valueOperator, const QVariant &value)
{
    return add(groupPath, thingId, stateTypeId, valueOperator, value, QUuid(), QUuid());
}

bool RuleConditionTree::addComparison(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId,
                                      int valueOperator, const QUuid &valueThingId, const QUuid &valueStateTypeId)
{
    // The value itself stays invalid for such a comparison, so it means nothing unless both ids of
    // the other state are given.
    if (valueThingId.isNull() || valueStateTypeId.isNull())
        return false;
    return add(groupPath, thingId, stateTypeId, valueOperator, QVariant(), valueThingId, valueStateTypeId);
}

bool RuleConditionTree::addGroup(const QString &groupPath)
{
    if (!m_rule)
        return false;
    if (!m_rule->stateEvaluator() && groupPath.isEmpty()) {
        m_rule->setStateEvaluator(m_rule->createStateEvaluator());
        return true;
    }
    StateEvaluator *group = nodeAt(groupPath);
    if (!group)
        return false;
    group->addChildEvaluator();
    refresh();
    return true;
}

// On a single condition this sets the operator too, but the row shows it only once the node has
// become a group.
bool RuleConditionTree::setAny(const QString &groupPath, bool any)
{
    StateEvaluator *group = nodeAt(groupPath);
    if (!group)
        return false;
    group->setStateOperator(any ? StateEvaluator::StateOperatorOr : StateEvaluator::StateOperatorAnd);
    refresh();
    return true;
}

bool RuleConditionTree::remove(const QString &path, bool own)
{
    StateEvaluator *node = nodeAt(path);
    if (!node)
        return false;
    if (own) {
        // The node stays as the group of its children.
        fill(node->stateDescriptor(), QUuid(), QUuid(), StateDescriptor::ValueOperatorEquals, QVariant(), QUuid(),
             QUuid());
        // isEmpty looks at these as well: with only the ids cleared, a comparison named by
        // interface would still count.
        node->stateDescriptor()->setInterfaceName(QString());
        node->stateDescriptor()->setInterfaceState(QString());
        refresh();
        return true;
    }
    if (path.isEmpty()) {
        // The root has no parent to be taken out of, so the rule gives up its evaluator and the
        // next add starts a new one.
        m_rule->setStateEvaluator(nullptr);
        return true;
    }
    // "1/0" is cut into parent "1" and row 0; "2" has no slash, so its parent is the root. The
    // parent cannot be null, since nodeAt has just passed through it to reach the node.
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    StateEvaluator *parent = nodeAt(cut < 0 ? QString() : path.left(cut));
    parent->childEvaluators()->remove(path.mid(cut + 1).toInt());
    refresh();
    return true;
}

// Goes parent first. A root with a comparison of its own and one child condition gives "" at depth
// 0 as the group, "" at depth 1 with own set, and "0" at depth 1.
void RuleConditionTree::appendRows(QVariantList &rows, StateEvaluator *evaluator, const QString &path,
                                   int depth) const
{
    // A group and its own comparison share one path; own tells the two rows apart when one is to
    // be removed.
    const auto conditionRow = [this, &path](int depth, bool own, StateDescriptor *descriptor) {
        return QVariantMap{{QStringLiteral("path"), path},
                           {QStringLiteral("depth"), depth},
                           {QStringLiteral("group"), false},
                           {QStringLiteral("own"), own},
                           {QStringLiteral("any"), false},
                           {QStringLiteral("empty"), false},
                           {QStringLiteral("text"), m_texts ? m_texts->stateText(descriptor) : QString()}};
    };
    if (!isGroup(evaluator)) {
        rows.append(conditionRow(depth, false, evaluator->stateDescriptor()));
        return;
    }
    rows.append(QVariantMap{{QStringLiteral("path"), path},
                            {QStringLiteral("depth"), depth},
                            {QStringLiteral("group"), true},
                            {QStringLiteral("own"), false},
                            {QStringLiteral("any"), evaluator->stateOperator() == StateEvaluator::StateOperatorOr},
                            {QStringLiteral("empty"), !holdsCondition(evaluator)},
                            {QStringLiteral("text"), QString()}});
    if (!isEmpty(evaluator->stateDescriptor()))
        rows.append(conditionRow(depth + 1, true, evaluator->stateDescriptor()));
    const StateEvaluators *children = evaluator->childEvaluators();
    for (int row = 0; row < children->rowCount(); ++row)
        appendRows(rows, children->get(row), childPath(path, row), depth + 1);
}

// Builds the list aside and swaps it in whole, so a reader never meets half a tree. No rule, or a
// rule without an evaluator, gives no rows.
void RuleConditionTree::refresh()
{
    QVariantList rows;
    if (StateEvaluator *root = m_rule ? m_rule->stateEvaluator() : nullptr)
        appendRows(rows, root, QString(), 0);
    m_rows = rows;
    emit rowsChanged();
}
