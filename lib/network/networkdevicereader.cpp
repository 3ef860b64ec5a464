/*
 * Turns the server's variant maps into device and access point objects. Creation uses only the two
 * fields that never change; the read functions then fill in the rest and can be run again on the
 * same object for later messages. Wired and wireless devices share readCommon(), and the kind of
 * message decides which wireless fields are touched.
 */
#include "network/networkdevicereader.h"

#include "core/wireenum.h"
#include "network/wirednetworkdevice.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessnetworkdevice.h"

namespace {

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

WiredNetworkDevice *NetworkDeviceReader::createWired(const QVariantMap &deviceMap, QObject *parent)
{
    return new WiredNetworkDevice(text(deviceMap, "macAddress"), text(deviceMap, "interface"), parent);
}

WirelessNetworkDevice *NetworkDeviceReader::createWireless(const QVariantMap &deviceMap, QObject *parent)
{
    return new WirelessNetworkDevice(text(deviceMap, "macAddress"), text(deviceMap, "interface"), parent);
}

void NetworkDeviceReader::readWired(WiredNetworkDevice *device, const QVariantMap &deviceMap)
{
    readCommon(device, deviceMap);
    // A map without this key reads as unplugged.
    device->setPluggedIn(deviceMap.value(QStringLiteral("pluggedIn")).toBool());
}

void NetworkDeviceReader::readWireless(WirelessNetworkDevice *device, const QVariantMap &deviceMap,
                                       WirelessFields fields, bool withCapabilities)
{
    readCommon(device, deviceMap);
    device->setWirelessMode(WireEnum::fromKey<WirelessNetworkDevice::WirelessMode>(text(deviceMap, "mode")));
    // In all other cases the device keeps the capabilities it has; reading the absent key would
    // wipe them.
    if (fields == WirelessFields::DevicesReply && withCapabilities) {
        // Names the client does not know are skipped: -1 in the union would
        // claim every capability.
        device->setWirelessCapabilities(WireEnum::fromKeys<WirelessNetworkDevice::WirelessCapabilities>(
                deviceMap.value(QStringLiteral("capabilities")).toStringList()));
    }
    // The access point object is reused, so it must exist already. Without a current network the
    // map is empty: SSID and MAC address become empty and the strength 0, while a change
    // notification still leaves the old frequency in place.
    readAccessPoint(device->currentAccessPoint(), deviceMap.value(QStringLiteral("currentAccessPoint")).toMap(),
                    fields != WirelessFields::Changed);
}

void NetworkDeviceReader::readAccessPoint(WirelessAccessPoint *accessPoint, const QVariantMap &accessPointMap,
                                          bool withFrequency)
{
    accessPoint->setSsid(text(accessPointMap, "ssid"));
    accessPoint->setMacAddress(text(accessPointMap, "macAddress"));
    accessPoint->setProtected(accessPointMap.value(QStringLiteral("protected")).toBool());
    accessPoint->setSignalStrength(accessPointMap.value(QStringLiteral("signalStrength")).toInt());
    if (withFrequency)
        accessPoint->setFrequency(accessPointMap.value(QStringLiteral("frequency")).toDouble());
}

void NetworkDeviceReader::readCommon(NetworkDevice *device, const QVariantMap &deviceMap)
{
    // Each list is replaced as a whole, so the map has to be complete: one without addresses
    // clears those the device had.
    device->setIpv4Addresses(deviceMap.value(QStringLiteral("ipv4Addresses")).toStringList());
    device->setIpv6Addresses(deviceMap.value(QStringLiteral("ipv6Addresses")).toStringList());
    device->setBitRate(text(deviceMap, "bitRate"));
    device->setState(WireEnum::fromKey<NetworkDevice::NetworkDeviceState>(text(deviceMap, "state")));
}
