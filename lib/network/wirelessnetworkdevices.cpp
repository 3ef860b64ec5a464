/*
 * Adds the wireless mode to the roles of the general device list and narrows its lookup by
 * interface to wireless devices.
 */
#include "network/wirelessnetworkdevices.h"

#include "network/wirelessnetworkdevice.h"

WirelessNetworkDevices::WirelessNetworkDevices(QObject *parent)
    : NetworkDevices(parent)
{
}

QVariant WirelessNetworkDevices::data(const QModelIndex &index, int role) const
{
    if (role != KindRole)
        return NetworkDevices::data(index, role);
    // The cast gives null for a device of another kind, which then yields an invalid QVariant. The
    // mode is served as a plain int.
    const auto *device = qobject_cast<const WirelessNetworkDevice *>(get(index.row()));
    return device ? QVariant(int(device->wirelessMode())) : QVariant();
}

QHash<int, QByteArray> WirelessNetworkDevices::roleNames() const
{
    QHash<int, QByteArray> names = NetworkDevices::roleNames();
    names.insert(KindRole, QByteArrayLiteral("wirelessMode"));
    return names;
}

WirelessNetworkDevice *WirelessNetworkDevices::getWirelessNetworkDevice(const QString &interface) const
{
    return qobject_cast<WirelessNetworkDevice *>(getNetworkDevice(interface));
}
