/*
 * Declares a QObject that offers the state of the local Bluetooth adapter, a switch for device
 * discovery and the list of found devices as properties. Its private slots take the adapter and
 * scan events, and its change signals tell bindings when to read again. The Bluetooth helper
 * classes are held by pointer to forward-declared types, so including this header does not pull in
 * theirs.
 */
#ifndef BLUETOOTHDISCOVERY_H
#define BLUETOOTHDISCOVERY_H

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QObject>

class BluetoothDeviceInfos;
class BluetoothDeviceScanner;
class BluetoothLocalAdapter;
class BluetoothPlatform;

// Finds nearby Bluetooth LE devices while the interface asks for it, and
// keeps every device found, updated in place when it is reported again.
class BluetoothDiscovery : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/bluetoothdeviceinfos.h")
    Q_PROPERTY(bool bluetoothAvailable READ bluetoothAvailable NOTIFY bluetoothAvailableChanged)
    Q_PROPERTY(bool bluetoothEnabled READ bluetoothEnabled WRITE setBluetoothEnabled NOTIFY bluetoothEnabledChanged)
    Q_PROPERTY(bool discoveryEnabled READ discoveryEnabled WRITE setDiscoveryEnabled NOTIFY discoveryEnabledChanged)
    Q_PROPERTY(bool discovering READ discovering NOTIFY discoveringChanged)
    Q_PROPERTY(BluetoothDeviceInfos *deviceInfos READ deviceInfos CONSTANT)

public:
    explicit BluetoothDiscovery(QObject *parent = nullptr);
    BluetoothDiscovery(BluetoothPlatform *platform, QObject *parent);

    bool bluetoothAvailable() const;

    bool bluetoothEnabled() const;
    // Switches the adapter; the property follows from its host-mode change.
    void setBluetoothEnabled(bool enabled);

    bool discoveryEnabled() const;
    void setDiscoveryEnabled(bool enabled);

    bool discovering() const;

    // The property is marked CONSTANT, so bindings have no signal to read it again: the same
    // object has to be handed out for as long as this one lives.
    BluetoothDeviceInfos *deviceInfos() const;

signals:
    void bluetoothAvailableChanged(bool bluetoothAvailable);
    void bluetoothEnabledChanged(bool bluetoothEnabled);
    void discoveryEnabledChanged(bool discoveryEnabled);
    void discoveringChanged();

private slots:
    void start();
    void stop();
    void deviceDiscovered(const QBluetoothDeviceInfo &deviceInfo);
    void discoveryFinished();
    void discoveryCancelled();
    void onError(QBluetoothDeviceDiscoveryAgent::Error error);
    void onBluetoothHostModeChanged(QBluetoothLocalDevice::HostMode hostMode);

private:
    // m_platform and m_deviceInfos have no initializer, so a constructor has to set them;
    // m_localDevice and m_discoveryAgent start as null.
    BluetoothPlatform *m_platform;
    BluetoothLocalAdapter *m_localDevice = nullptr;
    BluetoothDeviceScanner *m_discoveryAgent = nullptr;
    BluetoothDeviceInfos *m_deviceInfos;
    bool m_bluetoothAvailable = false;
    bool m_discoveryEnabled = false;
};

#endif // BLUETOOTHDISCOVERY_H
