#include "experiences/airconditioning/zonethingsproxy.h"

#include "core/assignchanged.h"

ZoneThingsProxy::ZoneThingsProxy(QObject *parent)
    : ThingsByNameProxy(parent)
{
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

bool ZoneThingsProxy::offers(const Thing *thing) const
{
    return !m_excludedThingIds.contains(thing->id());
}
