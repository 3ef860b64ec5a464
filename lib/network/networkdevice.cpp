/*
 * Stores what is known of one network interface and announces changes. The MAC address and
 * interface name are fixed at construction; every other field has a setter that emits its signal
 * only if assignChanged() reports a change, so applying the same data twice stays silent.
 */
#include "network/networkdevice.h"

#include "core/assignchanged.h"

NetworkDevice::NetworkDevice(const QString &macAddress, const QString &interface, QObject *parent)
    : QObject(parent),
      m_macAddress(macAddress),
      m_interface(interface)
{
}

QString NetworkDevice::macAddress() const
{
    return m_macAddress;
}

QString NetworkDevice::interface() const
{
    return m_interface;
}

QStringList NetworkDevice::ipv4Addresses() const
{
    return m_ipv4Addresses;
}

void NetworkDevice::setIpv4Addresses(const QStringList &ipv4Addresses)
{
    // NetworkDevices does not listen to the address signals, so such a change reaches only those
    // connected to the device itself.
    if (assignChanged(m_ipv4Addresses, ipv4Addresses))
        emit ipv4AddressesChanged();
}

QStringList NetworkDevice::ipv6Addresses() const
{
    return m_ipv6Addresses;
}

void NetworkDevice::setIpv6Addresses(const QStringList &ipv6Addresses)
{
    if (assignChanged(m_ipv6Addresses, ipv6Addresses))
        emit ipv6AddressesChanged();
}

QString NetworkDevice::bitRate() const
{
    return m_bitRate;
}

void NetworkDevice::setBitRate(const QString &bitRate)
{
    if (assignChanged(m_bitRate, bitRate))
        emit bitRateChanged();
}

NetworkDevice::NetworkDeviceState NetworkDevice::state() const
{
    return m_state;
}

void NetworkDevice::setState(NetworkDeviceState state)
{
    if (assignChanged(m_state, state))
        emit stateChanged();
}
