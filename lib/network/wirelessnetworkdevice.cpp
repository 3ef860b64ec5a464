/*
 * Holds the state of one Wi-Fi interface and announces changes to it. The two access point objects
 * are created with the device as parent and never replaced, so callers change their content, not
 * the pointers. Scan state is not stored separately: scanning(), loadFailures() and listStates()
 * all read m_scans, whose callbacks emit the matching signals.
 */
#include "network/wirelessnetworkdevice.h"

#include "core/assignchanged.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"

WirelessNetworkDevice::WirelessNetworkDevice(const QString &macAddress, const QString &interface, QObject *parent)
    : NetworkDevice(macAddress, interface, parent),
      m_accessPoints(new WirelessAccessPoints(this)),
      m_currentAccessPoint(new WirelessAccessPoint(this))
{
}

WirelessNetworkDevice::WirelessCapabilities WirelessNetworkDevice::wirelessCapabilities() const
{
    return m_wirelessCapabilities;
}

void WirelessNetworkDevice::setWirelessCapabilities(WirelessCapabilities wirelessCapabilities)
{
    // The signal goes out only when the value differs, so setting the same capabilities again is
    // silent.
    if (assignChanged(m_wirelessCapabilities, wirelessCapabilities))
        emit wirelessCapabilitiesChanged();
}

WirelessNetworkDevice::WirelessMode WirelessNetworkDevice::wirelessMode() const
{
    return m_wirelessMode;
}

void WirelessNetworkDevice::setWirelessMode(WirelessMode wirelessMode)
{
    if (assignChanged(m_wirelessMode, wirelessMode))
        emit wirelessModeChanged();
}

WirelessAccessPoints *WirelessNetworkDevice::accessPoints() const
{
    return m_accessPoints;
}

WirelessAccessPoint *WirelessNetworkDevice::currentAccessPoint() const
{
    return m_currentAccessPoint;
}

bool WirelessNetworkDevice::scanning() const
{
    return m_scans.loading();
}

QVariantMap WirelessNetworkDevice::loadFailures() const
{
    return m_scans.failures();
}

QVariantMap WirelessNetworkDevice::listStates() const
{
    return m_scans.states();
}

void WirelessNetworkDevice::fetchAgain()
{
    m_scans.fetchAgain();
}

// Hands out the member itself, so what the caller does with it shows in this device's scan
// properties.
ListFetches &WirelessNetworkDevice::scans()
{
    return m_scans;
}
