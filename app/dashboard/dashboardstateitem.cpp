/*
 * Passes the base class the type string "state" and hands back the two ids given at construction,
 * which nothing here changes.
 */
#include "dashboard/dashboardstateitem.h"

DashboardStateItem::DashboardStateItem(const QUuid &thingId, const QUuid &stateTypeId, QObject *parent)
    : DashboardItem(QStringLiteral("state"), parent),
      m_thingId(thingId),
      m_stateTypeId(stateTypeId)
{
}

QUuid DashboardStateItem::thingId() const
{
    return m_thingId;
}

QUuid DashboardStateItem::stateTypeId() const
{
    return m_stateTypeId;
}
