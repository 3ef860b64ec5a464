#ifndef FAKEBLUETOOTHPLATFORM_H
#define FAKEBLUETOOTHPLATFORM_H

#include "bluetooth/bluetoothdevicescanner.h"
#include "bluetooth/bluetoothlocaladapter.h"
#include "bluetooth/bluetoothplatform.h"

#include <QHash>
#include <QPointer>

class FakeSetupDevice;

// A local adapter whose power the test switches. Host-mode changes are
// reported at once, as the platform would report them later.
class FakeLocalAdapter : public BluetoothLocalAdapter
{
public:
    FakeLocalAdapter(QBluetoothLocalDevice::HostMode mode, QObject *parent);

    QBluetoothLocalDevice::HostMode hostMode() const override;
    void powerOn() override;
    void setHostMode(QBluetoothLocalDevice::HostMode mode) override;

private:
    QBluetoothLocalDevice::HostMode m_mode;
};

// A device search that reports what the test tells it to.
class FakeDeviceScanner : public BluetoothDeviceScanner
{
public:
    using BluetoothDeviceScanner::BluetoothDeviceScanner;

    void start() override;
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override;
    void stop() override;
    bool isActive() const override;
    QList<QBluetoothDeviceInfo> discoveredDevices() const override;
    QString errorString() const override;

    // A device seen for the first time, or again.
    void report(const QBluetoothDeviceInfo &info);
    void finish();
    void fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString &text);

    bool active = false;
    int starts = 0;
    int stops = 0;
    QList<QBluetoothDeviceDiscoveryAgent::DiscoveryMethods> startMethods;

private:
    QList<QBluetoothDeviceInfo> m_discovered;
    QString m_errorString;
};

class FakeBluetoothPlatform : public BluetoothPlatform
{
public:
    bool adapterValid() const override;
    QList<QBluetoothHostInfo> adapters() const override;
    BluetoothLocalAdapter *createLocalAdapter(const QBluetoothAddress &address, QObject *parent) override;
    BluetoothDeviceScanner *createDeviceScanner(QObject *parent) override;
    BluetoothLeController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;

    // Makes the device reachable under its address.
    void addDevice(const QBluetoothAddress &address, FakeSetupDevice *device);

    bool valid = true;
    QList<QBluetoothHostInfo> hostInfos;
    QBluetoothLocalDevice::HostMode initialHostMode = QBluetoothLocalDevice::HostConnectable;
    QPointer<FakeLocalAdapter> adapter;
    QPointer<FakeDeviceScanner> scanner;
    int scannersCreated = 0;

private:
    QHash<QString, QPointer<FakeSetupDevice>> m_devices;
};

#endif // FAKEBLUETOOTHPLATFORM_H
