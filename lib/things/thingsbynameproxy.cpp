/*
 * A sorted choice from the things list, in which offers() of the subclass decides what is shown.
 * Sorting is switched on once in the constructor, so added and renamed things fall into place by
 * themselves. Filter and comparison fetch things by source row from the list given to setThings.
 */
#include "things/thingsbynameproxy.h"

ThingsByNameProxy::ThingsByNameProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setDynamicSortFilter(true);
    sort(0);
}

Things *ThingsByNameProxy::things() const
{
    return m_things;
}

void ThingsByNameProxy::setThings(Things *things)
{
    if (m_things == things)
        return;
    if (m_things)
        m_things->disconnect(this);
    m_things = things;
    setSourceList(things);
    // The guarded pointer is already null when destroyed arrives, so readers of the property then
    // get null.
    if (things)
        connect(things, &QObject::destroyed, this, &ThingsByNameProxy::thingsChanged);
    emit thingsChanged();
}

Thing *ThingsByNameProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ThingsByNameProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Thing *thing = m_things ? m_things->get(sourceRow) : nullptr;
    return thing && offers(thing);
}

bool ThingsByNameProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const Thing *first = m_things ? m_things->get(left.row()) : nullptr;
    const Thing *second = m_things ? m_things->get(right.row()) : nullptr;
    if (!first || !second)
        return false;
    return QString::localeAwareCompare(first->name(), second->name()) < 0;
}
