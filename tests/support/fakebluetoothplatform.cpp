#include "fakebluetoothplatform.h"

#include "fakesetupdevice.h"

FakeLocalAdapter::FakeLocalAdapter(QBluetoothLocalDevice::HostMode mode, QObject *parent)
    : BluetoothLocalAdapter(parent), m_mode(mode)
{
}

QBluetoothLocalDevice::HostMode FakeLocalAdapter::hostMode() const
{
    return m_mode;
}

void FakeLocalAdapter::powerOn()
{
    if (m_mode == QBluetoothLocalDevice::HostPoweredOff)
        setHostMode(QBluetoothLocalDevice::HostConnectable);
}

void FakeLocalAdapter::setHostMode(QBluetoothLocalDevice::HostMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit hostModeStateChanged(mode);
}

void FakeDeviceScanner::start()
{
    start(QBluetoothDeviceDiscoveryAgent::ClassicMethod | QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void FakeDeviceScanner::start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods)
{
    active = true;
    ++starts;
    startMethods.append(methods);
}

void FakeDeviceScanner::stop()
{
    ++stops;
    if (!active)
        return;
    active = false;
    emit canceled();
}

bool FakeDeviceScanner::isActive() const
{
    return active;
}

QList<QBluetoothDeviceInfo> FakeDeviceScanner::discoveredDevices() const
{
    return m_discovered;
}

QString FakeDeviceScanner::errorString() const
{
    return m_errorString;
}

void FakeDeviceScanner::report(const QBluetoothDeviceInfo &info)
{
    for (QBluetoothDeviceInfo &known : m_discovered) {
        if (known.address() == info.address() && known.deviceUuid() == info.deviceUuid()) {
            known = info;
            emit deviceUpdated(info);
            return;
        }
    }
    m_discovered.append(info);
    emit deviceDiscovered(info);
}

void FakeDeviceScanner::finish()
{
    active = false;
    emit finished();
}

void FakeDeviceScanner::fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString &text)
{
    active = false;
    m_errorString = text;
    emit errorOccurred(error);
}

bool FakeBluetoothPlatform::adapterValid() const
{
    return valid;
}

QList<QBluetoothHostInfo> FakeBluetoothPlatform::adapters() const
{
    return hostInfos;
}

BluetoothLocalAdapter *FakeBluetoothPlatform::createLocalAdapter(const QBluetoothAddress &address, QObject *parent)
{
    Q_UNUSED(address)
    adapter = new FakeLocalAdapter(initialHostMode, parent);
    return adapter;
}

BluetoothDeviceScanner *FakeBluetoothPlatform::createDeviceScanner(QObject *parent)
{
    ++scannersCreated;
    scanner = new FakeDeviceScanner(parent);
    return scanner;
}

BluetoothLeController *FakeBluetoothPlatform::createCentral(const QBluetoothDeviceInfo &device, QObject *parent)
{
    return FakeSetupDevice::createController(m_devices.value(device.address().toString()), parent);
}

void FakeBluetoothPlatform::addDevice(const QBluetoothAddress &address, FakeSetupDevice *device)
{
    m_devices.insert(address.toString(), device);
}
