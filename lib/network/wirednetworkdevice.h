#ifndef WIREDNETWORKDEVICE_H
#define WIREDNETWORKDEVICE_H

#include "network/networkdevice.h"

// A wired interface of the server, with whether a cable is plugged in.
class WiredNetworkDevice : public NetworkDevice
{
    Q_OBJECT
    Q_PROPERTY(bool pluggedIn READ pluggedIn NOTIFY pluggedInChanged)

public:
    WiredNetworkDevice(const QString &macAddress, const QString &interface, QObject *parent = nullptr);

    bool pluggedIn() const;
    void setPluggedIn(bool pluggedIn);

signals:
    void pluggedInChanged();

private:
    bool m_pluggedIn = false;
};

#endif // WIREDNETWORKDEVICE_H
