/*
 * Collects thing ids by role and emits changed() only when a list has really changed.
 */
#include "experiences/airconditioning/zonethingsdraft.h"

ZoneThingsDraft::ZoneThingsDraft(QObject *parent)
    : QObject(parent)
{
}

bool ZoneThingsDraft::isRole(Role role)
{
    // Roles share the values of Kind, 0 to 4 here, so the 5 of Notifications is refused.
    return role >= RoleThermostats && role <= RoleOutdoorSensors;
}

void ZoneThingsDraft::add(Role role, const QUuid &thingId)
{
    if (!isRole(role) || thingId.isNull())
        return;
    QList<QUuid> &list = m_lists[ZoneThingLists::Kind(role)];
    if (list.contains(thingId))
        return;
    list.append(thingId);
    emit changed();
}

void ZoneThingsDraft::remove(Role role, const QUuid &thingId)
{
    if (!isRole(role))
        return;
    if (m_lists[ZoneThingLists::Kind(role)].removeAll(thingId) > 0)
        emit changed();
}

void ZoneThingsDraft::clear()
{
    // Six empty lists equal a default value, so clearing an empty draft stays silent.
    if (m_lists == ZoneThingLists())
        return;
    m_lists = ZoneThingLists();
    emit changed();
}
