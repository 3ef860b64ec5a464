/*
 * Shows the rows of a WirelessAccessPoints list by descending signal strength and, unless
 * duplicates are wanted, hides a radio when a stronger one carries the same ssid.
 * filterAcceptsRow() compares each row with strongestOf(), which reads a per-ssid maximum kept in
 * m_strongest. That cache is rebuilt lazily: changes of the list only clear m_strongestKnown, and
 * the next filtering recomputes it. refresh() drops the cache, sorts and filters again, and runs
 * after a new list, a changed count or a switched duplicates flag.
 */
#include "wirelessaccesspointsproxy.h"

#include "wirelessaccesspoint.h"
#include "wirelessaccesspoints.h"

#include <algorithm>

WirelessAccessPointsProxy::WirelessAccessPointsProxy(QObject *parent) : ObjectListProxy(parent) {}

WirelessAccessPoints *WirelessAccessPointsProxy::accessPoints() const
{
    return m_accessPoints;
}

void WirelessAccessPointsProxy::setAccessPoints(WirelessAccessPoints *accessPoints)
{
    if (m_accessPoints == accessPoints)
        return;
    // The old list may live on; without this its signals would still clear the cache and refilter
    // rows of the new one.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();

    m_accessPoints = accessPoints;
    emit accessPointsChanged();
    m_strongestKnown = false;
    if (accessPoints) {
        // Before the base class filters any row for the same change.
        const auto forget = [this]() { m_strongestKnown = false; };
        // Qt calls slots in the order they were connected, so these connections have to be made
        // before setSourceList(). Otherwise rows could be filtered against maxima from before the
        // change.
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::rowsInserted, this, forget));
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::rowsRemoved, this, forget));
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::rowsMoved, this, forget));
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::modelReset, this, forget));
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::layoutChanged, this, forget));
        m_sourceConnections.append(connect(accessPoints, &QAbstractItemModel::dataChanged, this, forget));
    }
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
    // Has to precede refresh(), whose sort() orders the rows by this role.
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

// With "home" at 40 and 70 and "guest" at 55, the maxima are 70 and 55: the 40 row is hidden, the
// other two stay. Two "home" radios both at 70 both stay, since the comparison is >=. Without a
// list, or for a row without an access point, the row is accepted.
bool WirelessAccessPointsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_showDuplicates || !m_accessPoints)
        return true;

    const WirelessAccessPoint *accessPoint = m_accessPoints->get(sourceRow);
    if (!accessPoint)
        return true;
    // No other radio of the network is stronger.
    return accessPoint->signalStrength() >= strongestOf(accessPoint->ssid());
}

// Needs a non-null m_accessPoints, which filterAcceptsRow() checks beforehand. The first call
// after a change walks all radios once; later calls are a single hash lookup. An ssid not in the
// hash gives 0.
int WirelessAccessPointsProxy::strongestOf(const QString &ssid) const
{
    if (!m_strongestKnown) {
        m_strongest.clear();
        for (const WirelessAccessPoint *accessPoint : m_accessPoints->wirelessAccessPoints()) {
            const auto known = m_strongest.find(accessPoint->ssid());
            if (known == m_strongest.end())
                m_strongest.insert(accessPoint->ssid(), accessPoint->signalStrength());
            else
                known.value() = std::max(known.value(), accessPoint->signalStrength());
        }
        m_strongestKnown = true;
    }
    return m_strongest.value(ssid);
}

void WirelessAccessPointsProxy::refresh()
{
    m_strongestKnown = false;
    sort(0, Qt::DescendingOrder);
    refilter();
}
