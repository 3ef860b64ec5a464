#include "types/states.h"

States::States(QObject *parent)
    : ObjectList({
          {0, "value", [](const State *s) { return s->value(); }},
          {1, "stateTypeId", [](const State *s) { return QVariant(s->stateTypeId().toString()); }},
      }, parent)
{
}

QList<State *> States::states() const
{
    return items();
}

State *States::getState(const QUuid &stateTypeId) const
{
    return findFirst([&stateTypeId](const State *s) { return s->stateTypeId() == stateTypeId; });
}

void States::addState(State *state)
{
    addStates({state});
}

void States::addStates(const QList<State *> &states)
{
    appendItems(QList<QObject *>(states.cbegin(), states.cend()));
    for (State *state : states) {
        if (state->parent() != this)
            connect(state, &State::valueChanged, this, [this, state]() { announceValueChange(state); });
    }
}

void States::announceValueChange(State *state)
{
    announceItemChange(state, {0});
}
