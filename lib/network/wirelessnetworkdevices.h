#ifndef WIRELESSNETWORKDEVICES_H
#define WIRELESSNETWORKDEVICES_H

#include "network/networkdevices.h"

class WirelessNetworkDevice;

// The server's Wi-Fi devices; serves "wirelessMode" under role 1000.
class WirelessNetworkDevices : public NetworkDevices
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessnetworkdevice.h")

public:
    explicit WirelessNetworkDevices(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The device with that interface when it is a wireless one; else null.
    Q_INVOKABLE WirelessNetworkDevice *getWirelessNetworkDevice(const QString &interface) const;
};

#endif // WIRELESSNETWORKDEVICES_H
