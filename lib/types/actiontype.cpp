/*
 * Keeps the description of one action; only replacing its param types emits a signal, so later
 * changes to the other values go unnoticed by bindings.
 */
#include "types/actiontype.h"

#include "core/ownedlists.h"

ActionType::ActionType(QObject *parent)
    : QObject(parent)
{
}

QUuid ActionType::id() const { return m_id; }
void ActionType::setId(const QUuid &id) { m_id = id; }

QString ActionType::name() const { return m_name; }
void ActionType::setName(const QString &name) { m_name = name; }

QString ActionType::displayName() const { return m_displayName; }
void ActionType::setDisplayName(const QString &displayName) { m_displayName = displayName; }

int ActionType::index() const { return m_index; }
void ActionType::setIndex(int index) { m_index = index; }

ParamTypes *ActionType::paramTypes() const
{
    return m_paramTypes;
}

void ActionType::setParamTypes(ParamTypes *paramTypes)
{
    // When replace() returns false, the parent stays as it is and no signal is sent.
    if (!OwnedLists::replace(this, m_paramTypes, paramTypes))
        return;
    if (paramTypes)
        paramTypes->setParent(this);
    emit paramTypesChanged();
}
