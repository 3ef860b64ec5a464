#ifndef WIREDNETWORKDEVICES_H
#define WIREDNETWORKDEVICES_H

#include "network/networkdevices.h"

class WiredNetworkDevice;

// The server's wired devices; serves "pluggedIn" under role 1000.
class WiredNetworkDevices : public NetworkDevices
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirednetworkdevice.h")

public:
    explicit WiredNetworkDevices(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds the device, whose plugged-in changes then update its row as well.
    void addWiredNetworkDevice(WiredNetworkDevice *device);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addWiredNetworkDevices(const QList<WiredNetworkDevice *> &devices);

    // The device with that interface when it is a wired one; else null.
    Q_INVOKABLE WiredNetworkDevice *getWiredNetworkDevice(const QString &interface) const;
};

#endif // WIREDNETWORKDEVICES_H
