/*
 * Describes a list of Bluetooth devices to ObjectList through a table of roles and adds what is
 * special to devices: passing on their deviceChanged signal and cutting it off before they are
 * removed.
 */
#include "bluetoothdeviceinfos.h"

#include "network/bluetoothdeviceinfo.h"

#include <QDebug>

BluetoothDeviceInfos::BluetoothDeviceInfos(QObject *parent)
    : ObjectList({
          {BluetoothDeviceInfoRoleName, "name", [](const BluetoothDeviceInfo *d) { return QVariant(d->name()); }},
          {BluetoothDeviceInfoRoleAddress, "address",
           [](const BluetoothDeviceInfo *d) { return QVariant(d->address()); }},
          {BluetoothDeviceInfoRoleLe, "lowEnergy",
           [](const BluetoothDeviceInfo *d) { return QVariant(d->isLowEnergy()); }},
          {BluetoothDeviceInfoRoleSignalStrength, "signalStrength",
           [](const BluetoothDeviceInfo *d) { return QVariant(d->signalStrength()); }},
      }, parent)
{
}

QList<BluetoothDeviceInfo *> BluetoothDeviceInfos::deviceInfos() const
{
    return items();
}

BluetoothDeviceInfo *BluetoothDeviceInfos::get(int index) const
{
    // The base class has to be named here, since a plain get(index) would call this method again
    // without end.
    return ObjectList::get(index);
}

void BluetoothDeviceInfos::clearModel()
{
    // This comes before clearItems(), while items() still names the devices to disconnect.
    for (BluetoothDeviceInfo *deviceInfo : items())
        deviceInfo->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

void BluetoothDeviceInfos::addBluetoothDeviceInfo(BluetoothDeviceInfo *deviceInfo)
{
    qDebug() << "Adding device" << deviceInfo->name();
    connect(deviceInfo, &BluetoothDeviceInfo::deviceChanged, this,
            [this, deviceInfo]() { announceItemChange(deviceInfo, {}); });
    appendItem(deviceInfo);
}
