#ifndef DASHBOARDGRAPHITEM_H
#define DASHBOARDGRAPHITEM_H

#include "dashboard/dashboarditem.h"

#include <QUuid>

// A tile that draws one state's recent values; two columns wide when added.
class DashboardGraphItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid stateTypeId READ stateTypeId CONSTANT)

public:
    DashboardGraphItem(const QUuid &thingId, const QUuid &stateTypeId, QObject *parent = nullptr);

    QUuid thingId() const;
    QUuid stateTypeId() const;

private:
    QUuid m_thingId;
    QUuid m_stateTypeId;
};

#endif // DASHBOARDGRAPHITEM_H
