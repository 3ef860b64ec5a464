/*
 * Lists action types for views and finds them by id or name through two indexes, without walking
 * the rows here.
 */
#include "types/actiontypes.h"

// The roles count up from Qt::UserRole, each with its name and a function that reads the value
// from an action type.
ActionTypes::ActionTypes(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "id", [](const ActionType *t) { return QVariant(t->id()); }},
          {Qt::UserRole + 1, "name", [](const ActionType *t) { return QVariant(t->name()); }},
          {Qt::UserRole + 2, "displayName", [](const ActionType *t) { return QVariant(t->displayName()); }},
      }, parent)
{
}

QList<ActionType *> ActionTypes::actionTypes() const
{
    return items();
}

ActionType *ActionTypes::getActionType(const QUuid &actionTypeId) const
{
    return m_byId.value(actionTypeId);
}

ActionType *ActionTypes::findByName(const QString &name) const
{
    return m_byName.value(name);
}

void ActionTypes::addActionType(ActionType *actionType)
{
    appendItem(actionType);
}

void ActionTypes::clearModel()
{
    clearItems(Disposal::Keep);
}
