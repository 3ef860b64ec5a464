/*
 * Ties a "sensor" tile to one thing and a list of interfaces.
 */
#include "dashboard/dashboardsensoritem.h"

DashboardSensorItem::DashboardSensorItem(const QUuid &thingId, const QStringList &interfaces, QObject *parent)
    : DashboardItem(QStringLiteral("sensor"), parent),
      m_thingId(thingId),
      m_interfaces(interfaces)
{
    // Two or more interfaces take 2 columns; one or none keeps the base's span.
    if (interfaces.count() > 1)
        setColumnSpan(2);
}

QUuid DashboardSensorItem::thingId() const
{
    return m_thingId;
}

QStringList DashboardSensorItem::interfaces() const
{
    return m_interfaces;
}
