#include "overlay/energy/chargingschedulesproxy.h"

ChargingSchedulesProxy::ChargingSchedulesProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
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
    disconnect(m_countConnection);
    m_chargingSchedules = chargingSchedules;
    setSourceModel(chargingSchedules);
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

int ChargingSchedulesProxy::count() const
{
    return rowCount();
}

ChargingSchedule *ChargingSchedulesProxy::get(int index) const
{
    if (!m_chargingSchedules || index < 0 || index >= rowCount())
        return nullptr;
    return m_chargingSchedules->get(mapToSource(this->index(index, 0)).row());
}

void ChargingSchedulesProxy::performFiltering()
{
    invalidateFilter();
    emit countChanged();
}

bool ChargingSchedulesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_evChargerFilter.isNull())
        return true;
    const ChargingSchedule *schedule = m_chargingSchedules ? m_chargingSchedules->get(sourceRow) : nullptr;
    return schedule && schedule->evChargerId() == m_evChargerFilter;
}
