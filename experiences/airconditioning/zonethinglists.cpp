/*
 * Keeps six id lists in one array indexed by Kind, so that they are compared and replaced
 * together. The constructor, of() and Kind must keep the same order, since only the position tells
 * the lists apart.
 */
#include "experiences/airconditioning/zonethinglists.h"

#include "experiences/airconditioning/zoneinfo.h"

ZoneThingLists::ZoneThingLists(const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                               const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                               const QList<QUuid> &outdoorSensors, const QList<QUuid> &notifications)
    : m_lists{thermostats, valves, windowSensors, indoorSensors, outdoorSensors, notifications}
{
}

ZoneThingLists ZoneThingLists::of(const ZoneInfo *zone)
{
    return ZoneThingLists(zone->thermostats(), zone->valves(), zone->windowSensors(), zone->indoorSensors(),
                          zone->outdoorSensors(), zone->notifications());
}

QList<QUuid> &ZoneThingLists::operator[](Kind kind)
{
    return m_lists[kind];
}

const QList<QUuid> &ZoneThingLists::operator[](Kind kind) const
{
    return m_lists[kind];
}

bool ZoneThingLists::operator==(const ZoneThingLists &other) const
{
    // Order counts too: a list {a, b} differs from {b, a}.
    return m_lists == other.m_lists;
}

bool ZoneThingLists::operator!=(const ZoneThingLists &other) const
{
    return !(*this == other);
}
