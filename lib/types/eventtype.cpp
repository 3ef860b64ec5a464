/*
 * Plain storage for the description of one event, except for the parameter list, which
 * setParamTypes replaces and adopts.
 */
#include "types/eventtype.h"

#include "core/ownedlists.h"

EventType::EventType(QObject *parent)
    : QObject(parent)
{
}

QUuid EventType::id() const { return m_id; }
void EventType::setId(const QUuid &id) { m_id = id; }

QString EventType::name() const { return m_name; }
void EventType::setName(const QString &name) { m_name = name; }

QString EventType::displayName() const { return m_displayName; }
void EventType::setDisplayName(const QString &displayName) { m_displayName = displayName; }

int EventType::index() const { return m_index; }
void EventType::setIndex(int index) { m_index = index; }

ParamTypes *EventType::paramTypes() const
{
    return m_paramTypes;
}

void EventType::setParamTypes(ParamTypes *paramTypes)
{
    if (!OwnedLists::replace(this, m_paramTypes, paramTypes))
        return;
    // Reparenting takes the list from its former parent, so when two event types are given the
    // same list, the later one owns it.
    if (paramTypes)
        paramTypes->setParent(this);
}
