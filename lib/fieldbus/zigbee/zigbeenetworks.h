#ifndef ZIGBEENETWORKS_H
#define ZIGBEENETWORKS_H

#include "core/idhash.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "types/objectlist.h"

#include <QUuid>

// The Zigbee networks of a server, in the order they came. Each change of a
// listed network is announced as a change of its one role; networks that
// leave the list are deleted later, with their nodes.
class ZigbeeNetworks : public ObjectList<ZigbeeNetwork>
{
    Q_OBJECT

public:
    enum Roles {
        RoleUuid = Qt::UserRole,
        RoleSerialPort = Qt::UserRole + 1,
        RoleBaudRate = Qt::UserRole + 2,
        RoleMacAddress = Qt::UserRole + 3,
        RoleFirmwareVersion = Qt::UserRole + 4,
        RolePanId = Qt::UserRole + 5,
        RoleChannel = Qt::UserRole + 6,
        RoleChannelMask = Qt::UserRole + 7,
        RolePermitJoiningEnabled = Qt::UserRole + 8,
        RolePermitJoiningDuration = Qt::UserRole + 9,
        RolePermitJoiningRemaining = Qt::UserRole + 10,
        RoleBackend = Qt::UserRole + 11,
        RoleNetworkState = Qt::UserRole + 12
    };
    Q_ENUM(Roles)

    explicit ZigbeeNetworks(QObject *parent = nullptr);

    // Takes ownership and appends; the caller looks the uuid up first.
    void addNetwork(ZigbeeNetwork *network);
    // Removes the first network with that uuid.
    void removeNetwork(const QUuid &networkUuid);
    void clear();

    // The first network with that uuid, or null.
    Q_INVOKABLE ZigbeeNetwork *getNetwork(const QUuid &networkUuid) const;
    // The first network on exactly that serial port, or null.
    ZigbeeNetwork *findBySerialPort(const QString &serialPort) const;

private:
    // The manager looks a network up for every node that comes, and the
    // adapter lists ask for the network on each adapter whenever a network
    // comes or goes; a server may run thousands. Both keys may change while
    // a network is listed.
    ObjectIndex<ZigbeeNetwork, HashedUuid> m_byUuid{
            this, [](const ZigbeeNetwork *n) { return HashedUuid(n->networkUuid()); }};
    ObjectIndex<ZigbeeNetwork, QString> m_bySerialPort{this, [](const ZigbeeNetwork *n) { return n->serialPort(); }};
};

#endif // ZIGBEENETWORKS_H
