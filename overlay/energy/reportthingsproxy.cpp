#include "overlay/energy/reportthingsproxy.h"

#include "types/thingclass.h"

ReportThingsProxy::ReportThingsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
    sort(0);
}

Things *ReportThingsProxy::things() const
{
    return m_things;
}

void ReportThingsProxy::setThings(Things *things)
{
    if (m_things == things)
        return;
    if (m_things)
        m_things->disconnect(this);
    m_things = things;
    setSourceList(things);
    if (things)
        connect(things, &QObject::destroyed, this, &ReportThingsProxy::thingsChanged);
    emit thingsChanged();
}

QString ReportThingsProxy::shownInterface() const
{
    return m_shownInterface;
}

void ReportThingsProxy::setShownInterface(const QString &shownInterface)
{
    if (m_shownInterface == shownInterface)
        return;
    m_shownInterface = shownInterface;
    emit shownInterfaceChanged();
    refilter();
}

Thing *ReportThingsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ReportThingsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Thing *thing = m_things ? m_things->get(sourceRow) : nullptr;
    const ThingClass *thingClass = thing ? thing->thingClass() : nullptr;
    return thingClass && thingClass->interfaces().contains(m_shownInterface);
}

bool ReportThingsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const Thing *first = m_things ? m_things->get(left.row()) : nullptr;
    const Thing *second = m_things ? m_things->get(right.row()) : nullptr;
    if (!first || !second)
        return false;
    return QString::localeAwareCompare(first->name(), second->name()) < 0;
}
