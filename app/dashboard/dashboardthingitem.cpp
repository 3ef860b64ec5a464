/*
 * Passes the base class the type string "thing" and keeps the thing's id.
 */
#include "dashboard/dashboardthingitem.h"

DashboardThingItem::DashboardThingItem(const QUuid &thingId, QObject *parent)
    : DashboardItem(QStringLiteral("thing"), parent),
      m_thingId(thingId)
{
}

QUuid DashboardThingItem::thingId() const
{
    return m_thingId;
}
