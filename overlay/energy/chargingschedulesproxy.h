#ifndef CHARGINGSCHEDULESPROXY_H
#define CHARGINGSCHEDULESPROXY_H

#include "core/objectlistproxy.h"
#include "overlay/energy/chargingschedules.h"

#include <QPointer>
#include <QUuid>

// The schedules of one charger (of all when the filter is null), in the
// order of the list.
class ChargingSchedulesProxy : public ObjectListProxy<ChargingSchedule>
{
    Q_OBJECT
    Q_PROPERTY(ChargingSchedules *chargingSchedules READ chargingSchedules WRITE setChargingSchedules NOTIFY chargingSchedulesChanged)
    Q_PROPERTY(QUuid evChargerFilter READ evChargerFilter WRITE setEvChargerFilter NOTIFY evChargerFilterChanged)

public:
    explicit ChargingSchedulesProxy(QObject *parent = nullptr);

    ChargingSchedules *chargingSchedules() const;
    void setChargingSchedules(ChargingSchedules *chargingSchedules);

    QUuid evChargerFilter() const;
    void setEvChargerFilter(const QUuid &evChargerFilter);

    // The schedule shown at that row; null out of range.
    Q_INVOKABLE ChargingSchedule *get(int index) const;

    void performFiltering();

signals:
    void chargingSchedulesChanged();
    void evChargerFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<ChargingSchedules> m_chargingSchedules;
    QMetaObject::Connection m_countConnection;
    QUuid m_evChargerFilter;
};

#endif // CHARGINGSCHEDULESPROXY_H
