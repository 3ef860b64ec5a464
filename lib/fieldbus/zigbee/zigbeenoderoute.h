#ifndef ZIGBEENODEROUTE_H
#define ZIGBEENODEROUTE_H

#include "fieldbus/zigbee/zigbeenode.h"

#include <QObject>

// One record of a node's routing table, keyed by the destination address.
// Only the node changes it, when the server reports new values.
class ZigbeeNodeRoute : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ushort destinationAddress READ destinationAddress CONSTANT)
    Q_PROPERTY(ushort nextHopAddress READ nextHopAddress NOTIFY nextHopAddressChanged)
    Q_PROPERTY(ZigbeeNode::ZigbeeNodeRouteStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool memoryConstrained READ memoryConstrained NOTIFY memoryConstrainedChanged)
    Q_PROPERTY(bool manyToOne READ manyToOne NOTIFY manyToOneChanged)

public:
    explicit ZigbeeNodeRoute(ushort destinationAddress, QObject *parent = nullptr);

    ushort destinationAddress() const;

    // Each setter tells whether the value changed.
    ushort nextHopAddress() const;
    bool setNextHopAddress(ushort nextHopAddress);

    ZigbeeNode::ZigbeeNodeRouteStatus status() const;
    bool setStatus(ZigbeeNode::ZigbeeNodeRouteStatus status);

    bool memoryConstrained() const;
    bool setMemoryConstrained(bool memoryConstrained);

    bool manyToOne() const;
    bool setManyToOne(bool manyToOne);

signals:
    void nextHopAddressChanged();
    void statusChanged();
    void memoryConstrainedChanged();
    void manyToOneChanged();

private:
    ushort m_destinationAddress;
    ushort m_nextHopAddress = 0;
    ZigbeeNode::ZigbeeNodeRouteStatus m_status = ZigbeeNode::ZigbeeNodeRouteStatusInactive;
    bool m_memoryConstrained = false;
    bool m_manyToOne = false;
};

#endif // ZIGBEENODEROUTE_H
