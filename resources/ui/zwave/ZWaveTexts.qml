import QtQuick
import Zintu 1.0

// The words for what the Z-Wave manager reports: errors, network states and
// the home id.
QtObject {
    function errorText(error) {
        switch (error) {
        case ZWaveManager.ZWaveErrorNoError: return ""
        case ZWaveManager.ZWaveErrorInUse: return qsTr("The controller is busy, or its serial port is in use already.")
        case ZWaveManager.ZWaveErrorNetworkUuidNotFound: return qsTr("The server does not know this network.")
        case ZWaveManager.ZWaveErrorNodeIdNotFound: return qsTr("The device is not in this network.")
        case ZWaveManager.ZWaveErrorTimeout: return qsTr("The controller did not answer in time.")
        case ZWaveManager.ZWaveErrorBackendError: return qsTr("The Z-Wave controller reported an error.")
        }
        return qsTr("The server gave no answer. Please try again.")
    }

    function networkStateText(state) {
        switch (state) {
        case ZWaveNetwork.ZWaveNetworkStateOffline: return qsTr("Offline")
        case ZWaveNetwork.ZWaveNetworkStateStarting: return qsTr("Starting")
        case ZWaveNetwork.ZWaveNetworkStateOnline: return qsTr("Online")
        case ZWaveNetwork.ZWaveNetworkStateError: return qsTr("Error")
        }
        return qsTr("Unknown")
    }

    // Home ids are written in hexadecimal, all eight digits.
    function homeIdText(homeId) {
        var text = Number(homeId).toString(16).toUpperCase()
        while (text.length < 8)
            text = "0" + text
        return "0x" + text
    }

    function controllerText(network) {
        if (!network)
            return ""
        var roles = [network.isPrimaryController ? qsTr("Primary") : qsTr("Secondary")]
        if (network.isBridgeController)
            roles.push(qsTr("Bridge"))
        if (network.isStaticUpdateController)
            roles.push(qsTr("static update controller"))
        return roles.join(" · ")
    }

    function yesNo(value) {
        return value ? qsTr("Yes") : qsTr("No")
    }
}
