/*
 * Decides which things may be offered for one role of a zone. Excluded things are dropped first;
 * the others are measured by the interfaces of their class. Both properties feed showsThing(), so
 * a setter that changes one filters the rows again.
 */
#include "experiences/airconditioning/zonethingsproxy.h"

#include "core/assignchanged.h"
#include "types/thingclass.h"

#include <QHash>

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

QString ZoneThingsProxy::role() const
{
    return m_role;
}

void ZoneThingsProxy::setRole(const QString &role)
{
    if (m_role == role)
        return;
    // The new role is stored before the signal and the filter run, because showsThing() reads
    // m_role.
    m_role = role;
    emit roleChanged();
    refilter();
}

QStringList ZoneThingsProxy::fittingInterfaces(const QString &role)
{
    // What the server's zone logic reads from each role: a setpoint to
    // drive, an open window, the room's and the outside air, a way to tell
    // the household.
    static const QHash<QString, QStringList> interfaces = {
            {QStringLiteral("thermostats"), {QStringLiteral("thermostat")}},
            {QStringLiteral("valves"), {QStringLiteral("thermostat"), QStringLiteral("heating")}},
            {QStringLiteral("windowSensors"), {QStringLiteral("closablesensor")}},
            {QStringLiteral("indoorSensors"),
             {QStringLiteral("temperaturesensor"), QStringLiteral("humiditysensor"), QStringLiteral("co2sensor")}},
            {QStringLiteral("outdoorSensors"),
             {QStringLiteral("temperaturesensor"), QStringLiteral("humiditysensor"), QStringLiteral("weather")}},
            {QStringLiteral("notifications"), {QStringLiteral("notifications")}}};
    return interfaces.value(role);
}

bool ZoneThingsProxy::showsThing(const Thing *thing) const
{
    // Exclusion is tested first, so that it also holds for a role that sets no interfaces.
    if (m_excludedThingIds.contains(thing->id()))
        return false;
    const QStringList fitting = fittingInterfaces(m_role);
    if (fitting.isEmpty())
        return true;
    const ThingClass *thingClass = thing->thingClass();
    // Without a class nothing tells what the thing implements, so it is left out as soon as the
    // role asks for an interface.
    if (!thingClass)
        return false;
    const QStringList implemented = thingClass->interfaces();
    // One match is enough: for "valves", a thing with only "heating" is shown, one with only
    // "closablesensor" is not.
    for (const QString &interface : fitting) {
        if (implemented.contains(interface))
            return true;
    }
    return false;
}
