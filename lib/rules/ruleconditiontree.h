#ifndef RULECONDITIONTREE_H
#define RULECONDITIONTREE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

class Rule;
class RulePartTexts;
class StateDescriptor;
class StateEvaluator;

// A rule's condition tree as rows for the rule editor, and its edits.
//
// Every node of the tree holds a comparison and child nodes joined by its
// operator. A node with children, or one whose comparison names nothing (a
// group just added), shows as a group: a row with its operator, then its own
// comparison if it has one, then its children one level deeper. Any other
// node is a single condition. Nodes are named by their path: "" for the
// rule's own node, "1/0" for the first child of its second child.
//
// The tree is changed only where the person changes it, so a tree read from
// the server is sent back exactly as it came.
class RuleConditionTree : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/ruleparttexts.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_PROPERTY(Rule *rule READ rule WRITE setRule NOTIFY ruleChanged)
    Q_PROPERTY(RulePartTexts *texts READ texts WRITE setTexts NOTIFY textsChanged)
    // {path, depth, group, own, any, empty, text}: own for a group's own
    // comparison, any for a group joined by "or", empty for a group without
    // any condition, text in words for a condition.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit RuleConditionTree(QObject *parent = nullptr);

    Rule *rule() const;
    void setRule(Rule *rule);
    RulePartTexts *texts() const;
    void setTexts(RulePartTexts *texts);
    QVariantList rows() const;

    // A thing's state compared with a value, added to the group at the path
    // (the rule's first condition for "" when it has none).
    Q_INVOKABLE bool addCondition(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId,
                                  int valueOperator, const QVariant &value);
    // A thing's state compared with another thing's state.
    Q_INVOKABLE bool addComparison(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId,
                                   int valueOperator, const QUuid &valueThingId, const QUuid &valueStateTypeId);
    // An empty group in the group at the path; for "" without a condition,
    // the rule's own node becomes that group.
    Q_INVOKABLE bool addGroup(const QString &groupPath);
    Q_INVOKABLE bool setAny(const QString &groupPath, bool any);
    // Removes the node at the path with everything below it, or, with own,
    // only the group's own comparison.
    Q_INVOKABLE bool remove(const QString &path, bool own = false);

    // Whether the node names no state: the comparison of a bare group.
    static bool isEmpty(const StateDescriptor *descriptor);
    static bool isGroup(const StateEvaluator *evaluator);
    // Whether the tree holds at least one comparison.
    static bool holdsCondition(const StateEvaluator *evaluator);

    // Rebuilds the rows, after the rule was changed elsewhere.
    Q_INVOKABLE void refresh();

signals:
    void ruleChanged();
    void textsChanged();
    void rowsChanged();

private:
    StateEvaluator *nodeAt(const QString &path) const;
    // The node that a new part joins: a group at the path, or the rule's own
    // single condition, which then becomes a group holding it.
    StateEvaluator *targetFor(const QString &groupPath, bool &created);
    bool add(const QString &groupPath, const QUuid &thingId, const QUuid &stateTypeId, int valueOperator,
             const QVariant &value, const QUuid &valueThingId, const QUuid &valueStateTypeId);
    void appendRows(QVariantList &rows, StateEvaluator *evaluator, const QString &path, int depth) const;

    QPointer<Rule> m_rule;
    QPointer<RulePartTexts> m_texts;
    QVariantList m_rows;
};

#endif // RULECONDITIONTREE_H
