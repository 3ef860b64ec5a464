#ifndef NETWORKDEVICEREADER_H
#define NETWORKDEVICEREADER_H

#include <QVariantMap>

class NetworkDevice;
class QObject;
class WiredNetworkDevice;
class WirelessAccessPoint;
class WirelessNetworkDevice;

// Reads the server's maps of network devices and access points into the
// client's objects, through their setters, so that only real changes are
// announced. Missing keys read as empty values; an enum key name the client
// does not know reads as -1.
class NetworkDeviceReader
{
public:
    // Which fields of a wireless device a message carries: the devices reply
    // alone has the capabilities (from protocol 8.2 on), and a change
    // notification leaves the current network's frequency alone.
    enum class WirelessFields { DevicesReply, Added, Changed };

    // A new device of the map's "macAddress" and "interface"; its other
    // fields are read with readWired() or readWireless().
    static WiredNetworkDevice *createWired(const QVariantMap &deviceMap, QObject *parent);
    static WirelessNetworkDevice *createWireless(const QVariantMap &deviceMap, QObject *parent);

    static void readWired(WiredNetworkDevice *device, const QVariantMap &deviceMap);
    static void readWireless(WirelessNetworkDevice *device, const QVariantMap &deviceMap, WirelessFields fields,
                             bool withCapabilities);
    static void readAccessPoint(WirelessAccessPoint *accessPoint, const QVariantMap &accessPointMap,
                                bool withFrequency = true);

private:
    static void readCommon(NetworkDevice *device, const QVariantMap &deviceMap);
};

#endif // NETWORKDEVICEREADER_H
