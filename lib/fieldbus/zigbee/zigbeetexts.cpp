/*
 * Turns the numbers the Zigbee classes use into translated words for display. The methods keep no
 * state and most are a switch over an int, with a fallback for numbers that no case matches: empty
 * for errors, "Unknown" for states, types and relationships, and the hexadecimal id for clusters.
 * endpointText builds on clusterText, which builds on hex16. The words are translated at the
 * moment of the call, so a text fetched before a change of language stays in the old one until it
 * is fetched again.
 */
#include "fieldbus/zigbee/zigbeetexts.h"

#include "core/zonedtime.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"

#include <QLocale>
#include <QVariantMap>

ZigbeeTexts::ZigbeeTexts(QObject *parent)
    : QObject(parent)
{
}

QString ZigbeeTexts::errorText(int error) const
{
    // An empty text does not prove success: it comes back for no error and also for a number
    // without a case, so a caller has to test the code itself. As the switch runs on an int, the
    // compiler does not warn when the enum gains a value that is not handled here.
    switch (error) {
    case ZigbeeManager::ZigbeeErrorNoError:
        return QString();
    case ZigbeeManager::ZigbeeErrorAdapterNotAvailable:
        // The English text is also the key of its translation. Rewording it here leaves the
        // translations without a match until they are updated too.
        return tr("The adapter is not available on the server.");
    case ZigbeeManager::ZigbeeErrorAdapterAlreadyInUse:
        return tr("Another network already uses this adapter.");
    case ZigbeeManager::ZigbeeErrorNetworkUuidNotFound:
        return tr("The server does not know this network.");
    case ZigbeeManager::ZigbeeErrorDurationOutOfRange:
        return tr("The network cannot be opened for that long.");
    case ZigbeeManager::ZigbeeErrorNetworkOffline:
        return tr("The network is offline.");
    case ZigbeeManager::ZigbeeErrorUnknownBackend:
        return tr("The server does not know this backend.");
    case ZigbeeManager::ZigbeeErrorNodeNotFound:
        return tr("The device is not in this network.");
    case ZigbeeManager::ZigbeeErrorForbidden:
        return tr("The server does not allow this.");
    case ZigbeeManager::ZigbeeErrorInvalidChannel:
        return tr("The adapter cannot use this channel.");
    case ZigbeeManager::ZigbeeErrorNetworkError:
        return tr("The Zigbee network reported an error.");
    case ZigbeeManager::ZigbeeErrorTimeoutError:
        return tr("The device did not answer in time.");
    }
    // No words for an error the namespace does not name: the request tracker
    // tells a lost request, or gives the server's own reason.
    return QString();
}

QString ZigbeeTexts::networkStateText(int state) const
{
    switch (state) {
    case ZigbeeNetwork::ZigbeeNetworkStateOffline:
        return tr("Offline");
    case ZigbeeNetwork::ZigbeeNetworkStateStarting:
        return tr("Starting");
    case ZigbeeNetwork::ZigbeeNetworkStateUpdating:
        return tr("Updating");
    case ZigbeeNetwork::ZigbeeNetworkStateOnline:
        return tr("Online");
    case ZigbeeNetwork::ZigbeeNetworkStateError:
        return tr("Error");
    }
    // A state without a case, such as one added to the enum later, still gets a visible word
    // instead of an empty label.
    return tr("Unknown");
}

QString ZigbeeTexts::nodeTypeText(int type) const
{
    switch (type) {
    case ZigbeeNode::ZigbeeNodeTypeCoordinator:
        return tr("Coordinator");
    case ZigbeeNode::ZigbeeNodeTypeRouter:
        return tr("Router");
    case ZigbeeNode::ZigbeeNodeTypeEndDevice:
        return tr("End device");
    }
    return tr("Unknown");
}

QString ZigbeeTexts::nodeStateText(int state) const
{
    // The words follow the user's view and not the enum names: Uninitialized reads "Not set up"
    // and Handled reads "In use". Initialized and Handled are separate states and need separate
    // words.
    switch (state) {
    case ZigbeeNode::ZigbeeNodeStateUninitialized:
        return tr("Not set up");
    case ZigbeeNode::ZigbeeNodeStateInitializing:
        return tr("Setting up");
    case ZigbeeNode::ZigbeeNodeStateInitialized:
        return tr("Set up");
    case ZigbeeNode::ZigbeeNodeStateHandled:
        return tr("In use");
    }
    return tr("Unknown");
}

QString ZigbeeTexts::relationshipText(int relationship) const
{
    switch (relationship) {
    case ZigbeeNode::ZigbeeNodeRelationshipParent:
        return tr("Parent");
    case ZigbeeNode::ZigbeeNodeRelationshipChild:
        return tr("Child");
    case ZigbeeNode::ZigbeeNodeRelationshipSibling:
        return tr("Sibling");
    // "None" is an answer that was reported, while "Unknown" below stands for a number this switch
    // does not know. The two should not be merged.
    case ZigbeeNode::ZigbeeNodeRelationshipNone:
        return tr("None");
    case ZigbeeNode::ZigbeeNodeRelationshipPreviousChild:
        return tr("Former child");
    }
    return tr("Unknown");
}

QString ZigbeeTexts::routeStatusText(int status) const
{
    switch (status) {
    case ZigbeeNode::ZigbeeNodeRouteStatusActive:
        return tr("Active");
    case ZigbeeNode::ZigbeeNodeRouteStatusDiscoveryUnderway:
        return tr("Being discovered");
    case ZigbeeNode::ZigbeeNodeRouteStatusDiscoveryFailed:
        return tr("Discovery failed");
    // ZigbeeNodeRoute starts with this status, so a route reads "Inactive" until another status is
    // set.
    case ZigbeeNode::ZigbeeNodeRouteStatusInactive:
        return tr("Inactive");
    case ZigbeeNode::ZigbeeNodeRouteStatusValidationUnderway:
        return tr("Being checked");
    }
    return tr("Unknown");
}

QString ZigbeeTexts::clusterText(int clusterId) const
{
    // Each label needs a number of its own: an enumerator that shares its value with one already
    // listed here would not compile.
    switch (clusterId) {
    // This enumerator has a word of its own, so it does not reach the fallback at the end, which
    // shows the number of an unlisted cluster.
    case ZigbeeCluster::ZigbeeClusterIdUnknown:
        return tr("Unknown");
    case ZigbeeCluster::ZigbeeClusterIdBasic:
        return tr("Basic");
    case ZigbeeCluster::ZigbeeClusterIdPowerConfiguration:
        return tr("Power configuration");
    case ZigbeeCluster::ZigbeeClusterIdDeviceTemperature:
        return tr("Device temperature");
    case ZigbeeCluster::ZigbeeClusterIdIdentify:
        return tr("Identify");
    case ZigbeeCluster::ZigbeeClusterIdGroups:
        return tr("Groups");
    case ZigbeeCluster::ZigbeeClusterIdScenes:
        return tr("Scenes");
    case ZigbeeCluster::ZigbeeClusterIdOnOff:
        return tr("On/Off");
    // Enumerators are written exactly as ZigbeeCluster declares them, capitals included, so a
    // spelling can only change in both places at once. The user sees only the text.
    case ZigbeeCluster::ZigbeeClusterIdOnOffCOnfiguration:
        return tr("On/Off switch configuration");
    case ZigbeeCluster::ZigbeeClusterIdLevelControl:
        return tr("Level control");
    case ZigbeeCluster::ZigbeeClusterIdAlarms:
        return tr("Alarms");
    case ZigbeeCluster::ZigbeeClusterIdTime:
        return tr("Time");
    case ZigbeeCluster::ZigbeeClusterIdRssiLocation:
        return tr("Signal strength location");
    case ZigbeeCluster::ZigbeeClusterIdAnalogInput:
        return tr("Analog input");
    case ZigbeeCluster::ZigbeeClusterIdAnalogOutput:
        return tr("Analog output");
    case ZigbeeCluster::ZigbeeClusterIdAnalogValue:
        return tr("Analog value");
    case ZigbeeCluster::ZigbeeClusterIdBinaryInput:
        return tr("Binary input");
    case ZigbeeCluster::ZigbeeClusterIdBinaryOutput:
        return tr("Binary output");
    case ZigbeeCluster::ZigbeeClusterIdBinaryValue:
        return tr("Binary value");
    case ZigbeeCluster::ZigbeeClusterIdMultistateInput:
        return tr("Multistate input");
    case ZigbeeCluster::ZigbeeClusterIdMultistateOutput:
        return tr("Multistate output");
    case ZigbeeCluster::ZigbeeClusterIdMultistateValue:
        return tr("Multistate value");
    case ZigbeeCluster::ZigbeeClusterIdCommissoning:
        return tr("Commissioning");
    case ZigbeeCluster::ZigbeeClusterIdOtaUpgrade:
        return tr("Firmware update");
    case ZigbeeCluster::ZigbeeClusterIdPollControl:
        return tr("Poll control");
    case ZigbeeCluster::ZigbeeClusterIdShadeConfiguration:
        return tr("Shade configuration");
    case ZigbeeCluster::ZigbeeClusterIdDoorLock:
        return tr("Door lock");
    case ZigbeeCluster::ZigbeeClusterWindowCovering:
        return tr("Window covering");
    case ZigbeeCluster::ZigbeeClusterIdPumpConfigurationControl:
        return tr("Pump configuration and control");
    case ZigbeeCluster::ZigbeeClusterIdThermostat:
        return tr("Thermostat");
    case ZigbeeCluster::ZigbeeClusterIdFanControll:
        return tr("Fan control");
    case ZigbeeCluster::ZigbeeClusterIdDehumiditationControl:
        return tr("Dehumidification control");
    case ZigbeeCluster::ZigbeeClusterIdThermostatUserControl:
        return tr("Thermostat user interface");
    case ZigbeeCluster::ZigbeeClusterIdColorControl:
        return tr("Color control");
    case ZigbeeCluster::ZigbeeClusterIdBallastConfiguration:
        return tr("Ballast configuration");
    case ZigbeeCluster::ZigbeeClusterIdIlluminanceMeasurement:
        return tr("Illuminance measurement");
    case ZigbeeCluster::ZigbeeClusterIdIlluminanceLevelSensing:
        return tr("Illuminance level sensing");
    case ZigbeeCluster::ZigbeeClusterIdTemperatureMeasurement:
        return tr("Temperature measurement");
    case ZigbeeCluster::ZigbeeClusterIdPressureMeasurement:
        return tr("Pressure measurement");
    case ZigbeeCluster::ZigbeeClusterIdFlowMeasurement:
        return tr("Flow measurement");
    case ZigbeeCluster::ZigbeeClusterIdRelativeHumidityMeasurement:
        return tr("Humidity measurement");
    case ZigbeeCluster::ZigbeeClusterIdOccupancySensing:
        return tr("Occupancy sensing");
    case ZigbeeCluster::ZigbeeClusterIdIasZone:
        return tr("Security zone");
    case ZigbeeCluster::ZigbeeClusterIdIasAce:
        return tr("Security control panel");
    case ZigbeeCluster::ZigbeeClusterIdIasWd:
        return tr("Warning device");
    case ZigbeeCluster::ZigbeeClusterIdPrice:
        return tr("Price");
    case ZigbeeCluster::ZigbeeClusterIdDemandResponseAndLoadControl:
        return tr("Demand response and load control");
    case ZigbeeCluster::ZigbeeClusterIdMetering:
        return tr("Metering");
    case ZigbeeCluster::ZigbeeClusterIdMessaging:
        return tr("Messaging");
    case ZigbeeCluster::ZigbeeClusterIdTunneling:
        return tr("Tunneling");
    case ZigbeeCluster::ZigbeeClusterIdKeyEstablishment:
        return tr("Key establishment");
    case ZigbeeCluster::ZigbeeClusterIdTouchlinkCommissioning:
        return tr("Touchlink commissioning");
    case ZigbeeCluster::ZigbeeClusterIdApplianceControl:
        return tr("Appliance control");
    case ZigbeeCluster::ZigbeeClusterIdApplianceIdentification:
        return tr("Appliance identification");
    case ZigbeeCluster::ZigbeeClusterIdApplianceEventsAlerts:
        return tr("Appliance events and alerts");
    case ZigbeeCluster::ZigbeeClusterIdApplianceStatistics:
        return tr("Appliance statistics");
    case ZigbeeCluster::ZigbeeClusterIdElectricalMeasurement:
        return tr("Electrical measurement");
    case ZigbeeCluster::ZigbeeClusterIdDiagnostics:
        return tr("Diagnostics");
    case ZigbeeCluster::ZigbeeClusterIdGreenPower:
        return tr("Green Power");
    // The text stays general and does not say whose cluster it is. Other ids that have no case
    // show their number instead.
    case ZigbeeCluster::ZigbeeClusterIdManufacturerSpecificPhilips:
        return tr("Maker-specific");
    }
    // The number lets a user look the cluster up. Without a case, 64636 reads "Cluster 0xFC7C".
    return tr("Cluster %1").arg(hex16(clusterId));
}

QString ZigbeeTexts::endpointText(const ZigbeeNodeEndpoint *endpoint) const
{
    // QML can pass null while nothing is selected, and an empty text then leaves the label blank.
    if (!endpoint)
        return QString();
    const QString name = tr("Endpoint %1").arg(endpoint->endpointId());
    // Only the input clusters are named; output clusters do not appear in the text.
    const QList<ZigbeeCluster *> clusters = endpoint->inputClusters();
    // Without this the text would end in a dash with nothing after it. Endpoint 2 without input
    // clusters reads just "Endpoint 2".
    if (clusters.isEmpty())
        return name;
    QStringList words;
    for (const ZigbeeCluster *cluster : clusters)
        words << clusterText(cluster->clusterId());
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // with a digit inside a translated name is not taken for a place. The separator and the whole
    // pattern go through tr, so a language can use its own punctuation and order.
    return tr("%1 — %2").arg(name, words.join(tr(", ")));
}

QString ZigbeeTexts::hex16(int value) const
{
    // The mask keeps the low 16 bits, so the result always has four digits: 65537 gives 0x0001 and
    // -1 gives 0xFFFF. Only the digits are put in upper case, as the prefix would otherwise turn
    // into 0X. For example, 255 becomes "00ff", then "00FF", and at last "0x00FF".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

QString ZigbeeTexts::lastSeenText(const QDateTime &lastSeen) const
{
    // The start of the epoch counts as no time at all, just like an invalid value; otherwise such
    // a node would seem to have been seen in 1970. The test uses milliseconds since the epoch, so
    // the time zone of the value does not matter.
    if (!lastSeen.isValid() || lastSeen.toMSecsSinceEpoch() == 0)
        return tr("never");
    return zonedDateTimeText(lastSeen);
}

QVariantList ZigbeeTexts::channelChoices() const
{
    // The two group choices come first. Their enum values are cast to int so that each entry's
    // value has the same type as the shifted numbers below, and a selection can be compared with
    // any of them.
    QVariantList choices{
            QVariantMap{{QStringLiteral("text"), tr("Any channel")},
                        {QStringLiteral("value"), int(ZigbeeManager::ZigbeeChannelAll)}},
            QVariantMap{{QStringLiteral("text"), tr("Light-link channels (11, 15, 20, 25)")},
                        {QStringLiteral("value"), int(ZigbeeManager::ZigbeeChannelPrimaryLightLink)}}};
    // Channel n is bit n of the mask.
    for (int channel = 11; channel <= 26; ++channel)
        choices.append(QVariantMap{{QStringLiteral("text"), tr("Channel %1").arg(channel)},
                                   {QStringLiteral("value"), 1 << channel}});
    // The list has 18 entries, two groups and 16 single channels, with channel n at index n - 9:
    // channel 11 at 2 and channel 26 at 17. The single masks run from 1 << 11 = 2048 to 1 << 26 =
    // 67108864, which fits an int. Code that relies on the index has to change when a group is
    // added.
    return choices;
}
