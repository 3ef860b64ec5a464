/*
 * Gives QML read-only properties over a stored discovery record that C++ code can replace as a
 * whole.
 */
#ifndef BLUETOOTHDEVICEINFO_H
#define BLUETOOTHDEVICEINFO_H

#include <QBluetoothDeviceInfo>
#include <QObject>

// One Bluetooth device found nearby.
class BluetoothDeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(QString address READ address NOTIFY deviceChanged)
    Q_PROPERTY(int signalStrength READ signalStrength NOTIFY deviceChanged)

public:
    BluetoothDeviceInfo();
    explicit BluetoothDeviceInfo(const QBluetoothDeviceInfo &deviceInfo);
    ~BluetoothDeviceInfo() override;

    QString name() const;
    // Six upper-case hexadecimal groups joined by colons.
    QString address() const;
    // 2 × RSSI + 200: -100 dBm reads 0, -50 dBm reads 100.
    int signalStrength() const;
    bool isLowEnergy() const;

    QBluetoothDeviceInfo bluetoothDeviceInfo() const;
    // Updates the device in place, so pointers and model rows that refer to this object stay
    // valid.
    void setBluetoothDeviceInfo(const QBluetoothDeviceInfo &deviceInfo);

signals:
    // One signal serves all the properties, because a new record can change any of them.
    void deviceChanged();

private:
    QBluetoothDeviceInfo m_deviceInfo;
};

#endif // BLUETOOTHDEVICEINFO_H
