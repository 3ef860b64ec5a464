/*
 * Holds the values of one access point and tells listeners about changes. Each setter compares,
 * stores and only then emits, so a slot that reads the property back finds the new value, and
 * setting an equal value emits nothing.
 */
#include "wirelessaccesspoint.h"

#include <QtMath>

WirelessAccessPoint::WirelessAccessPoint(QObject *parent) : QObject(parent) {}

QString WirelessAccessPoint::ssid() const
{
    return m_ssid;
}

void WirelessAccessPoint::setSsid(const QString &ssid)
{
    // The early return also ends a loop in which a slot sets the same value again.
    if (m_ssid == ssid)
        return;
    m_ssid = ssid;
    emit ssidChanged(m_ssid);
}

QString WirelessAccessPoint::macAddress() const
{
    return m_macAddress;
}

void WirelessAccessPoint::setMacAddress(const QString &macAddress)
{
    if (m_macAddress == macAddress)
        return;
    m_macAddress = macAddress;
    emit macAddressChanged(m_macAddress);
}

QString WirelessAccessPoint::hostAddress() const
{
    return m_hostAddress;
}

void WirelessAccessPoint::setHostAddress(const QString &hostAddress)
{
    if (m_hostAddress == hostAddress)
        return;
    m_hostAddress = hostAddress;
    emit hostAddressChanged(m_hostAddress);
}

int WirelessAccessPoint::signalStrength() const
{
    return m_signalStrength;
}

void WirelessAccessPoint::setSignalStrength(int signalStrength)
{
    if (m_signalStrength == signalStrength)
        return;
    m_signalStrength = signalStrength;
    emit signalStrengthChanged(m_signalStrength);
}

bool WirelessAccessPoint::isProtected() const
{
    return m_isProtected;
}

void WirelessAccessPoint::setProtected(bool isProtected)
{
    if (m_isProtected == isProtected)
        return;
    m_isProtected = isProtected;
    emit isProtectedChanged(m_isProtected);
}

double WirelessAccessPoint::frequency() const
{
    return m_frequency;
}

void WirelessAccessPoint::setFrequency(double frequency)
{
    // qFuzzyCompare never finds 0 equal to anything else, so the first real
    // frequency always counts as a change.
    if (qFuzzyCompare(m_frequency, frequency))
        return;
    // For doubles qFuzzyCompare allows a relative difference of about one part in 10^12, so a step
    // from 2.412 to 2.437 is stored.
    m_frequency = frequency;
    // This signal carries no value, unlike the others here; a listener calls frequency() to get
    // it.
    emit frequencyChanged();
}
