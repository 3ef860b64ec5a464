#ifndef DASHBOARDSENSORITEM_H
#define DASHBOARDSENSORITEM_H

#include "dashboard/dashboarditem.h"

#include <QStringList>
#include <QUuid>

// A tile that shows a sensor thing's values of the given interfaces; two
// columns wide when it shows more than one.
class DashboardSensorItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)

public:
    DashboardSensorItem(const QUuid &thingId, const QStringList &interfaces, QObject *parent = nullptr);

    QUuid thingId() const;
    QStringList interfaces() const;

private:
    QUuid m_thingId;
    QStringList m_interfaces;
};

#endif // DASHBOARDSENSORITEM_H
