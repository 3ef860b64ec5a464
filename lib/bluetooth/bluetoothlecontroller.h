#ifndef BLUETOOTHLECONTROLLER_H
#define BLUETOOTHLECONTROLLER_H

#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QObject>

class BluetoothLeService;

// The central side of one Bluetooth LE link to one remote device.
// Implemented over QLowEnergyController, whose signals it repeats.
class BluetoothLeController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // Null when the remote device does not offer the service. The service
    // object belongs to the given parent.
    virtual BluetoothLeService *createServiceObject(const QBluetoothUuid &service, QObject *parent) = 0;

signals:
    void connected();
    void disconnected();
    void stateChanged(QLowEnergyController::ControllerState state);
    void errorOccurred(QLowEnergyController::Error error);
    void discoveryFinished();
};

#endif // BLUETOOTHLECONTROLLER_H
