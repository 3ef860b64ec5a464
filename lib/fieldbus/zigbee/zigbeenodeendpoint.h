#ifndef ZIGBEENODEENDPOINT_H
#define ZIGBEENODEENDPOINT_H

#include <QList>
#include <QObject>

class ZigbeeCluster;

// One endpoint of a node with the clusters it serves (input) and uses
// (output). Clusters are only ever added, never removed: the endpoint lives
// as long as its node.
class ZigbeeNodeEndpoint : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeecluster.h")
    Q_PROPERTY(uchar endpointId READ endpointId CONSTANT)
    Q_PROPERTY(QList<ZigbeeCluster *> inputClusters READ inputClusters NOTIFY inputClustersChanged)
    Q_PROPERTY(QList<ZigbeeCluster *> outputClusters READ outputClusters NOTIFY outputClustersChanged)

public:
    // Becomes the parent of every cluster in both lists.
    ZigbeeNodeEndpoint(uchar endpointId, const QList<ZigbeeCluster *> &inputClusters,
                       const QList<ZigbeeCluster *> &outputClusters, QObject *parent = nullptr);

    uchar endpointId() const;
    QList<ZigbeeCluster *> inputClusters() const;
    QList<ZigbeeCluster *> outputClusters() const;

    // The first cluster with that id in the list, or null.
    Q_INVOKABLE ZigbeeCluster *getInputCluster(ushort clusterId) const;
    Q_INVOKABLE ZigbeeCluster *getOutputCluster(ushort clusterId) const;

    // Takes the cluster and appends it; the caller looks it up first.
    void addInputCluster(ZigbeeCluster *cluster);
    void addOutputCluster(ZigbeeCluster *cluster);

signals:
    void inputClustersChanged();
    void outputClustersChanged();

private:
    uchar m_endpointId;
    QList<ZigbeeCluster *> m_inputClusters;
    QList<ZigbeeCluster *> m_outputClusters;
};

#endif // ZIGBEENODEENDPOINT_H
