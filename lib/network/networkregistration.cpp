#include "network/networkregistration.h"

#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"
#include "network/bluetoothdeviceinfosproxy.h"
#include "network/bluetoothdiscovery.h"
#include "network/btwifisetup.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"

#include <QtQml>

void registerNetworkQmlTypes(const char *uri)
{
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
}
