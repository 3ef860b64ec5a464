/*
 * Adds the plugged-in state to a network device and emits pluggedInChanged when assignChanged()
 * reports a change of the stored value.
 */
#include "network/wirednetworkdevice.h"

#include "core/assignchanged.h"

WiredNetworkDevice::WiredNetworkDevice(const QString &macAddress, const QString &interface, QObject *parent)
    : NetworkDevice(macAddress, interface, parent)
{
}

bool WiredNetworkDevice::pluggedIn() const
{
    return m_pluggedIn;
}

void WiredNetworkDevice::setPluggedIn(bool pluggedIn)
{
    if (assignChanged(m_pluggedIn, pluggedIn))
        emit pluggedInChanged();
}
