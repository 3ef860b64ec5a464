#ifndef BLUETOOTHDEVICEINFOS_H
#define BLUETOOTHDEVICEINFOS_H

#include "types/objectlist.h"

#include <QList>

class BluetoothDeviceInfo;

// The Bluetooth devices found so far, in the order they were found. The list
// owns its entries.
class BluetoothDeviceInfos : public ObjectList<BluetoothDeviceInfo>
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/bluetoothdeviceinfo.h")

public:
    enum BluetoothDeviceInfoRole {
        BluetoothDeviceInfoRoleName = Qt::UserRole,
        BluetoothDeviceInfoRoleAddress = Qt::UserRole + 1,
        BluetoothDeviceInfoRoleLe = Qt::UserRole + 2,
        BluetoothDeviceInfoRoleSignalStrength = Qt::UserRole + 3,
    };
    Q_ENUM(BluetoothDeviceInfoRole)

    explicit BluetoothDeviceInfos(QObject *parent = nullptr);

    QList<BluetoothDeviceInfo *> deviceInfos() const;

    Q_INVOKABLE BluetoothDeviceInfo *get(int index) const;
    Q_INVOKABLE void clearModel();

    void addBluetoothDeviceInfo(BluetoothDeviceInfo *deviceInfo);
};

#endif // BLUETOOTHDEVICEINFOS_H
