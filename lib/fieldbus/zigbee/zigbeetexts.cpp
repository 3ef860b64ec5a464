#include "fieldbus/zigbee/zigbeetexts.h"

#include "core/zonedtime.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenode.h"

#include <QLocale>
#include <QVariantMap>

ZigbeeTexts::ZigbeeTexts(QObject *parent)
    : QObject(parent)
{
}

QString ZigbeeTexts::errorText(int error) const
{
    switch (error) {
    case ZigbeeManager::ZigbeeErrorNoError:
        return QString();
    case ZigbeeManager::ZigbeeErrorAdapterNotAvailable:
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
    return tr("The server gave no answer. Please try again.");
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
    case ZigbeeNode::ZigbeeNodeRouteStatusInactive:
        return tr("Inactive");
    case ZigbeeNode::ZigbeeNodeRouteStatusValidationUnderway:
        return tr("Being checked");
    }
    return tr("Unknown");
}

QString ZigbeeTexts::hex16(int value) const
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

QString ZigbeeTexts::lastSeenText(const QDateTime &lastSeen) const
{
    if (!lastSeen.isValid() || lastSeen.toMSecsSinceEpoch() == 0)
        return tr("never");
    return zonedDateTimeText(lastSeen);
}

QVariantList ZigbeeTexts::channelChoices() const
{
    QVariantList choices{
            QVariantMap{{QStringLiteral("text"), tr("Any channel")},
                        {QStringLiteral("value"), int(ZigbeeManager::ZigbeeChannelAll)}},
            QVariantMap{{QStringLiteral("text"), tr("Light-link channels (11, 15, 20, 25)")},
                        {QStringLiteral("value"), int(ZigbeeManager::ZigbeeChannelPrimaryLightLink)}}};
    // Channel n is bit n of the mask.
    for (int channel = 11; channel <= 26; ++channel)
        choices.append(QVariantMap{{QStringLiteral("text"), tr("Channel %1").arg(channel)},
                                   {QStringLiteral("value"), 1 << channel}});
    return choices;
}
