/*
 * Narrows a schedule list to the rows of one charger. A new list, a new filter or a changed row
 * count each lead to performFiltering, which has every row tested again by filterAcceptsRow.
 */
#include "overlay/energy/chargingschedulesproxy.h"

ChargingSchedulesProxy::ChargingSchedulesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

ChargingSchedules *ChargingSchedulesProxy::chargingSchedules() const
{
    return m_chargingSchedules;
}

void ChargingSchedulesProxy::setChargingSchedules(ChargingSchedules *chargingSchedules)
{
    if (m_chargingSchedules == chargingSchedules)
        return;
    // Without this, the previous list would go on triggering this filter. On the first call the
    // connection is empty and disconnecting it does nothing.
    disconnect(m_countConnection);
    // Set before the source list, because filterAcceptsRow looks its rows up through this pointer.
    m_chargingSchedules = chargingSchedules;
    setSourceList(chargingSchedules);
    emit chargingSchedulesChanged();
    if (chargingSchedules) {
        m_countConnection = connect(chargingSchedules, &ChargingSchedules::countChanged, this,
                                    &ChargingSchedulesProxy::performFiltering);
    }
    performFiltering();
}

QUuid ChargingSchedulesProxy::evChargerFilter() const
{
    return m_evChargerFilter;
}

void ChargingSchedulesProxy::setEvChargerFilter(const QUuid &evChargerFilter)
{
    if (m_evChargerFilter == evChargerFilter)
        return;
    m_evChargerFilter = evChargerFilter;
    emit evChargerFilterChanged();
    performFiltering();
}

ChargingSchedule *ChargingSchedulesProxy::get(int index) const
{
    // Qualified, as a plain get(index) would call itself.
    return ObjectListProxy::get(index);
}

void ChargingSchedulesProxy::performFiltering()
{
    refilter();
}

bool ChargingSchedulesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_evChargerFilter.isNull())
        return true;
    // The pointer turns null when the list is destroyed; with a filter set, rows are then
    // rejected.
    const ChargingSchedule *schedule = m_chargingSchedules ? m_chargingSchedules->get(sourceRow) : nullptr;
    return schedule && schedule->evChargerId() == m_evChargerFilter;
}
