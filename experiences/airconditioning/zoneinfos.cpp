/*
 * Shows the zones as rows with two roles, id and name, and finds a zone by id through an index.
 * Removal goes from the id to the zone and from there to its row.
 */
#include "experiences/airconditioning/zoneinfos.h"

ZoneInfos::ZoneInfos(QObject *parent)
    : ObjectList({{RoleId, "id", [](const ZoneInfo *zone) { return QVariant(zone->id()); }},
                  {RoleName, "name", [](const ZoneInfo *zone) { return QVariant(zone->name()); }}},
                 parent)
{
}

ZoneInfo *ZoneInfos::get(int index) const
{
    return ObjectList::get(index);
}

ZoneInfo *ZoneInfos::getZoneInfo(const QUuid &zoneId) const
{
    return m_byId.value(zoneId);
}

void ZoneInfos::addZoneInfo(ZoneInfo *zoneInfo)
{
    connect(zoneInfo, &ZoneInfo::nameChanged, this, [this, zoneInfo]() { announceItemChange(zoneInfo, {RoleName}); });
    appendItem(zoneInfo);
}

void ZoneInfos::removeZoneInfo(const QUuid &zoneId)
{
    // A negative row means that no listed zone has this id, and then nothing is removed.
    const int row = rowOf(getZoneInfo(zoneId));
    if (row >= 0)
        removeItemAt(row);
}

void ZoneInfos::clear()
{
    clearItems(Disposal::DeleteLater);
}
