#ifndef QTBLUETOOTHPLATFORM_H
#define QTBLUETOOTHPLATFORM_H

#include "bluetooth/bluetoothplatform.h"

// Bluetooth through the Qt Bluetooth module. The wrappers only forward; all
// decisions stay with the discoveries, the Wi-Fi set-up and the transport.
class QtBluetoothPlatform : public BluetoothPlatform
{
public:
    bool adapterValid() const override;
    QList<QBluetoothHostInfo> adapters() const override;
    BluetoothLocalAdapter *createLocalAdapter(const QBluetoothAddress &address, QObject *parent) override;
    BluetoothDeviceScanner *createDeviceScanner(QObject *parent) override;
    BluetoothServiceScanner *createServiceScanner(const QBluetoothAddress &adapter, QObject *parent) override;
    BluetoothLeController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;
    BluetoothRfcommSocket *createRfcommSocket(QObject *parent) override;
};

#endif // QTBLUETOOTHPLATFORM_H
