#ifndef STATEEVALUATORS_H
#define STATEEVALUATORS_H

#include "types/objectlist.h"

class StateEvaluator;

// The child nodes of a condition node. The user interface uses the list only
// for its rows and fetches each node with get(), so it has no roles.
class StateEvaluators : public ObjectList<StateEvaluator>
{
    Q_OBJECT

public:
    explicit StateEvaluators(QObject *parent = nullptr);

    Q_INVOKABLE void addStateEvaluator(StateEvaluator *stateEvaluator);
    Q_INVOKABLE StateEvaluator *get(int index) const;
    // The node leaves the list without parent and belongs to the caller;
    // null for a row that does not exist.
    Q_INVOKABLE StateEvaluator *take(int index);
    Q_INVOKABLE void remove(int index);
    // Empties the list; the nodes are deleted later.
    void clear();

    bool operator==(StateEvaluators *other) const;
};

#endif // STATEEVALUATORS_H
