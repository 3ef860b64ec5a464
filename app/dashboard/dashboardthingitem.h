#ifndef DASHBOARDTHINGITEM_H
#define DASHBOARDTHINGITEM_H

#include "dashboard/dashboarditem.h"

#include <QUuid>

// A tile that opens a thing's page.
class DashboardThingItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)

public:
    DashboardThingItem(const QUuid &thingId, QObject *parent = nullptr);

    QUuid thingId() const;

private:
    QUuid m_thingId;
};

#endif // DASHBOARDTHINGITEM_H
