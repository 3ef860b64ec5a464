// The readers of the server's network and node maps.

#include "fieldbus/zwave/zwavemanager.h"

#include "core/wireenum.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenode.h"

// Passing null makes a network from the map's uuid and port; passing an existing one refreshes it
// in place and leaves both alone, since they have no setters. A key absent from the map reads as
// false, 0 or empty text, so the map has to be complete: a partial one would reset the fields it
// leaves out. A new network gets no parent, so the caller has to take it over, for example by
// handing it to ZWaveNetworks::addNetwork.
ZWaveNetwork *ZWaveManager::unpackNetwork(const QVariantMap &networkMap, ZWaveNetwork *network)
{
    if (!network) {
        network = new ZWaveNetwork(networkMap.value(QStringLiteral("networkUuid")).toUuid(),
                                   networkMap.value(QStringLiteral("serialPort")).toString());
    }
    // A home id with its top bit set is still a positive number.
    network->setHomeId(networkMap.value(QStringLiteral("homeId")).toUInt());
    network->setIsZWavePlus(networkMap.value(QStringLiteral("isZWavePlus")).toBool());
    network->setIsPrimaryController(networkMap.value(QStringLiteral("isPrimaryController")).toBool());
    network->setIsStaticUpdateController(networkMap.value(QStringLiteral("isStaticUpdateController")).toBool());
    network->setWaitingForNodeAddition(networkMap.value(QStringLiteral("waitingForNodeAddition")).toBool());
    network->setWaitingForNodeRemoval(networkMap.value(QStringLiteral("waitingForNodeRemoval")).toBool());
    network->setNetworkState(
            WireEnum::fromKey<ZWaveNetwork::ZWaveNetworkState>(networkMap.value(QStringLiteral("networkState")).toString()));
    return network;
}

// Works like unpackNetwork: null makes a node, anything else is updated in place under the id it
// already has. The setters run one by one, so a slot on an early signal sees later fields still at
// their old values.
ZWaveNode *ZWaveManager::unpackNode(const QVariantMap &nodeMap, ZWaveNode *node)
{
    // Each number keeps the low bits its field has room for.
    const auto byteOf = [&nodeMap](const char *key) { return quint8(nodeMap.value(QLatin1String(key)).toUInt()); };
    // 0x12345 becomes 0x2345 here, and 300 becomes 44 in byteOf; text that is no number gives 0.
    const auto wordOf = [&nodeMap](const char *key) { return quint16(nodeMap.value(QLatin1String(key)).toUInt()); };
    const auto flagOf = [&nodeMap](const char *key) { return nodeMap.value(QLatin1String(key)).toBool(); };
    const auto textOf = [&nodeMap](const char *key) { return nodeMap.value(QLatin1String(key)).toString(); };

    if (!node)
        node = new ZWaveNode(nodeMap.value(QStringLiteral("networkUuid")).toUuid(), byteOf("nodeId"));
    node->setInitialized(flagOf("initialized"));
    node->setReachable(flagOf("reachable"));
    node->setFailed(flagOf("failed"));
    node->setSleeping(flagOf("sleeping"));
    node->setLinkQuality(byteOf("linkQuality"));
    node->setSecurityMode(byteOf("securityMode"));
    // A name that is no key gives -1; of the three enums only the role defines that value, as its
    // unknown.
    node->setNodeType(WireEnum::fromKey<ZWaveNode::ZWaveNodeType>(textOf("nodeType")));
    node->setRole(WireEnum::fromKey<ZWaveNode::ZWaveNodeRole>(textOf("role")));
    node->setDeviceType(WireEnum::fromKey<ZWaveNode::ZWaveDeviceType>(textOf("deviceType")));
    node->setName(textOf("name"));
    node->setManufacturerId(wordOf("manufacturerId"));
    node->setManufacturerName(textOf("manufacturerName"));
    node->setProductId(wordOf("productId"));
    node->setProductName(textOf("productName"));
    node->setProductType(wordOf("productType"));
    node->setVersion(byteOf("version"));
    node->setIsZWavePlusDevice(flagOf("isZWavePlusDevice"));
    node->setIsSecurityDevice(flagOf("isSecurityDevice"));
    node->setIsBeamingDevice(flagOf("isBeamingDevice"));
    return node;
}
