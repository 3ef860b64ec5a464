/*
 * Makes the network classes known to the QML engine under one module, in a single pass of
 * registration calls that keeps no state. Types registered as creatable can be written as elements
 * in QML; the others are handed out by objects that already own them, and writing one as an
 * element fails with the message given. The call has to come before any QML that imports the
 * module is loaded.
 */
#include "network/networkregistration.h"

#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"
#include "network/bluetoothdeviceinfosproxy.h"
#include "network/bluetoothdiscovery.h"
#include "network/btwifisetup.h"
#include "network/networkdevice.h"
#include "network/networkdevices.h"
#include "network/networkinfo.h"
#include "network/networkinterfaces.h"
#include "network/networkinterfacesproxy.h"
#include "network/networkmanager.h"
#include "network/networktexts.h"
#include "network/serveraddresslookup.h"
#include "network/wirednetworkdevice.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"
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
    // Registered although QML cannot create it, so that QML knows the type by name when a property
    // or a model hands it such an object. The text is the error shown if a QML file tries to
    // create one.
    qmlRegisterUncreatableType<BluetoothDeviceInfo>(uri, 1, 0, "BluetoothDeviceInfo",
                                                    "Can't create this in QML. Get it from the DeviceInfos.");
    qmlRegisterUncreatableType<BluetoothDeviceInfos>(uri, 1, 0, "BluetoothDeviceInfos",
                                                     "Can't create this in QML. Get it from the BluetoothDiscovery.");
    qmlRegisterUncreatableType<WirelessAccessPoint>(uri, 1, 0, "WirelessAccessPoint",
                                                    "Can't create this in QML. Get it from the WirelessAccessPoints.");
    qmlRegisterUncreatableType<WirelessAccessPoints>(uri, 1, 0, "WirelessAccessPoints",
                                                     "Can't create this in QML. Get it from the Engine instance.");

    // Creatable because a manager needs nothing at construction: QML makes one and sets its engine
    // property, which starts the fetch. The registration also lets QML name the states, such as
    // NetworkManager.NetworkManagerStateConnectedGlobal for 70.
    qmlRegisterType<NetworkManager>(uri, 1, 0, "NetworkManager");
    qmlRegisterType<NetworkInfo>(uri, 1, 0, "NetworkInfo");
    qmlRegisterType<NetworkTexts>(uri, 1, 0, "NetworkTexts");
    qmlRegisterType<ServerAddressLookup>(uri, 1, 0, "ServerAddressLookup");
    qmlRegisterType<NetworkInterfacesProxy>(uri, 1, 0, "NetworkInterfacesProxy");
    qmlRegisterUncreatableType<NetworkInterfaces>(uri, 1, 0, "NetworkInterfaces", "Get it from NetworkInfo");
    qmlRegisterUncreatableType<NetworkDevices>(uri, 1, 0, "NetworkDevices", "Get it from NetworkManager");
    qmlRegisterUncreatableType<WiredNetworkDevices>(uri, 1, 0, "WiredNetworkDevices", "Get it from NetworkManager");
    qmlRegisterUncreatableType<WirelessNetworkDevices>(uri, 1, 0, "WirelessNetworkDevices",
                                                       "Get it from NetworkManager");
    qmlRegisterUncreatableType<NetworkDevice>(uri, 1, 0, "NetworkDevice", "Get it from NetworkDevices");
    qmlRegisterUncreatableType<WiredNetworkDevice>(uri, 1, 0, "WiredNetworkDevice", "Get it from NetworkDevices");
    qmlRegisterUncreatableType<WirelessNetworkDevice>(uri, 1, 0, "WirelessNetworkDevice",
                                                      "Get it from NetworkDevices");
}
