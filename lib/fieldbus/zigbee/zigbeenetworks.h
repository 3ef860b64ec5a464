#ifndef ZIGBEENETWORKS_H
#define ZIGBEENETWORKS_H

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
        RoleUuid = 0,
        RoleSerialPort = 1,
        RoleBaudRate = 2,
        RoleMacAddress = 3,
        RoleFirmwareVersion = 4,
        RolePanId = 5,
        RoleChannel = 6,
        RoleChannelMask = 7,
        RolePermitJoiningEnabled = 8,
        RolePermitJoiningDuration = 9,
        RolePermitJoiningRemaining = 10,
        RoleBackend = 11,
        RoleNetworkState = 12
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
};

#endif // ZIGBEENETWORKS_H
