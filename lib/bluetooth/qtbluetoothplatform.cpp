/*
 * Carries Bluetooth work to the Qt Bluetooth module and brings its results back. Each create
 * method returns a new wrapper that belongs to the parent passed in; the wrapper keeps one Qt
 * object as its child, forwards calls to it and repeats its signals, so the two are destroyed
 * together. Connecting, scanning, reading and writing finish later and report through signals, so
 * callers connect to those before they start the work. Bluetooth LE needs a fixed order: connect,
 * discover the services, create a service object, discover its details, then use its
 * characteristics by UUID.
 */
#include "qtbluetoothplatform.h"

#include "bluetooth/bluetoothdevicescanner.h"
#include "bluetooth/bluetoothlecontroller.h"
#include "bluetooth/bluetoothleservice.h"
#include "bluetooth/bluetoothlocaladapter.h"
#include "bluetooth/bluetoothrfcommsocket.h"
#include "bluetooth/bluetoothservicescanner.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceDiscoveryAgent>
#include <QBluetoothSocket>
#include <QLowEnergyController>
#include <QLowEnergyService>

namespace {

// Bound to one adapter address for its whole life; another adapter needs another wrapper.
// Switching the power or the mode is only a request, and hostModeStateChanged tells when the mode
// has really changed.
class QtLocalAdapter : public BluetoothLocalAdapter
{
public:
    QtLocalAdapter(const QBluetoothAddress &address, QObject *parent)
        : BluetoothLocalAdapter(parent), m_device(new QBluetoothLocalDevice(address, this))
    {
        connect(m_device, &QBluetoothLocalDevice::hostModeStateChanged, this,
                &BluetoothLocalAdapter::hostModeStateChanged);
    }

    QBluetoothLocalDevice::HostMode hostMode() const override { return m_device->hostMode(); }
    void powerOn() override { m_device->powerOn(); }
    void setHostMode(QBluetoothLocalDevice::HostMode mode) override { m_device->setHostMode(mode); }

private:
    QBluetoothLocalDevice *m_device;
};

class QtDeviceScanner : public BluetoothDeviceScanner
{
public:
    // The agent gets no adapter address, so the search runs on the default adapter.
    explicit QtDeviceScanner(QObject *parent)
        : BluetoothDeviceScanner(parent), m_agent(new QBluetoothDeviceDiscoveryAgent(this))
    {
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                &BluetoothDeviceScanner::deviceDiscovered);
        // Qt's signal also carries the set of changed fields. The lambda takes the device info
        // alone, so a listener has to compare for itself what changed.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo &info) { emit deviceUpdated(info); });
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                &BluetoothDeviceScanner::errorOccurred);
        // A running search that is stopped ends with canceled, and a failed one with
        // errorOccurred, not with finished. Code that waits for the end of a search has to handle
        // all three.
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothDeviceScanner::finished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &BluetoothDeviceScanner::canceled);
    }

    void start() override { m_agent->start(); }
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override { m_agent->start(methods); }
    void stop() override { m_agent->stop(); }
    bool isActive() const override { return m_agent->isActive(); }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return m_agent->discoveredDevices(); }
    QString errorString() const override { return m_agent->errorString(); }

private:
    QBluetoothDeviceDiscoveryAgent *m_agent;
};

// The adapter is fixed at construction. Set the UUID filter before start(), so that it holds for
// the whole scan.
class QtServiceScanner : public BluetoothServiceScanner
{
public:
    QtServiceScanner(const QBluetoothAddress &adapter, QObject *parent)
        : BluetoothServiceScanner(parent), m_agent(new QBluetoothServiceDiscoveryAgent(adapter, this))
    {
        connect(m_agent, &QBluetoothServiceDiscoveryAgent::serviceDiscovered, this,
                &BluetoothServiceScanner::serviceDiscovered);
        connect(m_agent, &QBluetoothServiceDiscoveryAgent::finished, this, &BluetoothServiceScanner::finished);
    }

    void setUuidFilter(const QBluetoothUuid &uuid) override { m_agent->setUuidFilter(uuid); }
    // A minimal discovery relies on cached service data and may return incomplete entries; the
    // full one asks the devices themselves and takes longer.
    void start() override { m_agent->start(QBluetoothServiceDiscoveryAgent::FullDiscovery); }
    void stop() override { m_agent->stop(); }
    QList<QBluetoothServiceInfo> discoveredServices() const override { return m_agent->discoveredServices(); }

private:
    QBluetoothServiceDiscoveryAgent *m_agent;
};

// Translates between the UUIDs of the interface and Qt's characteristic objects, looking the
// object up anew on each call. The lookups find nothing until discoverDetails() has done its work.
// The service pointer must not be null, because the constructor uses it at once.
class QtLeService : public BluetoothLeService
{
public:
    QtLeService(QLowEnergyService *service, QObject *parent) : BluetoothLeService(parent), m_service(service)
    {
        // The service object belongs to this wrapper, and with it to whoever
        // owns the wrapper.
        m_service->setParent(this);
        connect(m_service, &QLowEnergyService::stateChanged, this, &BluetoothLeService::stateChanged);
        // Listeners get the UUID in place of Qt's characteristic object, so two characteristics
        // with the same UUID in one service look alike to them.
        connect(m_service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic &characteristic, const QByteArray &value) {
                    emit characteristicChanged(characteristic.uuid(), value);
                });
        connect(m_service, &QLowEnergyService::characteristicRead, this,
                [this](const QLowEnergyCharacteristic &characteristic, const QByteArray &value) {
                    emit characteristicRead(characteristic.uuid(), value);
                });
        connect(m_service, &QLowEnergyService::errorOccurred, this, &BluetoothLeService::errorOccurred);
    }

    QLowEnergyService::ServiceState state() const override { return m_service->state(); }
    void discoverDetails() override { m_service->discoverDetails(); }
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override
    {
        // A failed lookup gives an invalid object, not a null pointer, hence the isValid() test
        // here and in the methods below.
        return m_service->characteristic(characteristic).isValid();
    }
    QByteArray characteristicValue(const QBluetoothUuid &characteristic) const override
    {
        // Taken from Qt's cached copy, with no request to the device. A characteristic that exists
        // but holds no bytes also gives an empty array; hasCharacteristic() tells the two cases
        // apart.
        return m_service->characteristic(characteristic).value();
    }
    void readCharacteristic(const QBluetoothUuid &characteristic) override
    {
        const QLowEnergyCharacteristic found = m_service->characteristic(characteristic);
        // For an unknown UUID no request goes out and no signal follows, so a caller that waits
        // for characteristicRead should ask hasCharacteristic() first.
        if (found.isValid())
            m_service->readCharacteristic(found);
    }
    bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override
    {
        const QLowEnergyCharacteristic found = m_service->characteristic(characteristic);
        if (!found.isValid())
            return false;
        // The device has not answered yet when this returns, so true says only that the
        // characteristic was found and the write was handed to Qt.
        m_service->writeCharacteristic(found, value, QLowEnergyService::WriteWithResponse);
        return true;
    }
    bool subscribe(const QBluetoothUuid &characteristic) override
    {
        // An invalid characteristic returns an invalid descriptor, so the one check below covers
        // both a missing characteristic and a missing descriptor.
        const QLowEnergyDescriptor configuration = m_service->characteristic(characteristic).descriptor(
                QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        if (!configuration.isValid())
            return false;
        // The descriptor is a 16-bit little-endian value: the bytes 01 00 make 0x0001, the
        // notification bit. Indications would be 0x0002, sent as 02 00.
        m_service->writeDescriptor(configuration, QByteArray::fromHex("0100"));
        return true;
    }

private:
    QLowEnergyService *m_service;
};

// Services can be created only after discoveryFinished. Losing the link makes them invalid for
// good, so after a reconnect they have to be discovered and created again.
class QtLeController : public BluetoothLeController
{
public:
    QtLeController(const QBluetoothDeviceInfo &device, QObject *parent)
        : BluetoothLeController(parent), m_controller(QLowEnergyController::createCentral(device, this))
    {
        connect(m_controller, &QLowEnergyController::connected, this, &BluetoothLeController::connected);
        connect(m_controller, &QLowEnergyController::disconnected, this, &BluetoothLeController::disconnected);
        connect(m_controller, &QLowEnergyController::stateChanged, this, &BluetoothLeController::stateChanged);
        connect(m_controller, &QLowEnergyController::errorOccurred, this, &BluetoothLeController::errorOccurred);
        connect(m_controller, &QLowEnergyController::discoveryFinished, this,
                &BluetoothLeController::discoveryFinished);
    }

    void connectToDevice() override { m_controller->connectToDevice(); }
    void disconnectFromDevice() override { m_controller->disconnectFromDevice(); }
    void discoverServices() override { m_controller->discoverServices(); }
    BluetoothLeService *createServiceObject(const QBluetoothUuid &service, QObject *parent) override
    {
        // Qt returns null for a service that was not discovered. The object comes without a
        // parent, so the wrapper has to adopt it, which its constructor does.
        QLowEnergyService *found = m_controller->createServiceObject(service);
        return found ? new QtLeService(found, parent) : nullptr;
    }

private:
    QLowEnergyController *m_controller;
};

// The protocol is set to RFCOMM at construction. Both connectToService() forms return before the
// link is up; wait for connected before writing.
class QtRfcommSocket : public BluetoothRfcommSocket
{
public:
    explicit QtRfcommSocket(QObject *parent)
        : BluetoothRfcommSocket(parent), m_socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
    {
        connect(m_socket, &QBluetoothSocket::connected, this, &BluetoothRfcommSocket::connected);
        connect(m_socket, &QBluetoothSocket::disconnected, this, &BluetoothRfcommSocket::disconnected);
        connect(m_socket, &QBluetoothSocket::readyRead, this, &BluetoothRfcommSocket::readyRead);
        connect(m_socket, &QBluetoothSocket::stateChanged, this, &BluetoothRfcommSocket::stateChanged);
        connect(m_socket, &QBluetoothSocket::errorOccurred, this, &BluetoothRfcommSocket::errorOccurred);
    }

    void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid) override
    {
        m_socket->connectToService(address, uuid, QIODevice::ReadWrite);
    }
    void connectToService(const QBluetoothServiceInfo &service) override
    {
        m_socket->connectToService(service, QIODevice::ReadWrite);
    }
    void close() override { m_socket->close(); }
    bool isOpen() const override { return m_socket->isOpen(); }
    QBluetoothSocket::SocketState state() const override { return m_socket->state(); }
    // Returns the number of bytes accepted, or -1 on an error. Accepted bytes may still be waiting
    // to be sent.
    qint64 write(const QByteArray &data) override { return m_socket->write(data); }
    // RFCOMM is a byte stream without message borders: what is read here may hold part of a
    // message or several, so the reader has to collect and split.
    QByteArray readAll() override { return m_socket->readAll(); }
    QString peerName() const override { return m_socket->peerName(); }
    QBluetoothAddress peerAddress() const override { return m_socket->peerAddress(); }
    QString errorString() const override { return m_socket->errorString(); }

private:
    QBluetoothSocket *m_socket;
};

} // namespace

bool QtBluetoothPlatform::adapterValid() const
{
    // Opens the default adapter afresh on each call and keeps no result, so an adapter that
    // appears or goes away later is noticed.
    return QBluetoothLocalDevice().isValid();
}

QList<QBluetoothHostInfo> QtBluetoothPlatform::adapters() const
{
    return QBluetoothLocalDevice::allDevices();
}

BluetoothLocalAdapter *QtBluetoothPlatform::createLocalAdapter(const QBluetoothAddress &address, QObject *parent)
{
    return new QtLocalAdapter(address, parent);
}

BluetoothDeviceScanner *QtBluetoothPlatform::createDeviceScanner(QObject *parent)
{
    return new QtDeviceScanner(parent);
}

BluetoothServiceScanner *QtBluetoothPlatform::createServiceScanner(const QBluetoothAddress &adapter,
                                                                   QObject *parent)
{
    return new QtServiceScanner(adapter, parent);
}

BluetoothLeController *QtBluetoothPlatform::createCentral(const QBluetoothDeviceInfo &device, QObject *parent)
{
    return new QtLeController(device, parent);
}

BluetoothRfcommSocket *QtBluetoothPlatform::createRfcommSocket(QObject *parent)
{
    return new QtRfcommSocket(parent);
}
