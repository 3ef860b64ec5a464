/*
 * Lists a thing's states as rows with a value and a type id, finds a state by its type id and
 * turns a state's value change into a data change of its row.
 */
#include "types/states.h"

namespace {

// The roles of the list's table and of its change announcements; the
// interface documents read them by name.
enum Role {
    RoleValue = Qt::UserRole,
    RoleStateTypeId
};

} // namespace

States::States(QObject *parent)
    : ObjectList({
          {RoleValue, "value", [](const State *s) { return s->value(); }},
          {RoleStateTypeId, "stateTypeId", [](const State *s) { return QVariant(s->stateTypeId().toString()); }},
      }, parent)
{
}

QList<State *> States::states() const
{
    return items();
}

State *States::getState(const QUuid &stateTypeId) const
{
    return m_byStateTypeId.value(stateTypeId);
}

void States::addState(State *state)
{
    addStates({state});
}

void States::addStates(const QList<State *> &states)
{
    appendItems(QList<QObject *>(states.cbegin(), states.cend()));
    for (State *state : states) {
        // A state whose parent is this list calls announceValueChange itself; connecting it as
        // well would announce each of its changes twice.
        if (state->parent() != this)
            connect(state, &State::valueChanged, this, [this, state]() { announceValueChange(state); });
    }
}

void States::announceValueChange(State *state)
{
    announceItemChange(state, {RoleValue});
}
