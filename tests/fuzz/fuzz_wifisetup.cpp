// Plays a set-up device that sends arbitrary notifications to the Wi-Fi
// set-up client once it has loaded: reply bytes on the wireless response
// characteristic, the network and wireless statuses, the service version,
// and system replies; between them the client asks for a scan, networks or
// a connection, which the device leaves to the input to answer.
//
// Input layout: records of one operation byte, one length byte and that many
// bytes (fewer at the end). Operation % 8: 0 reply bytes, 1 wireless status,
// 2 network status, 3 service version, 4 system reply, 5 a scan asked for,
// 6 a connection asked for, 7 the networks asked for again.

#include "fakebluetoothplatform.h"
#include "fakesetupdevice.h"
#include "network/bluetoothdeviceinfo.h"
#include "network/btwifisetup.h"

#include <QBluetoothDeviceInfo>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

namespace {

const QBluetoothAddress deviceAddress(QStringLiteral("AA:BB:CC:DD:EE:01"));

void processEvents()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        FakeBluetoothPlatform platform;
        FakeSetupDevice device;
        device.networks = {{QStringLiteral("Home"), QStringLiteral("AA:00:00:00:00:01"), 80, QStringLiteral("pw"), false}};
        platform.addDevice(deviceAddress, &device);
        QBluetoothDeviceInfo record(deviceAddress, QStringLiteral("BT WLAN setup"), 0);
        record.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        BluetoothDeviceInfo deviceInfo(record);
        BtWiFiSetup setup(&platform, nullptr);
        setup.setCurrentConnectionRetryInterval(0);
        setup.connectToDevice(&deviceInfo);
        for (int i = 0; i < 50 && setup.bluetoothStatus() != BtWiFiSetup::BluetoothStatusLoaded; ++i)
            processEvents();
        if (setup.bluetoothStatus() != BtWiFiSetup::BluetoothStatusLoaded)
            std::abort(); // the harness itself is broken

        size_t offset = 0;
        while (offset + 2 <= size) {
            const uint8_t operation = data[offset] % 8;
            const size_t length = std::min<size_t>(data[offset + 1], size - offset - 2);
            const QByteArray bytes(reinterpret_cast<const char *>(data + offset + 2), int(length));
            offset += 2 + length;
            switch (operation) {
            case 0:
                device.sendRaw(bytes);
                break;
            case 1:
                device.notifyValue(FakeSetupDevice::wirelessStatus, bytes);
                break;
            case 2:
                device.notifyValue(FakeSetupDevice::networkStatus, bytes);
                break;
            case 3:
                device.notifyValue(FakeSetupDevice::wirelessServiceVersion, bytes);
                break;
            case 4:
                device.notifyValue(FakeSetupDevice::systemResponse, bytes);
                break;
            case 5:
                device.scriptedResults.insert(BtWiFiSetup::WirelessServiceCommandScan, -1);
                setup.scanWiFi();
                break;
            case 6:
                device.scriptedResults.insert(BtWiFiSetup::WirelessServiceCommandConnect, -1);
                setup.connectDeviceToWiFi(QStringLiteral("Home"), QStringLiteral("pw"));
                break;
            case 7:
                device.scriptedResults.insert(BtWiFiSetup::WirelessServiceCommandGetNetworks, -1);
                device.scriptedResults.insert(BtWiFiSetup::WirelessServiceCommandScan, 0);
                setup.scanWiFi();
                break;
            }
            processEvents();
        }
        setup.disconnectFromDevice();
        processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
