#ifndef WIRELESSNETWORKDEVICE_H
#define WIRELESSNETWORKDEVICE_H

#include "connection/session/listfetches.h"
#include "network/networkdevice.h"

class WirelessAccessPoint;
class WirelessAccessPoints;

// A Wi-Fi interface of the server: its mode and radio capabilities, the
// network it is on, and the networks its latest scan saw. Both of the
// latter are the device's own objects for its whole life; only their
// content changes. It is scanning from a request for the networks it sees
// until their answer is taken in, failed or was lost.
class WirelessNetworkDevice : public NetworkDevice
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")
    Q_MOC_INCLUDE("network/wirelessaccesspoints.h")
    Q_PROPERTY(WirelessCapabilities wirelessCapabilities READ wirelessCapabilities NOTIFY wirelessCapabilitiesChanged)
    Q_PROPERTY(WirelessMode wirelessMode READ wirelessMode NOTIFY wirelessModeChanged)
    Q_PROPERTY(WirelessAccessPoints *accessPoints READ accessPoints CONSTANT)
    Q_PROPERTY(WirelessAccessPoint *currentAccessPoint READ currentAccessPoint CONSTANT)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    // Why the networks around could not be loaded, in words, under the key
    // "accessPoints"; empty once a scan is answered.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    enum WirelessMode : int {
        WirelessModeUnknown = 0,
        WirelessModeAdhoc = 1,
        WirelessModeInfrastructure = 2,
        WirelessModeAccessPoint = 3,
    };
    Q_ENUM(WirelessMode)

    enum WirelessCapability {
        WirelessCapabilityNone = 0,
        WirelessCapabilityCipherWEP40 = 1,
        WirelessCapabilityCipherWEP104 = 2,
        WirelessCapabilityCipherTKIP = 4,
        WirelessCapabilityCipherCCMP = 8,
        WirelessCapabilityWPA = 16,
        WirelessCapabilityRSN = 32,
        WirelessCapabilityAP = 64,
        WirelessCapabilityAdHoc = 128,
        WirelessCapabilityFreqValid = 256,
        WirelessCapability2Ghz = 512,
        WirelessCapability5Ghz = 1024,
    };
    Q_ENUM(WirelessCapability)
    Q_DECLARE_FLAGS(WirelessCapabilities, WirelessCapability)
    Q_FLAG(WirelessCapabilities)

    WirelessNetworkDevice(const QString &macAddress, const QString &interface, QObject *parent = nullptr);

    WirelessCapabilities wirelessCapabilities() const;
    void setWirelessCapabilities(WirelessCapabilities wirelessCapabilities);

    WirelessMode wirelessMode() const;
    void setWirelessMode(WirelessMode wirelessMode);

    WirelessAccessPoints *accessPoints() const;
    WirelessAccessPoint *currentAccessPoint() const;

    bool scanning() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Scans again, should the last scan have failed.
    Q_INVOKABLE void fetchAgain();
    // The scans asked of the server for this device, which the manager
    // keeps.
    ListFetches &scans();

signals:
    void wirelessCapabilitiesChanged();
    void wirelessModeChanged();
    void scanningChanged();
    void loadFailuresChanged();
    void listStatesChanged();

private:
    WirelessCapabilities m_wirelessCapabilities = WirelessCapabilityNone;
    WirelessMode m_wirelessMode = WirelessModeUnknown;
    WirelessAccessPoints *m_accessPoints;
    WirelessAccessPoint *m_currentAccessPoint;
    ListFetches m_scans{[this]() { emit scanningChanged(); },
                        [this]() { emit loadFailuresChanged(); },
                        [this](const QString &) { emit listStatesChanged(); }};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WirelessNetworkDevice::WirelessCapabilities)

#endif // WIRELESSNETWORKDEVICE_H
