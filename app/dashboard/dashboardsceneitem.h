#ifndef DASHBOARDSCENEITEM_H
#define DASHBOARDSCENEITEM_H

#include "dashboard/dashboarditem.h"

#include <QUuid>

// A tile that runs a rule's actions.
class DashboardSceneItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid ruleId READ ruleId CONSTANT)

public:
    DashboardSceneItem(const QUuid &ruleId, QObject *parent = nullptr);

    QUuid ruleId() const;

private:
    QUuid m_ruleId;
};

#endif // DASHBOARDSCENEITEM_H
