#ifndef NETWORKREGISTRATION_H
#define NETWORKREGISTRATION_H

// Registers the Wi-Fi set-up over Bluetooth LE, with the Bluetooth discovery
// of the devices and the access points they see, and the clients of the
// server's network manager and network information with their devices and
// interfaces, in the module uri, version 1.0.
void registerNetworkQmlTypes(const char *uri);

#endif // NETWORKREGISTRATION_H
