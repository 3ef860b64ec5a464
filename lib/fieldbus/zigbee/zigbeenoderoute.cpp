/*
 * Holds one routing entry whose destination is fixed at construction, while its other values
 * change through setters of one pattern: assignChanged compares and stores, and the signal goes
 * out only after a real change. A handler therefore reads the new value already, and repeating a
 * value stays silent.
 */
#include "fieldbus/zigbee/zigbeenoderoute.h"

#include "core/assignchanged.h"

ZigbeeNodeRoute::ZigbeeNodeRoute(ushort destinationAddress, QObject *parent)
    : QObject(parent),
      m_destinationAddress(destinationAddress)
{
}

ushort ZigbeeNodeRoute::destinationAddress() const
{
    return m_destinationAddress;
}

ushort ZigbeeNodeRoute::nextHopAddress() const
{
    return m_nextHopAddress;
}

bool ZigbeeNodeRoute::setNextHopAddress(ushort nextHopAddress)
{
    if (!assignChanged(m_nextHopAddress, nextHopAddress))
        return false;
    emit nextHopAddressChanged();
    return true;
}

ZigbeeNode::ZigbeeNodeRouteStatus ZigbeeNodeRoute::status() const
{
    return m_status;
}

bool ZigbeeNodeRoute::setStatus(ZigbeeNode::ZigbeeNodeRouteStatus status)
{
    // A new route starts as inactive, so a first report of that status returns false and emits
    // nothing.
    if (!assignChanged(m_status, status))
        return false;
    emit statusChanged();
    return true;
}

bool ZigbeeNodeRoute::memoryConstrained() const
{
    return m_memoryConstrained;
}

bool ZigbeeNodeRoute::setMemoryConstrained(bool memoryConstrained)
{
    if (!assignChanged(m_memoryConstrained, memoryConstrained))
        return false;
    emit memoryConstrainedChanged();
    return true;
}

bool ZigbeeNodeRoute::manyToOne() const
{
    return m_manyToOne;
}

bool ZigbeeNodeRoute::setManyToOne(bool manyToOne)
{
    if (!assignChanged(m_manyToOne, manyToOne))
        return false;
    emit manyToOneChanged();
    return true;
}
