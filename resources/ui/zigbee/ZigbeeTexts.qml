import QtQuick
import Zintu 1.0

// The words for what the Zigbee manager reports: errors, network states,
// node types and the like.
QtObject {
    function errorText(error) {
        switch (error) {
        case ZigbeeManager.ZigbeeErrorNoError: return ""
        case ZigbeeManager.ZigbeeErrorAdapterNotAvailable: return qsTr("The adapter is not available on the server.")
        case ZigbeeManager.ZigbeeErrorAdapterAlreadyInUse: return qsTr("Another network already uses this adapter.")
        case ZigbeeManager.ZigbeeErrorNetworkUuidNotFound: return qsTr("The server does not know this network.")
        case ZigbeeManager.ZigbeeErrorDurationOutOfRange: return qsTr("The network cannot be opened for that long.")
        case ZigbeeManager.ZigbeeErrorNetworkOffline: return qsTr("The network is offline.")
        case ZigbeeManager.ZigbeeErrorUnknownBackend: return qsTr("The server does not know this backend.")
        case ZigbeeManager.ZigbeeErrorNodeNotFound: return qsTr("The device is not in this network.")
        case ZigbeeManager.ZigbeeErrorForbidden: return qsTr("The server does not allow this.")
        case ZigbeeManager.ZigbeeErrorInvalidChannel: return qsTr("The adapter cannot use this channel.")
        case ZigbeeManager.ZigbeeErrorNetworkError: return qsTr("The Zigbee network reported an error.")
        case ZigbeeManager.ZigbeeErrorTimeoutError: return qsTr("The device did not answer in time.")
        }
        return qsTr("The server gave no answer. Please try again.")
    }

    function networkStateText(state) {
        switch (state) {
        case ZigbeeNetwork.ZigbeeNetworkStateOffline: return qsTr("Offline")
        case ZigbeeNetwork.ZigbeeNetworkStateStarting: return qsTr("Starting")
        case ZigbeeNetwork.ZigbeeNetworkStateUpdating: return qsTr("Updating")
        case ZigbeeNetwork.ZigbeeNetworkStateOnline: return qsTr("Online")
        case ZigbeeNetwork.ZigbeeNetworkStateError: return qsTr("Error")
        }
        return qsTr("Unknown")
    }

    function nodeTypeText(type) {
        switch (type) {
        case ZigbeeNode.ZigbeeNodeTypeCoordinator: return qsTr("Coordinator")
        case ZigbeeNode.ZigbeeNodeTypeRouter: return qsTr("Router")
        case ZigbeeNode.ZigbeeNodeTypeEndDevice: return qsTr("End device")
        }
        return qsTr("Unknown")
    }

    function nodeStateText(state) {
        switch (state) {
        case ZigbeeNode.ZigbeeNodeStateUninitialized: return qsTr("Not set up")
        case ZigbeeNode.ZigbeeNodeStateInitializing: return qsTr("Setting up")
        case ZigbeeNode.ZigbeeNodeStateInitialized: return qsTr("Set up")
        case ZigbeeNode.ZigbeeNodeStateHandled: return qsTr("In use")
        }
        return qsTr("Unknown")
    }

    function relationshipText(relationship) {
        switch (relationship) {
        case ZigbeeNode.ZigbeeNodeRelationshipParent: return qsTr("Parent")
        case ZigbeeNode.ZigbeeNodeRelationshipChild: return qsTr("Child")
        case ZigbeeNode.ZigbeeNodeRelationshipSibling: return qsTr("Sibling")
        case ZigbeeNode.ZigbeeNodeRelationshipNone: return qsTr("None")
        case ZigbeeNode.ZigbeeNodeRelationshipPreviousChild: return qsTr("Former child")
        }
        return qsTr("Unknown")
    }

    function routeStatusText(status) {
        switch (status) {
        case ZigbeeNode.ZigbeeNodeRouteStatusActive: return qsTr("Active")
        case ZigbeeNode.ZigbeeNodeRouteStatusDiscoveryUnderway: return qsTr("Being discovered")
        case ZigbeeNode.ZigbeeNodeRouteStatusDiscoveryFailed: return qsTr("Discovery failed")
        case ZigbeeNode.ZigbeeNodeRouteStatusInactive: return qsTr("Inactive")
        case ZigbeeNode.ZigbeeNodeRouteStatusValidationUnderway: return qsTr("Being checked")
        }
        return qsTr("Unknown")
    }

    // Addresses of the 16-bit kind, as they are usually written.
    function hex16(value) {
        var text = Number(value).toString(16).toUpperCase()
        while (text.length < 4)
            text = "0" + text
        return "0x" + text
    }

    function lastSeenText(lastSeen) {
        if (!lastSeen || isNaN(lastSeen.getTime()) || lastSeen.getTime() === 0)
            return qsTr("never")
        return lastSeen.toLocaleString(Qt.locale(), Locale.ShortFormat)
    }
}
