import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's network manager: its state, the networking and Wi-Fi
// switches, the wired and wireless devices with what can be done with each.
// Every refusal of the server opens a dialog that says why.
Item {
    id: page
    objectName: "networkManagerPage"

    property Engine engine: null

    NetworkManager {
        id: networkManager
        objectName: "networkManager"
        engine: page.engine

        onEnableNetworkingReply: (id, status) => page.answer(status)
        onEnableWirelessNetworkingReply: (id, status) => page.answer(status)
        onConnectToWiFiReply: (id, status) => page.answer(status)
        onStartAccessPointReply: (id, status) => page.answer(status)
        onCreateWiredAutoConnectionReply: (id, status) => page.answer(status)
        onCreateWiredManualConnectionReply: (id, status) => page.answer(status)
        onCreateWiredSharedConnectionReply: (id, status) => page.answer(status)
        onDisconnectReply: (id, status) => page.answer(status)
    }

    NetworkTexts {
        id: networkTexts
    }

    function answer(status) {
        if (status !== "NetworkManagerErrorNoError")
            errorDialog.show(networkTexts.errorText(status))
    }

    // A request that could not even be sent fails at once.
    function send(commandId) {
        if (commandId < 0)
            errorDialog.show(qsTr("The request could not be sent: the server is not connected."))
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 24, 720)
            x: (parent.width - width) / 2
            y: 12
            spacing: 12

            BusyIndicator {
                objectName: "networkManagerBusy"
                Layout.alignment: Qt.AlignHCenter
                running: networkManager.loading
                visible: running
            }

            Label {
                objectName: "networkManagerUnavailable"
                Layout.fillWidth: true
                visible: !networkManager.loading && !networkManager.available
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Style.secondaryColor
                text: qsTr("The network manager of this server is not available, so its network settings cannot be shown or changed here.")
            }

            Frame {
                Layout.fillWidth: true
                visible: networkManager.available

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 4

                    Label {
                        objectName: "networkStateLabel"
                        Layout.fillWidth: true
                        text: networkTexts.managerStateText(networkManager.state)
                        wrapMode: Text.WordWrap
                        font.pixelSize: 16
                    }
                    Switch {
                        id: networkingSwitch
                        objectName: "networkingSwitch"
                        Layout.fillWidth: true
                        text: qsTr("Networking")
                        checked: networkManager.networkingEnabled
                        onToggled: {
                            page.send(networkManager.enableNetworking(checked))
                            // The switch shows what the server does, once it says so.
                            checked = Qt.binding(function() { return networkManager.networkingEnabled })
                        }
                    }
                    Switch {
                        id: wirelessSwitch
                        objectName: "wirelessSwitch"
                        Layout.fillWidth: true
                        text: qsTr("Wi-Fi")
                        enabled: networkManager.networkingEnabled
                        checked: networkManager.wirelessNetworkingEnabled
                        onToggled: {
                            page.send(networkManager.enableWirelessNetworking(checked))
                            checked = Qt.binding(function() { return networkManager.wirelessNetworkingEnabled })
                        }
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: networkManager.wiredNetworkDevices.count > 0
                text: qsTr("Wired")
                font.bold: true
                color: Style.accentColor
            }

            Repeater {
                model: networkManager.wiredNetworkDevices
                delegate: WiredDeviceCard {
                    Layout.fillWidth: true
                    objectName: "wiredDevice_" + model.interface
                    device: networkManager.wiredNetworkDevices.getWiredNetworkDevice(model.interface)
                    manager: networkManager
                    texts: networkTexts
                    onManualRequested: manualDialog.openFor(device.interface)
                    onSent: (commandId) => page.send(commandId)
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: networkManager.wirelessNetworkDevices.count > 0
                text: qsTr("Wi-Fi")
                font.bold: true
                color: Style.accentColor
            }

            Repeater {
                model: networkManager.wirelessNetworkDevices
                delegate: WirelessDeviceCard {
                    Layout.fillWidth: true
                    objectName: "wirelessDevice_" + model.interface
                    device: networkManager.wirelessNetworkDevices.getWirelessNetworkDevice(model.interface)
                    manager: networkManager
                    texts: networkTexts
                    onJoinRequested: (ssid, isProtected) => joinDialog.openFor(device.interface, ssid, isProtected)
                    onAccessPointRequested: accessPointDialog.openFor(device.interface)
                    onSent: (commandId) => page.send(commandId)
                }
            }
        }
    }

    WifiPasswordDialog {
        id: joinDialog
        objectName: "joinWifiDialog"
        onSubmitted: (interfaceName, ssid, password) => page.send(networkManager.connectToWiFi(interfaceName, ssid, password))
    }

    WifiPasswordDialog {
        id: accessPointDialog
        objectName: "accessPointDialog"
        openingAccessPoint: true
        onSubmitted: (interfaceName, ssid, password) => page.send(networkManager.startAccessPoint(interfaceName, ssid, password))
    }

    ManualConnectionDialog {
        id: manualDialog
        objectName: "manualConnectionDialog"
        onSubmitted: (interfaceName, address, prefix, gateway, dns) =>
                     page.send(networkManager.createWiredManualConnection(interfaceName, address, prefix, gateway, dns))
    }

    Dialog {
        id: errorDialog
        objectName: "networkErrorDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 400, 400)
        modal: true
        Overlay.modal: Dim {}
        title: qsTr("Network settings")
        standardButtons: Dialog.Ok

        function show(message) {
            errorText.text = message
            open()
        }

        Label {
            id: errorText
            objectName: "networkErrorText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }
}
