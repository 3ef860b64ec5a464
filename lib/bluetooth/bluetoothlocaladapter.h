#ifndef BLUETOOTHLOCALADAPTER_H
#define BLUETOOTHLOCALADAPTER_H

#include <QBluetoothLocalDevice>
#include <QObject>

// This device's own Bluetooth adapter, as the discovery needs it: its power
// state and the switch. Implemented over QBluetoothLocalDevice.
class BluetoothLocalAdapter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QBluetoothLocalDevice::HostMode hostMode() const = 0;
    virtual void powerOn() = 0;
    virtual void setHostMode(QBluetoothLocalDevice::HostMode mode) = 0;

signals:
    void hostModeStateChanged(QBluetoothLocalDevice::HostMode mode);
};

#endif // BLUETOOTHLOCALADAPTER_H
