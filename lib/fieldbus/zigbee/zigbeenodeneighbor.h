#ifndef ZIGBEENODENEIGHBOR_H
#define ZIGBEENODENEIGHBOR_H

#include "fieldbus/zigbee/zigbeenode.h"

#include <QObject>

// One record of a node's neighbor table, keyed by the neighbor's network
// address. Only the node changes it, when the server reports new values.
class ZigbeeNodeNeighbor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ushort networkAddress READ networkAddress CONSTANT)
    Q_PROPERTY(ZigbeeNode::ZigbeeNodeRelationship relationship READ relationship NOTIFY relationshipChanged)
    Q_PROPERTY(uchar lqi READ lqi NOTIFY lqiChanged)
    Q_PROPERTY(uchar depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(bool permitJoining READ permitJoining NOTIFY permitJoiningChanged)

public:
    explicit ZigbeeNodeNeighbor(ushort networkAddress, QObject *parent = nullptr);

    ushort networkAddress() const;

    // Each setter tells whether the value changed.
    ZigbeeNode::ZigbeeNodeRelationship relationship() const;
    bool setRelationship(ZigbeeNode::ZigbeeNodeRelationship relationship);

    uchar lqi() const;
    bool setLqi(uchar lqi);

    uchar depth() const;
    bool setDepth(uchar depth);

    bool permitJoining() const;
    bool setPermitJoining(bool permitJoining);

signals:
    void relationshipChanged();
    void lqiChanged();
    void depthChanged();
    void permitJoiningChanged();

private:
    ushort m_networkAddress;
    ZigbeeNode::ZigbeeNodeRelationship m_relationship = ZigbeeNode::ZigbeeNodeRelationshipNone;
    uchar m_lqi = 0;
    uchar m_depth = 0;
    bool m_permitJoining = false;
};

#endif // ZIGBEENODENEIGHBOR_H
