#ifndef BLUETOOTHPLATFORM_H
#define BLUETOOTHPLATFORM_H

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothHostInfo>
#include <QList>

class QObject;
class BluetoothDeviceScanner;
class BluetoothLeController;
class BluetoothLocalAdapter;
class BluetoothRfcommSocket;
class BluetoothServiceScanner;

// Where the program reaches Bluetooth: the device and service discoveries,
// the Wi-Fi set-up and the Bluetooth transport. The program uses Qt Bluetooth
// (QtBluetoothPlatform); tests put scripted devices behind it.
class BluetoothPlatform
{
public:
    virtual ~BluetoothPlatform() = default;

    // Qt Bluetooth, which lives as long as the process; or what a test
    // installed with replaceSystemForTests().
    static BluetoothPlatform *system();
    // For tests only, the program never calls it: objects made from now on
    // that take system() get this platform instead (null brings Qt Bluetooth
    // back). The caller keeps it alive while such objects live. The
    // interface tests put scripted devices behind the pages this way.
    static void replaceSystemForTests(BluetoothPlatform *platform);

    // Whether a local adapter can be opened at all.
    virtual bool adapterValid() const = 0;
    virtual QList<QBluetoothHostInfo> adapters() const = 0;
    virtual BluetoothLocalAdapter *createLocalAdapter(const QBluetoothAddress &address, QObject *parent) = 0;
    virtual BluetoothDeviceScanner *createDeviceScanner(QObject *parent) = 0;
    // A service scan on the adapter with that address.
    virtual BluetoothServiceScanner *createServiceScanner(const QBluetoothAddress &adapter, QObject *parent) = 0;
    virtual BluetoothLeController *createCentral(const QBluetoothDeviceInfo &device, QObject *parent) = 0;
    virtual BluetoothRfcommSocket *createRfcommSocket(QObject *parent) = 0;
};

#endif // BLUETOOTHPLATFORM_H
