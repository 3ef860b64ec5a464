#include "wirelessaccesspointsproxy.h"

#include "wirelessaccesspoint.h"
#include "wirelessaccesspoints.h"

WirelessAccessPointsProxy::WirelessAccessPointsProxy(QObject *parent) : ObjectListProxy(parent) {}

WirelessAccessPoints *WirelessAccessPointsProxy::accessPoints() const
{
    return m_accessPoints;
}

void WirelessAccessPointsProxy::setAccessPoints(WirelessAccessPoints *accessPoints)
{
    if (m_accessPoints == accessPoints)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();

    m_accessPoints = accessPoints;
    emit accessPointsChanged();
    setSourceList(accessPoints);
    if (accessPoints) {
        m_sourceConnections.append(
                connect(accessPoints, &WirelessAccessPoints::countChanged, this, &WirelessAccessPointsProxy::refresh));
        // The base class re-filters only the changed row; a change of one
        // radio's strength decides whether the other radios of its network
        // show, so the whole filter has to run again.
        m_sourceConnections.append(connect(accessPoints, &WirelessAccessPoints::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                    if (!m_showDuplicates && roles.contains(WirelessAccessPoints::RoleSignalStrength))
                        refilter();
                }));
    }
    setSortRole(WirelessAccessPoints::RoleSignalStrength);
    refresh();
}

bool WirelessAccessPointsProxy::showDuplicates() const
{
    return m_showDuplicates;
}

void WirelessAccessPointsProxy::setShowDuplicates(bool showDuplicates)
{
    if (m_showDuplicates == showDuplicates)
        return;
    m_showDuplicates = showDuplicates;
    emit showDuplicatesChanged();
    refresh();
}

WirelessAccessPoint *WirelessAccessPointsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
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
    refilter();
}
