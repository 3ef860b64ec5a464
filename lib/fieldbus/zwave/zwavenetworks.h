#ifndef ZWAVENETWORKS_H
#define ZWAVENETWORKS_H

#include "core/idhash.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "types/objectlist.h"

#include <QUuid>

// The Z-Wave networks of a server, in the order they came. Of a listed
// network's changes only that of its state is announced as a change of its
// row; networks that leave the list are deleted later, with their nodes.
class ZWaveNetworks : public ObjectList<ZWaveNetwork>
{
    Q_OBJECT

public:
    enum Roles {
        RoleUuid = Qt::UserRole,
        RoleSerialPort = Qt::UserRole + 1,
        RoleHomeId = Qt::UserRole + 2,
        RoleIsZWavePlus = Qt::UserRole + 3,
        RoleIsPrimaryController = Qt::UserRole + 4,
        RoleIsStaticUpdateController = Qt::UserRole + 5,
        RoleNetworkState = Qt::UserRole + 6
    };
    Q_ENUM(Roles)

    explicit ZWaveNetworks(QObject *parent = nullptr);

    // Takes ownership and appends; the manager looks the uuid up first.
    void addNetwork(ZWaveNetwork *network);
    // Removes the first network with that uuid.
    void removeNetwork(const QUuid &networkUuid);
    void clear();

    // The first network with that uuid, or null.
    Q_INVOKABLE ZWaveNetwork *getNetwork(const QUuid &networkUuid) const;

private:
    // The manager looks a network up for every entry of the network list
    // and for every node list that comes; a server may run thousands.
    ObjectIndex<ZWaveNetwork, HashedUuid> m_byUuid{
            this, [](const ZWaveNetwork *n) { return HashedUuid(n->networkUuid()); }};
};

#endif // ZWAVENETWORKS_H
