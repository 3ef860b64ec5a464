/*
 * Holds one neighbor's values under a fixed network address. Each setter emits its own signal on a
 * real change and also returns that fact, which the node combines over all setters to decide
 * whether its whole table has to be announced.
 */
#include "fieldbus/zigbee/zigbeenodeneighbor.h"

#include "core/assignchanged.h"

ZigbeeNodeNeighbor::ZigbeeNodeNeighbor(ushort networkAddress, QObject *parent)
    : QObject(parent),
      m_networkAddress(networkAddress)
{
}

ushort ZigbeeNodeNeighbor::networkAddress() const
{
    return m_networkAddress;
}

ZigbeeNode::ZigbeeNodeRelationship ZigbeeNodeNeighbor::relationship() const
{
    return m_relationship;
}

bool ZigbeeNodeNeighbor::setRelationship(ZigbeeNode::ZigbeeNodeRelationship relationship)
{
    // An equal value leaves early without a signal, so a repeated report doesn't mark the node's
    // table as changed. The other setters work the same way.
    if (!assignChanged(m_relationship, relationship))
        return false;
    emit relationshipChanged();
    return true;
}

uchar ZigbeeNodeNeighbor::lqi() const
{
    return m_lqi;
}

bool ZigbeeNodeNeighbor::setLqi(uchar lqi)
{
    if (!assignChanged(m_lqi, lqi))
        return false;
    emit lqiChanged();
    return true;
}

uchar ZigbeeNodeNeighbor::depth() const
{
    return m_depth;
}

bool ZigbeeNodeNeighbor::setDepth(uchar depth)
{
    if (!assignChanged(m_depth, depth))
        return false;
    emit depthChanged();
    return true;
}

bool ZigbeeNodeNeighbor::permitJoining() const
{
    return m_permitJoining;
}

bool ZigbeeNodeNeighbor::setPermitJoining(bool permitJoining)
{
    if (!assignChanged(m_permitJoining, permitJoining))
        return false;
    emit permitJoiningChanged();
    return true;
}
