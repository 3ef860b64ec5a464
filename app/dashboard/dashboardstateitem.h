/*
 * Ties a dashboard tile to one state of one thing by two ids; both are set in the constructor and
 * have no setter, so the properties can be CONSTANT.
 */
#ifndef DASHBOARDSTATEITEM_H
#define DASHBOARDSTATEITEM_H

#include "dashboard/dashboarditem.h"

#include <QUuid>

// A tile that shows one state's value.
class DashboardStateItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid stateTypeId READ stateTypeId CONSTANT)

public:
    DashboardStateItem(const QUuid &thingId, const QUuid &stateTypeId, QObject *parent = nullptr);

    QUuid thingId() const;
    QUuid stateTypeId() const;

private:
    QUuid m_thingId;
    QUuid m_stateTypeId;
};

#endif // DASHBOARDSTATEITEM_H
