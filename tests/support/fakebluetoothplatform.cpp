/*
 * Stands in for the Bluetooth hardware in tests: the platform creates fake adapters, scanners and
 * sockets for the code under test and keeps a pointer to the latest of each. Calls from that code
 * are recorded or counted, while methods such as report(), finish(), linkUp() and receive() let
 * the test play the other side by emitting the signals. Nothing happens on a timer, so a search or
 * connection moves on only when the test says so.
 */
#include "fakebluetoothplatform.h"

#include "fakesetupdevice.h"

#include <utility>

FakeLocalAdapter::FakeLocalAdapter(QBluetoothLocalDevice::HostMode mode, QObject *parent)
    : BluetoothLocalAdapter(parent), m_mode(mode)
{
}

QBluetoothLocalDevice::HostMode FakeLocalAdapter::hostMode() const
{
    return m_mode;
}

// Leaves an adapter that is already on as it is, so a discoverable one is not reduced to
// connectable.
void FakeLocalAdapter::powerOn()
{
    if (m_mode == QBluetoothLocalDevice::HostPoweredOff)
        setHostMode(QBluetoothLocalDevice::HostConnectable);
}

// The new mode is stored before the signal, so a slot that asks hostMode() gets it; setting the
// current mode again is silent.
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

// The start() without arguments ends here too, so both forms are counted. Devices found earlier
// stay listed across a restart.
void FakeDeviceScanner::start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods)
{
    active = true;
    ++starts;
    startMethods.append(methods);
}

// Each call is counted, but canceled() is emitted only when a search was running.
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

// Address and device uuid must both match, because some platforms give a uuid and no address: two
// devices with null addresses and different uuids stay two entries. The list is updated before the
// signal, so discoveredDevices() already agrees with it.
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

// active is cleared first, so a slot on finished() sees an idle scanner and may start the next
// search.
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

FakeServiceScanner::FakeServiceScanner(const QBluetoothAddress &adapter, QObject *parent)
    : BluetoothServiceScanner(parent), adapter(adapter)
{
}

void FakeServiceScanner::setUuidFilter(const QBluetoothUuid &uuid)
{
    filter = uuid;
}

void FakeServiceScanner::start()
{
    ++starts;
}

// Only counts; no signal follows, and the test can still call finish() afterwards.
void FakeServiceScanner::stop()
{
    ++stops;
}

QList<QBluetoothServiceInfo> FakeServiceScanner::discoveredServices() const
{
    return services;
}

void FakeServiceScanner::finish()
{
    emit finished();
}

void FakeRfcommSocket::connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid)
{
    requestedAddress = address;
    requestedUuid = uuid;
    setState(QBluetoothSocket::SocketState::ServiceLookupState);
}

void FakeRfcommSocket::connectToService(const QBluetoothServiceInfo &service)
{
    requestedService = service;
    setState(QBluetoothSocket::SocketState::ConnectingState);
}

void FakeRfcommSocket::close()
{
    ++closeCalls;
    if (m_state == QBluetoothSocket::SocketState::UnconnectedState)
        return;
    // Has to be read before setState() overwrites it. Closing during a lookup or connection
    // attempt gives stateChanged() alone; disconnected() follows only when the link was up.
    const bool wasConnected = m_state == QBluetoothSocket::SocketState::ConnectedState;
    setState(QBluetoothSocket::SocketState::UnconnectedState);
    if (wasConnected)
        emit disconnected();
}

bool FakeRfcommSocket::isOpen() const
{
    return m_state != QBluetoothSocket::SocketState::UnconnectedState;
}

QBluetoothSocket::SocketState FakeRfcommSocket::state() const
{
    return m_state;
}

qint64 FakeRfcommSocket::write(const QByteArray &data)
{
    written += data;
    return data.size();
}

// Hands over the buffer and leaves it empty. After receive("ab") and receive("cd") one call
// returns "abcd", and the next returns nothing.
QByteArray FakeRfcommSocket::readAll()
{
    return std::exchange(incoming, {});
}

QString FakeRfcommSocket::peerName() const
{
    return QStringLiteral("zintu-box");
}

QBluetoothAddress FakeRfcommSocket::peerAddress() const
{
    return requestedAddress;
}

QString FakeRfcommSocket::errorString() const
{
    return QStringLiteral("scripted failure");
}

// The state changes first, so a slot on connected() already finds state() connected.
void FakeRfcommSocket::linkUp()
{
    setState(QBluetoothSocket::SocketState::ConnectedState);
    emit connected();
}

void FakeRfcommSocket::receive(const QByteArray &data)
{
    incoming += data;
    emit readyRead();
}

void FakeRfcommSocket::fail(QBluetoothSocket::SocketError error)
{
    // The Qt socket reports the error and falls back to unconnected without a
    // disconnected() when no link had been up.
    const bool wasConnected = m_state == QBluetoothSocket::SocketState::ConnectedState;
    // Emitted while state() still holds the old value; the fall to unconnected comes after the
    // slots have run.
    emit errorOccurred(error);
    setState(QBluetoothSocket::SocketState::UnconnectedState);
    if (wasConnected)
        emit disconnected();
}

void FakeRfcommSocket::setState(QBluetoothSocket::SocketState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool FakeBluetoothPlatform::adapterValid() const
{
    return valid;
}

QList<QBluetoothHostInfo> FakeBluetoothPlatform::adapters() const
{
    return hostInfos;
}

// The mode is taken from initialHostMode at creation, so a test sets that beforehand and later
// uses setHostMode() on the adapter.
BluetoothLocalAdapter *FakeBluetoothPlatform::createLocalAdapter(const QBluetoothAddress &address, QObject *parent)
{
    Q_UNUSED(address)
    adapter = new FakeLocalAdapter(initialHostMode, parent);
    return adapter;
}

BluetoothDeviceScanner *FakeBluetoothPlatform::createDeviceScanner(QObject *parent)
{
    // The count lets a test tell a reused scanner from a new one, since scanner points only to the
    // latest.
    ++scannersCreated;
    scanner = new FakeDeviceScanner(parent);
    return scanner;
}

BluetoothServiceScanner *FakeBluetoothPlatform::createServiceScanner(const QBluetoothAddress &adapter,
                                                                     QObject *parent)
{
    serviceScanner = new FakeServiceScanner(adapter, parent);
    return serviceScanner;
}

// The device is found by its address text; an address never added, or a device deleted since,
// passes a null pointer on.
BluetoothLeController *FakeBluetoothPlatform::createCentral(const QBluetoothDeviceInfo &device, QObject *parent)
{
    return FakeSetupDevice::createController(m_devices.value(device.address().toString()), parent);
}

BluetoothRfcommSocket *FakeBluetoothPlatform::createRfcommSocket(QObject *parent)
{
    socket = new FakeRfcommSocket(parent);
    return socket;
}

// Adding a second device under the same address replaces the first. Only a guarded pointer is
// kept, so the caller still owns the device.
void FakeBluetoothPlatform::addDevice(const QBluetoothAddress &address, FakeSetupDevice *device)
{
    m_devices.insert(address.toString(), device);
}
