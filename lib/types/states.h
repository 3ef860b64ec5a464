#ifndef STATES_H
#define STATES_H

#include "core/idhash.h"
#include "types/lazyobjectindex.h"
#include "types/objectlist.h"
#include "types/state.h"

// The current state values of a thing. A value change of a state is
// announced as a data change of its row (role "value"). States are never
// removed: the list lives and dies with its thing.
class States : public ObjectList<State>
{
    Q_OBJECT

public:
    explicit States(QObject *parent = nullptr);

    QList<State *> states() const;

    Q_INVOKABLE State *getState(const QUuid &stateTypeId) const;

    void addState(State *state);
    // Adds them as one insertion of rows.
    void addStates(const QList<State *> &states);

    // Called by a state whose parent is this list when its value changed:
    // a thing has a list of a few dozen states, a home thousands of things,
    // and a connection per state would cost more than the state itself.
    // States of other parents are followed through their signal.
    void announceValueChange(State *state);

private:
    // Looked up per state of every thing reply and per state notification.
    LazyObjectIndex<State, HashedUuid> m_byStateTypeId{this, [](const State *s) { return HashedUuid(s->stateTypeId()); }};
};

#endif // STATES_H
