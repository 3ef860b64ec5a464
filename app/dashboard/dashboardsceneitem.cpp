/*
 * Passes the type "scene" to the base and keeps a rule id unchanged.
 */
#include "dashboard/dashboardsceneitem.h"

DashboardSceneItem::DashboardSceneItem(const QUuid &ruleId, QObject *parent)
    : DashboardItem(QStringLiteral("scene"), parent),
      m_ruleId(ruleId)
{
}

QUuid DashboardSceneItem::ruleId() const
{
    return m_ruleId;
}
