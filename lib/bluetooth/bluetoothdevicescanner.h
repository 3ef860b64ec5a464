#ifndef BLUETOOTHDEVICESCANNER_H
#define BLUETOOTHDEVICESCANNER_H

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>

// A search for nearby Bluetooth devices. Implemented over
// QBluetoothDeviceDiscoveryAgent, whose signals it repeats.
class BluetoothDeviceScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every method the platform supports.
    virtual void start() = 0;
    virtual void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QList<QBluetoothDeviceInfo> discoveredDevices() const = 0;
    virtual QString errorString() const = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo &info);
    void deviceUpdated(const QBluetoothDeviceInfo &info);
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
    void finished();
    void canceled();
};

#endif // BLUETOOTHDEVICESCANNER_H
