/*
 * Stores the values of one binding, set once by one of two constructors, and compares two bindings
 * by value. The constructor chosen decides the type, and the fields of the other form keep their
 * defaults, which lets the comparison treat both forms alike.
 */
#include "fieldbus/zigbee/zigbeenodebinding.h"

// The destination address stays empty and the destination endpoint 0.
ZigbeeNodeBinding::ZigbeeNodeBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                                     ushort groupAddress, QObject *parent)
    : QObject(parent),
      m_sourceAddress(sourceAddress),
      m_sourceEndpointId(sourceEndpointId),
      m_clusterId(clusterId),
      m_type(ZigbeeNode::ZigbeeNodeBindingTypeGroup),
      m_groupAddress(groupAddress)
{
}

// The group address stays 0.
ZigbeeNodeBinding::ZigbeeNodeBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                                     const QString &destinationAddress, uchar destinationEndpointId,
                                     QObject *parent)
    : QObject(parent),
      m_sourceAddress(sourceAddress),
      m_sourceEndpointId(sourceEndpointId),
      m_clusterId(clusterId),
      m_type(ZigbeeNode::ZigbeeNodeBindingTypeDevice),
      m_destinationAddress(destinationAddress),
      m_destinationEndpointId(destinationEndpointId)
{
}

QString ZigbeeNodeBinding::sourceAddress() const
{
    return m_sourceAddress;
}

uchar ZigbeeNodeBinding::sourceEndpointId() const
{
    return m_sourceEndpointId;
}

ushort ZigbeeNodeBinding::clusterId() const
{
    return m_clusterId;
}

ZigbeeNode::ZigbeeNodeBindingType ZigbeeNodeBinding::type() const
{
    return m_type;
}

ushort ZigbeeNodeBinding::groupAddress() const
{
    return m_groupAddress;
}

QString ZigbeeNodeBinding::destinationAddress() const
{
    return m_destinationAddress;
}

uchar ZigbeeNodeBinding::destinationEndpointId() const
{
    return m_destinationEndpointId;
}

bool ZigbeeNodeBinding::sameAs(const ZigbeeNodeBinding *other) const
{
    // The fields a form doesn't use are equal by default, so no branch on the type is needed. The
    // type itself must be compared: a group binding to address 0 and a device binding with an
    // empty destination and endpoint 0 would otherwise match. The other binding must not be null.
    return m_sourceAddress == other->m_sourceAddress && m_sourceEndpointId == other->m_sourceEndpointId
            && m_clusterId == other->m_clusterId && m_type == other->m_type
            && m_groupAddress == other->m_groupAddress && m_destinationAddress == other->m_destinationAddress
            && m_destinationEndpointId == other->m_destinationEndpointId;
}
