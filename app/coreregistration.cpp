#include "coreregistration.h"

#include "applogcontroller.h"
#include "logmessages.h"
#include "network/bluetooth/bluetoothdeviceinfo.h"
#include "network/bluetooth/bluetoothdeviceinfos.h"
#include "network/bluetooth/bluetoothdeviceinfosproxy.h"
#include "network/bluetooth/bluetoothdiscovery.h"
#include "network/bluetooth/btwifisetup.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"

#include <QtQml>

namespace Zintu {
namespace Core {

void registerQmlTypes()
{
    const char *uri = "Zintu";
    Q_UNUSED(uri)
    // Registrations are grouped by area, in the order the documents rely on:
    // a later registration of a name replaces an earlier one.

    // Application log capture and its views.
    qmlRegisterSingletonType<AppLogController>(uri, 1, 0, "AppLogController",
                                               AppLogController::appLogControllerProvider);
    qmlRegisterType<LogMessages>(uri, 1, 0, "LogMessages");

    // --- Wi-Fi set-up over Bluetooth LE: access points and device discovery ---
    qmlRegisterType<BtWiFiSetup>(uri, 1, 0, "BtWiFiSetup");
    qmlRegisterType<BluetoothDiscovery>(uri, 1, 0, "BluetoothDiscovery");
    qmlRegisterType<BluetoothDeviceInfosProxy>(uri, 1, 0, "BluetoothDeviceInfosProxy");
    qmlRegisterType<WirelessAccessPointsProxy>(uri, 1, 0, "WirelessAccessPointsProxy");
    qmlRegisterUncreatableType<BluetoothDeviceInfo>(uri, 1, 0, "BluetoothDeviceInfo",
                                                    "Can't create this in QML. Get it from the DeviceInfos.");
    qmlRegisterUncreatableType<BluetoothDeviceInfos>(uri, 1, 0, "BluetoothDeviceInfos",
                                                     "Can't create this in QML. Get it from the BluetoothDiscovery.");
    qmlRegisterUncreatableType<WirelessAccessPoint>(uri, 1, 0, "WirelessAccessPoint",
                                                    "Can't create this in QML. Get it from the WirelessAccessPoints.");
    qmlRegisterUncreatableType<WirelessAccessPoints>(uri, 1, 0, "WirelessAccessPoints",
                                                     "Can't create this in QML. Get it from the Engine instance.");
    // --- end of Wi-Fi set-up over Bluetooth LE ---
}

} // namespace Core
} // namespace Zintu
