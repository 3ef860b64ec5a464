/*
 * Extends the network device rows by one role that tells whether a cable is plugged in. The value
 * is read from the device on request, and the device's signal announces its row as changed.
 */
#include "network/wirednetworkdevices.h"

#include "network/wirednetworkdevice.h"

WiredNetworkDevices::WiredNetworkDevices(QObject *parent)
    : NetworkDevices(parent)
{
}

QVariant WiredNetworkDevices::data(const QModelIndex &index, int role) const
{
    if (role != KindRole)
        return NetworkDevices::data(index, role);
    // The cast gives null for a missing or not wired device, and the view then gets an invalid
    // QVariant instead of false.
    const auto *device = qobject_cast<const WiredNetworkDevice *>(get(index.row()));
    return device ? QVariant(device->pluggedIn()) : QVariant();
}

QHash<int, QByteArray> WiredNetworkDevices::roleNames() const
{
    QHash<int, QByteArray> names = NetworkDevices::roleNames();
    names.insert(KindRole, QByteArrayLiteral("pluggedIn"));
    return names;
}

void WiredNetworkDevices::addWiredNetworkDevice(WiredNetworkDevice *device)
{
    addWiredNetworkDevices({device});
}

void WiredNetworkDevices::addWiredNetworkDevices(const QList<WiredNetworkDevice *> &devices)
{
    // A list of wired pointers does not convert to one of base pointers, so it is built anew from
    // the range.
    addNetworkDevices({devices.cbegin(), devices.cend()});
    for (WiredNetworkDevice *device : devices) {
        connect(device, &WiredNetworkDevice::pluggedInChanged, this,
                [this, device]() { announceRowChange(device, KindRole); });
    }
}

WiredNetworkDevice *WiredNetworkDevices::getWiredNetworkDevice(const QString &interface) const
{
    return qobject_cast<WiredNetworkDevice *>(getNetworkDevice(interface));
}
