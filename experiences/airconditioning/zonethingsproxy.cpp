#include "experiences/airconditioning/zonethingsproxy.h"

#include "core/assignchanged.h"

ZoneThingsProxy::ZoneThingsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
    sort(0);
}

Things *ZoneThingsProxy::things() const
{
    return m_things;
}

void ZoneThingsProxy::setThings(Things *things)
{
    if (m_things == things)
        return;
    if (m_things)
        m_things->disconnect(this);
    m_things = things;
    setSourceList(things);
    if (things)
        connect(things, &QObject::destroyed, this, &ZoneThingsProxy::thingsChanged);
    emit thingsChanged();
}

QList<QUuid> ZoneThingsProxy::excludedThingIds() const
{
    return m_excludedThingIds;
}

void ZoneThingsProxy::setExcludedThingIds(const QList<QUuid> &excludedThingIds)
{
    if (!assignChanged(m_excludedThingIds, excludedThingIds))
        return;
    emit excludedThingIdsChanged();
    refilter();
}

Thing *ZoneThingsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ZoneThingsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Thing *thing = m_things ? m_things->get(sourceRow) : nullptr;
    return thing && !m_excludedThingIds.contains(thing->id());
}

bool ZoneThingsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const Thing *first = m_things ? m_things->get(left.row()) : nullptr;
    const Thing *second = m_things ? m_things->get(right.row()) : nullptr;
    if (!first || !second)
        return false;
    return QString::localeAwareCompare(first->name(), second->name()) < 0;
}
