import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's network manager: its state, the networking and Wi-Fi
// switches, the wired and wireless devices with what can be done with each.
// A refusal of the server is told next to the control that asked. Whatever
// may cut the server off its network asks first: on a real server it drops
// this session, and bringing the network back may need someone at the device.
Item {
    id: page
    objectName: "networkManagerPage"

    property Engine engine: null

    NetworkManager {
        id: networkManager
        objectName: "networkManager"
        engine: page.engine

        onEnableNetworkingReply: (id, status) => page.replied(id, status)
        onEnableWirelessNetworkingReply: (id, status) => page.replied(id, status)
        onConnectToWiFiReply: (id, status) => page.replied(id, status)
        onStartAccessPointReply: (id, status) => page.replied(id, status)
        onCreateWiredAutoConnectionReply: (id, status) => page.replied(id, status)
        onCreateWiredManualConnectionReply: (id, status) => page.replied(id, status)
        onCreateWiredSharedConnectionReply: (id, status) => page.replied(id, status)
        onDisconnectReply: (id, status) => page.replied(id, status)
    }

    // Every answer of the network manager; each card and switch takes its own.
    signal replied(int commandId, string status)

    NetworkTexts {
        id: networkTexts
    }

    // The switches' answers, under them; only failures show.
    RequestTracker {
        id: switchReplies
        quietSuccess: true
    }

    function sendSwitch(commandId, label) {
        switchReplies.clear()
        switchReplies.send(commandId, label, qsTr("“%1” could not be sent: the server is not connected.").arg(label))
    }

    readonly property string serverName: engine && engine.jsonRpcClient.serverName.length > 0
                                         ? engine.jsonRpcClient.serverName : qsTr("The server")

    // Switching on goes at once; switching off cuts links, so it asks.
    function askToSwitchNetworking(on) {
        switchReplies.clear()
        if (on) {
            sendSwitch(networkManager.enableNetworking(true), qsTr("Switch networking on"))
            return
        }
        switchConfirmDialog.ask(qsTr("Switch networking off?"),
                                qsTr("%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.")
                                .arg(page.serverName),
                                qsTr("Switch off"),
                                function() { page.sendSwitch(networkManager.enableNetworking(false), qsTr("Switch networking off")) })
    }

    function askToSwitchWireless(on) {
        switchReplies.clear()
        if (on) {
            sendSwitch(networkManager.enableWirelessNetworking(true), qsTr("Switch Wi-Fi on"))
            return
        }
        switchConfirmDialog.ask(qsTr("Switch Wi-Fi off?"),
                                qsTr("%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.")
                                .arg(page.serverName),
                                qsTr("Switch off"),
                                function() { page.sendSwitch(networkManager.enableWirelessNetworking(false), qsTr("Switch Wi-Fi off")) })
    }

    onReplied: (commandId, status) => switchReplies.answer(commandId, networkTexts.errorText(status),
                                                                     ReplyInDelivery.namesNoError(status))

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            BusyIndicator {
                objectName: "networkManagerBusy"
                Layout.alignment: Qt.AlignHCenter
                running: networkManager.loading
                visible: running
            }

            // The server's answer says whether its network manager is
            // available; a request that failed says nothing of it.
            ListPlaceholder {
                readonly property string unavailable: qsTr("The network manager of this server is not available, so its network settings cannot be shown or changed here.")
                objectName: "networkManagerUnavailable"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                loadingText: ""
                loading: networkManager.loading
                fetches: networkManager
                lists: ["status"]
                count: networkManager.available ? 1 : 0
                notOfferedText: unavailable
                emptyText: unavailable
            }

            Frame {
                Layout.fillWidth: true
                visible: networkManager.available

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Style.spacingSmall

                    Label {
                        objectName: "networkStateLabel"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: networkTexts.managerStateText(networkManager.state)
                        wrapMode: Text.WordWrap
                        font.pixelSize: Style.fontSizeLarge
                    }
                    Switch {
                        id: networkingSwitch
                        objectName: "networkingSwitch"
                        Layout.fillWidth: true
                        text: qsTr("Networking")
                        checked: networkManager.networkingEnabled
                        onToggled: {
                            var on = checked
                            // The switch shows what the server does, once it says so.
                            checked = Qt.binding(function() { return networkManager.networkingEnabled })
                            page.askToSwitchNetworking(on)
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
                            var on = checked
                            checked = Qt.binding(function() { return networkManager.wirelessNetworkingEnabled })
                            page.askToSwitchWireless(on)
                        }
                    }
                    Banner {
                        objectName: "networkSwitchAnswer"
                        Layout.fillWidth: true
                        tracker: switchReplies
                    }
                }
            }

            ListPlaceholder {
                objectName: "networkDevicesPlaceholder"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                loading: networkManager.devicesLoading
                fetches: networkManager
                lists: ["devices"]
                // The state above says that the server has no network manager.
                notOfferedText: ""
                count: networkManager.wiredNetworkDevices.count + networkManager.wirelessNetworkDevices.count
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                visible: networkManager.wiredNetworkDevices.count > 0
                text: qsTr("Wired")
                font.bold: true
                color: Style.accentColor
            }

            // A card keeps the answers to what was asked of its device: one
            // is made for each device in sight, and none is reused.
            InlineList {
                objectName: "wiredDeviceList"
                Layout.fillWidth: true
                maxHeight: view.height
                spacing: Style.spacingMedium
                model: networkManager.wiredNetworkDevices
                delegate: WiredDeviceCard {
                    id: wiredCard
                    width: ListView.view.width
                    objectName: "wiredDevice_" + model.interface
                    device: networkManager.wiredNetworkDevices.getWiredNetworkDevice(model.interface)
                    manager: networkManager
                    texts: networkTexts
                    answers: page
                    onManualRequested: manualDialog.openFor(device, page.serverName)
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                visible: networkManager.wirelessNetworkDevices.count > 0
                text: qsTr("Wi-Fi")
                font.bold: true
                color: Style.accentColor
            }

            InlineList {
                objectName: "wirelessDeviceList"
                Layout.fillWidth: true
                maxHeight: view.height
                spacing: Style.spacingMedium
                model: networkManager.wirelessNetworkDevices
                delegate: WirelessDeviceCard {
                    id: wirelessCard
                    width: ListView.view.width
                    networksHeight: view.height / 2
                    objectName: "wirelessDevice_" + model.interface
                    device: networkManager.wirelessNetworkDevices.getWirelessNetworkDevice(model.interface)
                    manager: networkManager
                    texts: networkTexts
                    answers: page
                    onJoinRequested: (ssid, isProtected) => {
                        joinDialog.card = wirelessCard
                        joinDialog.openFor(device.interface, ssid, isProtected)
                    }
                    onAccessPointRequested: {
                        accessPointDialog.card = wirelessCard
                        accessPointDialog.openFor(device.interface)
                    }
                }
            }
        }
    }

    ConfirmationDialog {
        id: switchConfirmDialog
        objectName: "networkSwitchConfirmDialog"
    }

    WifiPasswordDialog {
        id: joinDialog
        objectName: "joinWifiDialog"
        send: function(interfaceName, ssid, password) { return networkManager.connectToWiFi(interfaceName, ssid, password) }
    }

    WifiPasswordDialog {
        id: accessPointDialog
        objectName: "accessPointDialog"
        openingAccessPoint: true
        send: function(interfaceName, ssid, password) { return networkManager.startAccessPoint(interfaceName, ssid, password) }
    }

    ManualConnectionDialog {
        id: manualDialog
        objectName: "manualConnectionDialog"
        manager: networkManager
        texts: networkTexts
    }
}
