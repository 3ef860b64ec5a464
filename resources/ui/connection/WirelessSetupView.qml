import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Putting a new server device on Wi-Fi: find it over Bluetooth LE, link to
// it, switch its networking and Wi-Fi on, join a network, then find the
// server on this network and connect. The link (the host view's wifiSetup)
// leads the way: its status and reports move the pages.
Page {
    id: view
    objectName: "wirelessSetupView"

    property Item hostView: null
    readonly property BtWiFiSetup setup: hostView ? hostView.wifiSetup : null

    // What the device said went wrong, shown over whichever page is open.
    property string errorText: ""
    // The network the person asked the device to join; the "connected" page
    // opens once the device is on it with an address.
    property string joiningSsid: ""
    // The device reports a failed join twice: as its Wi-Fi status, then as
    // a failed step.
    property bool joinFailureShown: false

    header: PageHeader {
        title: stack.currentItem ? stack.currentItem.title : ""
        showBack: true
        onBackClicked: view.goBack()
    }

    // Linked pages go back to the devices by ending the link; the others one
    // page at a time; the first page leaves the set-up.
    function goBack() {
        errorText = ""
        var current = stack.currentItem
        if (stack.depth <= 1) {
            hostView.closeWirelessSetup()
        } else if (current && current.endsLink) {
            setup.disconnectFromDevice()
            backToDevices()
        } else {
            if (current && current.objectName === "wirelessPasswordPage")
                joiningSsid = ""
            stack.pop()
        }
    }

    function backToDevices() {
        joiningSsid = ""
        stack.pop(stack.get(0))
    }

    function pickDevice(device) {
        if (!device)
            return
        errorText = ""
        joiningSsid = ""
        // The set-up object registered the device's pointer type when it was
        // made, before any device is handed to it.
        setup.connectToDevice(device)
        stack.push(linkPage)
    }

    function pickNetwork(ssid, isProtected, hidden) {
        errorText = ""
        stack.push(passwordPage, {ssid: ssid, isProtected: isProtected, hidden: hidden})
    }

    function join(ssid, password, hidden) {
        errorText = ""
        joiningSsid = ssid
        setup.connectDeviceToWiFi(ssid, password, hidden)
    }

    function openConnectedPage() {
        if (stack.currentItem && stack.currentItem.objectName === "wirelessConnectedPage")
            return
        stack.push(connectedPage, {ssid: setup.currentConnection.ssid,
                                   address: setup.currentConnection.hostAddress})
    }

    Connections {
        target: view.setup

        function onBluetoothStatusChanged(status) {
            if (status === BtWiFiSetup.BluetoothStatusDisconnected) {
                // The person reads the error before going back.
                if (stack.currentItem && stack.currentItem.objectName !== "wirelessErrorPage")
                    view.backToDevices()
            } else if (status === BtWiFiSetup.BluetoothStatusLoaded) {
                // Written only where off, networking before Wi-Fi: the device
                // reports the new state back by itself.
                if (!view.setup.networkingEnabled)
                    view.setup.networkingEnabled = true
                if (!view.setup.wirelessEnabled)
                    view.setup.wirelessEnabled = true
                if (stack.currentItem && stack.currentItem.objectName === "wirelessLinkPage")
                    stack.replace(networksPage)
                else
                    stack.push(networksPage)
            }
        }
        function onBluetoothConnectionError() {
            view.joiningSsid = ""
            stack.push(errorPage)
        }
        function onWifiSetupError() {
            // A failed join was told already, with the network's name.
            if (view.joinFailureShown) {
                view.joinFailureShown = false
                return
            }
            view.errorText = qsTr("The device reported that this Wi-Fi step failed. Please try again.")
        }
        function onWirelessStatusChanged() {
            if (view.setup.wirelessStatus !== BtWiFiSetup.WirelessStatusFailed)
                return
            view.errorText = view.joiningSsid.length > 0
                    ? qsTr("The device could not join “%1”. Check the password and try again.").arg(view.joiningSsid)
                    : qsTr("The device could not join the network.")
            view.joinFailureShown = true
            view.joiningSsid = ""
            if (stack.currentItem && stack.currentItem.objectName === "wirelessPasswordPage")
                stack.pop()
        }
        function onCurrentConnectionChanged() {
            var current = view.setup.currentConnection
            if (view.joiningSsid.length > 0 && current && current.ssid === view.joiningSsid
                    && current.hostAddress.length > 0)
                view.openConnectedPage()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Banner {
            objectName: "wirelessSetupError"
            Layout.fillWidth: true
            Layout.margins: visible ? Style.spacingMedium : 0
            error: true
            text: view.errorText
        }

        StackView {
            id: stack
            objectName: "wirelessSetupStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialItem: devicesPage
        }
    }

    Component {
        id: devicesPage
        WirelessDevicesPage {
            setupView: view
        }
    }
    Component {
        id: linkPage
        WirelessLinkPage {
            setupView: view
        }
    }
    Component {
        id: networksPage
        WirelessNetworksPage {
            setupView: view
        }
    }
    Component {
        id: passwordPage
        WirelessPasswordPage {
            setupView: view
        }
    }
    Component {
        id: connectedPage
        WirelessConnectedPage {
            setupView: view
        }
    }
    Component {
        id: errorPage
        WirelessErrorPage {
            setupView: view
        }
    }
}
