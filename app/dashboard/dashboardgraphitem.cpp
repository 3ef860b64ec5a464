/*
 * Holds the two ids that a graph tile is built with; they stay fixed afterwards.
 */
#include "dashboard/dashboardgraphitem.h"

DashboardGraphItem::DashboardGraphItem(const QUuid &thingId, const QUuid &stateTypeId, QObject *parent)
    : DashboardItem(QStringLiteral("graph"), parent),
      m_thingId(thingId),
      m_stateTypeId(stateTypeId)
{
    // Going through the setter applies the base class's limits.
    setColumnSpan(2);
}

QUuid DashboardGraphItem::thingId() const
{
    return m_thingId;
}

QUuid DashboardGraphItem::stateTypeId() const
{
    return m_stateTypeId;
}
