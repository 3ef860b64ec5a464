#ifndef ZIGBEETEXTS_H
#define ZIGBEETEXTS_H

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

class ZigbeeNodeEndpoint;

// The words for what the Zigbee manager reports: errors, network states,
// node types, neighbor relationships and route states, clusters and
// endpoints, addresses as they are usually written, and the channels a new
// network may use.
class ZigbeeTexts : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodeendpoint.h")

public:
    explicit ZigbeeTexts(QObject *parent = nullptr);

    // error is a ZigbeeManager::ZigbeeError; -1 for a request that got no
    // answer. Empty for no error.
    Q_INVOKABLE QString errorText(int error) const;
    Q_INVOKABLE QString networkStateText(int state) const;
    Q_INVOKABLE QString nodeTypeText(int type) const;
    Q_INVOKABLE QString nodeStateText(int state) const;
    Q_INVOKABLE QString relationshipText(int relationship) const;
    Q_INVOKABLE QString routeStatusText(int status) const;
    // What a cluster is for, as the Zigbee Cluster Library names it; its
    // id in hexadecimal when the library does not name it.
    Q_INVOKABLE QString clusterText(int clusterId) const;
    // An endpoint with the clusters it serves, the ones a binding reaches:
    // "Endpoint 1 — On/Off, Level control".
    Q_INVOKABLE QString endpointText(const ZigbeeNodeEndpoint *endpoint) const;
    // A 16-bit address with four hexadecimal digits.
    Q_INVOKABLE QString hex16(int value) const;
    Q_INVOKABLE QString lastSeenText(const QDateTime &lastSeen) const;
    // The choices of a new network's channel: any, the light-link ones, or
    // one of 11 to 26; each a map of "text" and "value" (the channel mask).
    Q_INVOKABLE QVariantList channelChoices() const;
};

#endif // ZIGBEETEXTS_H
