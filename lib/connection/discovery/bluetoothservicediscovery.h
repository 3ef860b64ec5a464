#ifndef BLUETOOTHSERVICEDISCOVERY_H
#define BLUETOOTHSERVICEDISCOVERY_H

#include "connection/discovery/discoverybackend.h"

#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QBluetoothUuid>
#include <QTimer>

class BluetoothLocalAdapter;
class BluetoothPlatform;
class BluetoothServiceScanner;
class ZintuHosts;

// Scans for the server's RFCOMM service with the local adapter, again after
// every scan, and follows the adapter being switched off and on. What it
// finds goes to the log only.
class BluetoothServiceDiscovery : public DiscoveryBackend
{
    Q_OBJECT

public:
    // Scans with Qt Bluetooth.
    explicit BluetoothServiceDiscovery(ZintuHosts *hosts, QObject *parent = nullptr);
    // Scans on the platform's first adapter.
    BluetoothServiceDiscovery(ZintuHosts *hosts, BluetoothPlatform *platform, QObject *parent = nullptr);

    static QBluetoothUuid serviceUuid();

    bool discovering() const override;
    bool available() const;
    Q_INVOKABLE void discover() override;
    Q_INVOKABLE void stopDiscovery() override;

signals:
    void discoveringChanged(bool discovering);

private slots:
    void onHostModeChanged(QBluetoothLocalDevice::HostMode mode);
    void onServiceDiscovered(const QBluetoothServiceInfo &info);
    void onServiceDiscoveryFinished();

private:
    void setDiscovering(const bool &discovering);

    ZintuHosts *m_hosts = nullptr;
    // Both null when the machine has no adapter.
    BluetoothLocalAdapter *m_adapter = nullptr;
    BluetoothServiceScanner *m_scanner = nullptr;
    QTimer m_startTimer;
    bool m_wanted = false;
    bool m_discovering = false;
};

#endif // BLUETOOTHSERVICEDISCOVERY_H
