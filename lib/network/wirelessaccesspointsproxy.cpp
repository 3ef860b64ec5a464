#include "wirelessaccesspointsproxy.h"

#include "wirelessaccesspoint.h"
#include "wirelessaccesspoints.h"

WirelessAccessPointsProxy::WirelessAccessPointsProxy(QObject *parent) : QSortFilterProxyModel(parent) {}

WirelessAccessPoints *WirelessAccessPointsProxy::accessPoints() const
{
    return m_accessPoints;
}

void WirelessAccessPointsProxy::setAccessPoints(WirelessAccessPoints *accessPoints)
{
    m_accessPoints = accessPoints;
    emit accessPointsChanged();
    setSourceModel(accessPoints);
    if (accessPoints) {
        connect(accessPoints, &WirelessAccessPoints::countChanged, this, &WirelessAccessPointsProxy::refresh,
                Qt::UniqueConnection);
        // The base class re-filters only the changed row; a change of one
        // radio's strength decides whether the other radios of its network
        // show, so the whole filter has to run again.
        disconnect(m_strengthChanges);
        m_strengthChanges = connect(accessPoints, &WirelessAccessPoints::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                    if (!m_showDuplicates && roles.contains(WirelessAccessPoints::RoleSignalStrength))
                        invalidateFilter();
                });
    }
    setSortRole(WirelessAccessPoints::RoleSignalStrength);
    sort(0, Qt::DescendingOrder);
    invalidateFilter();
    emit countChanged();
}

bool WirelessAccessPointsProxy::showDuplicates() const
{
    return m_showDuplicates;
}

void WirelessAccessPointsProxy::setShowDuplicates(bool showDuplicates)
{
    m_showDuplicates = showDuplicates;
    emit showDuplicatesChanged();
    sort(0, Qt::DescendingOrder);
    invalidateFilter();
    emit countChanged();
}

int WirelessAccessPointsProxy::count() const
{
    return rowCount();
}

WirelessAccessPoint *WirelessAccessPointsProxy::get(int index) const
{
    if (!m_accessPoints || index < 0 || index >= rowCount())
        return nullptr;
    return m_accessPoints->get(mapToSource(this->index(index, 0)).row());
}

bool WirelessAccessPointsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_showDuplicates || !m_accessPoints)
        return true;

    const WirelessAccessPoint *accessPoint = m_accessPoints->get(sourceRow);
    if (!accessPoint)
        return true;
    const QList<WirelessAccessPoint *> all = m_accessPoints->wirelessAccessPoints();
    for (const WirelessAccessPoint *other : all) {
        if (other->ssid() == accessPoint->ssid() && other->signalStrength() > accessPoint->signalStrength())
            return false;
    }
    return true;
}

void WirelessAccessPointsProxy::refresh()
{
    sort(0, Qt::DescendingOrder);
    invalidateFilter();
    emit countChanged();
}
