#ifndef BLUETOOTHSERVICESCANNER_H
#define BLUETOOTHSERVICESCANNER_H

#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>

class QBluetoothServiceDiscoveryAgent;

// The local adapter and a service scan on it, as the Bluetooth service
// discovery uses them.
class BluetoothServiceScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The adapter exists and is not powered off.
    virtual bool adapterAvailable() const = 0;
    virtual void setUuidFilter(const QBluetoothUuid &uuid) = 0;
    // Starts a full scan (with service details).
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual QList<QBluetoothServiceInfo> discoveredServices() const = 0;

signals:
    void hostModeChanged(QBluetoothLocalDevice::HostMode mode);
    void serviceDiscovered(const QBluetoothServiceInfo &info);
    void finished();
};

// The scanner on the machine's default adapter.
class PlatformBluetoothServiceScanner : public BluetoothServiceScanner
{
    Q_OBJECT

public:
    explicit PlatformBluetoothServiceScanner(QObject *parent = nullptr);

    bool adapterAvailable() const override;
    void setUuidFilter(const QBluetoothUuid &uuid) override;
    void start() override;
    void stop() override;
    QList<QBluetoothServiceInfo> discoveredServices() const override;

private:
    QBluetoothLocalDevice *m_localDevice = nullptr;
    QBluetoothServiceDiscoveryAgent *m_agent = nullptr;
};

#endif // BLUETOOTHSERVICESCANNER_H
