/*
 * Keeps network devices as rows of a list model and looks them up by interface name. Adding a
 * device also connects its bit rate and state signals to its row, and removing or clearing cuts
 * these connections before the row goes.
 */
#include "network/networkdevices.h"

#include "network/networkdevice.h"

NetworkDevices::NetworkDevices(QObject *parent)
    : ObjectList({
          {RoleMacAddress, "macAddress", [](const NetworkDevice *d) { return QVariant(d->macAddress()); }},
          {RoleInterface, "interface", [](const NetworkDevice *d) { return QVariant(d->interface()); }},
          {RoleBitRate, "bitRate", [](const NetworkDevice *d) { return QVariant(d->bitRate()); }},
          {RoleState, "state", [](const NetworkDevice *d) { return QVariant(int(d->state())); }},
          {RoleIpv4Addresses, "ipv4Addresses", [](const NetworkDevice *d) { return QVariant(d->ipv4Addresses()); }},
          {RoleIpv6Addresses, "ipv6Addresses", [](const NetworkDevice *d) { return QVariant(d->ipv6Addresses()); }},
      }, parent)
{
}

void NetworkDevices::addNetworkDevice(NetworkDevice *device)
{
    addNetworkDevices({device});
}

void NetworkDevices::addNetworkDevices(const QList<NetworkDevice *> &devices)
{
    // The rows are inserted before the signals are connected, so a change is announced only for a
    // device that already has a row. The lambdas may hold the plain pointer because the connection
    // ends with its sender.
    appendItems({devices.cbegin(), devices.cend()});
    for (NetworkDevice *device : devices) {
        connect(device, &NetworkDevice::bitRateChanged, this,
                [this, device]() { announceRowChange(device, RoleBitRate); });
        connect(device, &NetworkDevice::stateChanged, this, [this, device]() { announceRowChange(device, RoleState); });
    }
}

void NetworkDevices::removeNetworkDevice(const QString &interface)
{
    NetworkDevice *device = getNetworkDevice(interface);
    if (!device)
        return;
    // Until its deferred deletion it must not update a row it no longer has.
    device->disconnect(this);
    removeItemAt(rowOf(device));
}

void NetworkDevices::clear()
{
    // Needed for the same reason as in removeNetworkDevice(): the devices live on until the event
    // loop deletes them.
    for (NetworkDevice *device : items())
        device->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

NetworkDevice *NetworkDevices::get(int index) const
{
    // The base is a class template, which moc cannot process, so the invokable function has to be
    // declared in this class.
    return ObjectList::get(index);
}

NetworkDevice *NetworkDevices::getNetworkDevice(const QString &interface) const
{
    return m_byInterface.value(interface);
}

void NetworkDevices::announceRowChange(const NetworkDevice *device, int role)
{
    if (announceItemChange(device, {role}))
        emit countChanged();
}
