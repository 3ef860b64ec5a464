#ifndef FAKEBLUETOOTHPLATFORM_H
#define FAKEBLUETOOTHPLATFORM_H

#include "bluetooth/bluetoothdevicescanner.h"
#include "bluetooth/bluetoothlocaladapter.h"
#include "bluetooth/bluetoothplatform.h"
#include "bluetooth/bluetoothrfcommsocket.h"
#include "bluetooth/bluetoothservicescanner.h"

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

// A service scan that counts what it is asked and finds what the test puts
// in services.
class FakeServiceScanner : public BluetoothServiceScanner
{
public:
    FakeServiceScanner(const QBluetoothAddress &adapter, QObject *parent);

    void setUuidFilter(const QBluetoothUuid &uuid) override;
    void start() override;
    void stop() override;
    QList<QBluetoothServiceInfo> discoveredServices() const override;

    // The scan ends; what it found is in services.
    void finish();

    QBluetoothAddress adapter;
    QBluetoothUuid filter;
    int starts = 0;
    int stops = 0;
    QList<QBluetoothServiceInfo> services;
};

// An RFCOMM socket that behaves towards its user as the Qt socket does, and
// records what it was asked. The test brings the link up, feeds it bytes and
// makes it fail.
class FakeRfcommSocket : public BluetoothRfcommSocket
{
public:
    using BluetoothRfcommSocket::BluetoothRfcommSocket;

    void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid) override;
    void connectToService(const QBluetoothServiceInfo &service) override;
    void close() override;
    bool isOpen() const override;
    QBluetoothSocket::SocketState state() const override;
    qint64 write(const QByteArray &data) override;
    QByteArray readAll() override;
    QString peerName() const override;
    QBluetoothAddress peerAddress() const override;
    QString errorString() const override;

    void linkUp();
    void receive(const QByteArray &data);
    void fail(QBluetoothSocket::SocketError error);

    QBluetoothAddress requestedAddress;
    QBluetoothUuid requestedUuid;
    QBluetoothServiceInfo requestedService;
    QByteArray written;
    QByteArray incoming;
    int closeCalls = 0;

private:
    void setState(QBluetoothSocket::SocketState state);

    QBluetoothSocket::SocketState m_state = QBluetoothSocket::SocketState::UnconnectedState;
};

// Every object it makes is kept under the last of its kind below, for the
// test to drive.
class FakeBluetoothPlatform : public BluetoothPlatform
{
public:
    bool adapterValid() const override;
    QList<QBluetoothHostInfo> adapters() const override;
    BluetoothLocalAdapter *createLocalAdapter(const QBluetoothAddress &address, QObject *parent) override;
    BluetoothDeviceScanner *createDeviceScanner(QObject *parent) override;
    BluetoothServiceScanner *createServiceScanner(const QBluetoothAddress &adapter, QObject *parent) override;
    BluetoothLeController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) override;
    BluetoothRfcommSocket *createRfcommSocket(QObject *parent) override;

    // Makes the device reachable under its address.
    void addDevice(const QBluetoothAddress &address, FakeSetupDevice *device);

    bool valid = true;
    QList<QBluetoothHostInfo> hostInfos;
    QBluetoothLocalDevice::HostMode initialHostMode = QBluetoothLocalDevice::HostConnectable;
    QPointer<FakeLocalAdapter> adapter;
    QPointer<FakeDeviceScanner> scanner;
    int scannersCreated = 0;
    QPointer<FakeServiceScanner> serviceScanner;
    QPointer<FakeRfcommSocket> socket;

private:
    QHash<QString, QPointer<FakeSetupDevice>> m_devices;
};

#endif // FAKEBLUETOOTHPLATFORM_H
