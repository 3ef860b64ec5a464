/*
 * Keeps an endpoint's input and output clusters in two separate lists and owns the clusters of
 * both through QObject parenting. Lookups search one list by id, and additions append to one list
 * and announce only that one.
 */
#include "fieldbus/zigbee/zigbeenodeendpoint.h"

#include "fieldbus/zigbee/zigbeecluster.h"

namespace {

// Scans in list order, so the earliest added cluster wins if an id occurs twice.
ZigbeeCluster *firstWithId(const QList<ZigbeeCluster *> &clusters, ushort clusterId)
{
    for (ZigbeeCluster *cluster : clusters) {
        if (cluster->clusterId() == clusterId)
            return cluster;
    }
    return nullptr;
}

} // namespace

ZigbeeNodeEndpoint::ZigbeeNodeEndpoint(uchar endpointId, const QList<ZigbeeCluster *> &inputClusters,
                                       const QList<ZigbeeCluster *> &outputClusters, QObject *parent)
    : QObject(parent),
      m_endpointId(endpointId),
      m_inputClusters(inputClusters),
      m_outputClusters(outputClusters)
{
    // Each entry is dereferenced, so neither list may contain null.
    for (ZigbeeCluster *cluster : inputClusters)
        cluster->setParent(this);
    for (ZigbeeCluster *cluster : outputClusters)
        cluster->setParent(this);
}

uchar ZigbeeNodeEndpoint::endpointId() const
{
    return m_endpointId;
}

QList<ZigbeeCluster *> ZigbeeNodeEndpoint::inputClusters() const
{
    return m_inputClusters;
}

QList<ZigbeeCluster *> ZigbeeNodeEndpoint::outputClusters() const
{
    return m_outputClusters;
}

ZigbeeCluster *ZigbeeNodeEndpoint::getInputCluster(ushort clusterId) const
{
    return firstWithId(m_inputClusters, clusterId);
}

ZigbeeCluster *ZigbeeNodeEndpoint::getOutputCluster(ushort clusterId) const
{
    return firstWithId(m_outputClusters, clusterId);
}

void ZigbeeNodeEndpoint::addInputCluster(ZigbeeCluster *cluster)
{
    cluster->setParent(this);
    m_inputClusters.append(cluster);
    // Emitted after the append, so that a slot reading the list already finds the new cluster.
    emit inputClustersChanged();
}

void ZigbeeNodeEndpoint::addOutputCluster(ZigbeeCluster *cluster)
{
    cluster->setParent(this);
    m_outputClusters.append(cluster);
    emit outputClustersChanged();
}
