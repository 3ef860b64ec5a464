#ifndef BLUETOOTHSERVICESCANNER_H
#define BLUETOOTHSERVICESCANNER_H

#include <QBluetoothServiceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>

// A search for the services that nearby devices offer, on one local adapter.
// Implemented over QBluetoothServiceDiscoveryAgent, whose signals it repeats.
// Whether the adapter is on is the local adapter's to say.
class BluetoothServiceScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setUuidFilter(const QBluetoothUuid &uuid) = 0;
    // A full scan, with the details of each service.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual QList<QBluetoothServiceInfo> discoveredServices() const = 0;

signals:
    void serviceDiscovered(const QBluetoothServiceInfo &info);
    void finished();
};

#endif // BLUETOOTHSERVICESCANNER_H
