#ifndef QTBLUETOOTHPLATFORM_H
#define QTBLUETOOTHPLATFORM_H

#include "bluetooth/bluetoothplatform.h"

// Bluetooth through the Qt Bluetooth module. The wrappers only forward; all
// decisions stay with the discovery and the Wi-Fi set-up.
class QtBluetoothPlatform : public BluetoothPlatform
{
public:
    bool adapterValid() const override;
    QList<QBluetoothHostInfo> adapters() const override;
    BluetoothLocalAdapter *createLocalAdapter(const QBluetoothAddress &address, QObject *parent) override;
    BluetoothDeviceScanner *createDeviceScanner(QObject *parent) override;
    BluetoothLeController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;
};

#endif // QTBLUETOOTHPLATFORM_H
