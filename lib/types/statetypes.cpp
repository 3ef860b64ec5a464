/*
 * Publishes state types as rows and finds them by id, by name or by IO kind. The first two lookups
 * go through indexes kept beside the list, the last one searches the rows, and adding and clearing
 * are left to the list base.
 */
#include "types/statetypes.h"

StateTypes::StateTypes(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "id", [](const StateType *t) { return QVariant(t->id()); }},
          {Qt::UserRole + 1, "name", [](const StateType *t) { return QVariant(t->name()); }},
          {Qt::UserRole + 2, "displayName", [](const StateType *t) { return QVariant(t->displayName()); }},
          {Qt::UserRole + 3, "type", [](const StateType *t) { return QVariant(t->type()); }},
          {Qt::UserRole + 4, "defaultValue", [](const StateType *t) { return t->defaultValue(); }},
          {Qt::UserRole + 5, "unit", [](const StateType *t) { return QVariant(t->unit()); }},
          {Qt::UserRole + 7, "ioType", [](const StateType *t) { return QVariant(t->ioType()); }},
      }, parent)
{
}

QList<StateType *> StateTypes::stateTypes() const
{
    return items();
}

StateType *StateTypes::getStateType(const QUuid &stateTypeId) const
{
    return m_byId.value(stateTypeId);
}

StateType *StateTypes::findByName(const QString &name) const
{
    return m_byName.value(name);
}

// Walks the rows on each call. The result is a separate list that does not follow later additions,
// and its pointers must not be kept past clearModel(). Asking for IOTypeNone yields the types
// without an IO kind.
QList<StateType *> StateTypes::ioStateTypes(Types::IOType ioType) const
{
    QList<StateType *> result;
    for (StateType *stateType : items()) {
        if (stateType->ioType() == ioType)
            result.append(stateType);
    }
    return result;
}

void StateTypes::addStateType(StateType *stateType)
{
    appendItem(stateType);
}

void StateTypes::clearModel()
{
    clearItems(Disposal::DeleteLater);
}
