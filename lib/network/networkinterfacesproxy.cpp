/*
 * Filters the interface model by kind and gives pages the full entry behind a visible row. The
 * source model itself is the only record of which list is shown, while the hidden kinds are kept
 * here and trigger a new filtering when they change.
 */
#include "network/networkinterfacesproxy.h"

#include "network/networkinterfaces.h"

NetworkInterfacesProxy::NetworkInterfacesProxy(QObject *parent)
    : ObjectListProxyBase(parent)
{
}

NetworkInterfaces *NetworkInterfacesProxy::networkInterfaces() const
{
    return qobject_cast<NetworkInterfaces *>(sourceModel());
}

void NetworkInterfacesProxy::setNetworkInterfaces(NetworkInterfaces *networkInterfaces)
{
    if (sourceModel() == networkInterfaces)
        return;
    setSourceModel(networkInterfaces);
    emit networkInterfacesChanged();
}

QStringList NetworkInterfacesProxy::hiddenKinds() const
{
    return m_hiddenKinds;
}

void NetworkInterfacesProxy::setHiddenKinds(const QStringList &hiddenKinds)
{
    if (m_hiddenKinds == hiddenKinds)
        return;
    m_hiddenKinds = hiddenKinds;
    emit hiddenKindsChanged();
    refilter();
}

// The row counts visible entries: with source row 0 hidden, row 0 here is source row 1.
QVariantMap NetworkInterfacesProxy::get(int row) const
{
    const NetworkInterfaces *source = networkInterfaces();
    if (!source || row < 0 || row >= rowCount())
        return QVariantMap();
    return source->get(mapToSource(index(row, 0)).row());
}

bool NetworkInterfacesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    // Entries that came without a kind carry "unknown", so hiding that word hides them.
    return !m_hiddenKinds.contains(source.data(NetworkInterfaces::RoleKind).toString(), Qt::CaseSensitive);
}
