#ifndef STATEEVALUATOR_H
#define STATEEVALUATOR_H

#include <QObject>
#include <QUuid>

#include "types/statedescriptor.h"
#include "types/stateevaluators.h"

// One node of a rule's condition tree: a state comparison, the operator that
// joins the node's conditions and the child nodes. The client only holds,
// edits, copies, compares and searches the tree; the server evaluates it.
class StateEvaluator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(StateOperator stateOperator READ stateOperator WRITE setStateOperator NOTIFY stateOperatorChanged)
    Q_PROPERTY(StateEvaluators *childEvaluators READ childEvaluators CONSTANT)
    Q_PROPERTY(StateDescriptor *stateDescriptor READ stateDescriptor CONSTANT)

public:
    enum StateOperator : int {
        StateOperatorAnd = 0,
        StateOperatorOr = 1
    };
    Q_ENUM(StateOperator)

    explicit StateEvaluator(QObject *parent = nullptr);

    StateOperator stateOperator() const;
    void setStateOperator(StateOperator stateOperator);

    StateEvaluators *childEvaluators() const;
    // Never null: a node always holds a descriptor.
    StateDescriptor *stateDescriptor() const;
    // The node takes the descriptor over and releases the previous one later.
    // The descriptor already held and null are ignored.
    void setStateDescriptor(StateDescriptor *stateDescriptor);

    // Whether this node or any node below names the thing on the left side
    // of its comparison (valueThingId does not count).
    bool containsThing(const QUuid &thingId) const;

    Q_INVOKABLE StateEvaluator *addChildEvaluator();

    // A deep copy without parent that shares no object with this tree.
    StateEvaluator *clone() const;
    bool operator==(StateEvaluator *other) const;

signals:
    void stateOperatorChanged();

private:
    StateOperator m_stateOperator = StateOperatorAnd;
    StateEvaluators *m_childEvaluators = nullptr;
    StateDescriptor *m_stateDescriptor = nullptr;
};

#endif // STATEEVALUATOR_H
