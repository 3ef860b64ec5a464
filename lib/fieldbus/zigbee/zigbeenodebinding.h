#ifndef ZIGBEENODEBINDING_H
#define ZIGBEENODEBINDING_H

#include "fieldbus/zigbee/zigbeenode.h"

#include <QObject>

// One record of a node's binding table: a cluster of a source endpoint bound
// either to an endpoint of another node (device binding) or to a group
// (group binding). It never changes; a changed binding is another record.
class ZigbeeNodeBinding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sourceAddress READ sourceAddress CONSTANT)
    Q_PROPERTY(uchar sourceEndpointId READ sourceEndpointId CONSTANT)
    Q_PROPERTY(ushort clusterId READ clusterId CONSTANT)
    Q_PROPERTY(ZigbeeNode::ZigbeeNodeBindingType type READ type CONSTANT)
    Q_PROPERTY(ushort groupAddress READ groupAddress CONSTANT)
    Q_PROPERTY(QString destinationAddress READ destinationAddress CONSTANT)
    Q_PROPERTY(uchar destinationEndpointId READ destinationEndpointId CONSTANT)

public:
    // A group binding.
    ZigbeeNodeBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId, ushort groupAddress,
                      QObject *parent = nullptr);
    // A device binding.
    ZigbeeNodeBinding(const QString &sourceAddress, uchar sourceEndpointId, ushort clusterId,
                      const QString &destinationAddress, uchar destinationEndpointId, QObject *parent = nullptr);

    QString sourceAddress() const;
    uchar sourceEndpointId() const;
    ushort clusterId() const;
    ZigbeeNode::ZigbeeNodeBindingType type() const;
    // 0 for a device binding.
    ushort groupAddress() const;
    // Empty for a group binding.
    QString destinationAddress() const;
    // 0 for a group binding.
    uchar destinationEndpointId() const;

    // Whether both bind the same: all seven values agree.
    bool sameAs(const ZigbeeNodeBinding *other) const;

private:
    QString m_sourceAddress;
    uchar m_sourceEndpointId;
    ushort m_clusterId;
    ZigbeeNode::ZigbeeNodeBindingType m_type;
    ushort m_groupAddress = 0;
    QString m_destinationAddress;
    uchar m_destinationEndpointId = 0;
};

#endif // ZIGBEENODEBINDING_H
