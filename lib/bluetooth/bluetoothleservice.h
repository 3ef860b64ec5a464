#ifndef BLUETOOTHLESERVICE_H
#define BLUETOOTHLESERVICE_H

#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyService>
#include <QObject>

// One GATT service of a remote device, with its characteristics addressed by
// UUID. Implemented over QLowEnergyService, whose signals it repeats.
class BluetoothLeService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QLowEnergyService::ServiceState state() const = 0;
    // Characteristics, descriptors and readable values.
    virtual void discoverDetails() = 0;

    virtual bool hasCharacteristic(const QBluetoothUuid &characteristic) const = 0;
    // The value read during the discovery of details; empty when absent.
    virtual QByteArray characteristicValue(const QBluetoothUuid &characteristic) const = 0;
    virtual void readCharacteristic(const QBluetoothUuid &characteristic) = 0;
    // A write with response. False, and nothing written, when the service has
    // no such characteristic; a write that fails later is reported through
    // errorOccurred(CharacteristicWriteError).
    virtual bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) = 0;
    // Turns notifications on: 01 00 into the characteristic's client
    // configuration descriptor. False when either does not exist.
    virtual bool subscribe(const QBluetoothUuid &characteristic) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);
    void characteristicRead(const QBluetoothUuid &characteristic, const QByteArray &value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};

#endif // BLUETOOTHLESERVICE_H
