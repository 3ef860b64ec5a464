#ifndef NETWORKDEVICES_H
#define NETWORKDEVICES_H

#include "network/networkdevice.h"
#include "types/objectlist.h"

#include <QList>

// The server's network devices of one kind, in the order they were added.
// The list owns its devices and releases removed ones with a deferred
// delete, so that a device the interface still holds stays valid until the
// event loop runs. A change of a device's bit rate or state updates its
// row; the interface reads the other fields from the device itself.
class NetworkDevices : public ObjectList<NetworkDevice>
{
    Q_OBJECT

public:
    // RolePluggedIn is Qt::UserRole + 6 here, while the wired list serves
    // plugged-in under role 1000, as the wireless one serves its mode:
    // documents ask by name.
    enum Roles {
        RoleMacAddress = Qt::UserRole,
        RoleInterface = Qt::UserRole + 1,
        RoleBitRate = Qt::UserRole + 2,
        RoleState = Qt::UserRole + 3,
        RoleIpv4Addresses = Qt::UserRole + 4,
        RoleIpv6Addresses = Qt::UserRole + 5,
        RolePluggedIn = Qt::UserRole + 6,
    };
    Q_ENUM(Roles)

    explicit NetworkDevices(QObject *parent = nullptr);

    // Appends the device and makes the list its parent.
    void addNetworkDevice(NetworkDevice *device);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addNetworkDevices(const QList<NetworkDevice *> &devices);
    // Removes the first device with that interface; nothing without one.
    void removeNetworkDevice(const QString &interface);
    // Empties the list within a model reset, also when it was empty.
    void clear();

    Q_INVOKABLE NetworkDevice *get(int index) const;
    // The first device, in list order, with exactly that interface; null
    // without one.
    Q_INVOKABLE NetworkDevice *getNetworkDevice(const QString &interface) const;

protected:
    // The role under which the two kinds serve their own field.
    static constexpr int KindRole = 1000;

    // Announces a change of one role of the device's row; the count is
    // announced after it, as the interface's bindings expect.
    void announceRowChange(const NetworkDevice *device, int role);

private:
    // A device keeps its interface name.
    ObjectIndex<NetworkDevice, QString> m_byInterface{this, [](const NetworkDevice *d) { return d->interface(); }};
};

#endif // NETWORKDEVICES_H
