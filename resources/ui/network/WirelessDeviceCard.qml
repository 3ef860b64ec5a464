import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One Wi-Fi interface of the server: the network it is on and, when its
// radio reports what it can do, the networks it sees, strongest first.
Frame {
    id: card

    property WirelessNetworkDevice device: null
    property NetworkManager manager: null
    property NetworkTexts texts: null
    readonly property WirelessAccessPoint current: device ? device.currentAccessPoint : null
    readonly property bool connectedToNetwork: device !== null && device.state === NetworkDevice.NetworkDeviceStateActivated
    readonly property bool canScan: device !== null && device.wirelessCapabilities !== WirelessNetworkDevice.WirelessCapabilityNone

    signal joinRequested(string ssid, bool isProtected)
    signal accessPointRequested()

    // The page, whose replied signal carries the server's answers.
    property Item answers: null
    // The most that the networks it sees take of the page.
    property alias networksHeight: networkList.maxHeight
    // The answers to what was asked of this interface; only failures show.
    readonly property RequestTracker replies: cardReplies

    function track(commandId, label) {
        cardReplies.clear()
        cardReplies.send(commandId, label, qsTr("“%1” could not be sent: the server is not connected.").arg(label))
    }

    function askToDisconnect() {
        confirmDialog.ask(qsTr("Disconnect %1?").arg(card.device.interface),
                          qsTr("The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.")
                          .arg(card.device.interface),
                          qsTr("Disconnect"),
                          function() { card.track(card.manager.disconnectInterface(card.device.interface), qsTr("Disconnect")) })
    }

    RequestTracker {
        id: cardReplies
        quietSuccess: true
    }

    Connections {
        target: card.answers
        function onReplied(commandId, status) {
            cardReplies.answer(commandId, card.texts.errorText(status), ReplyInDelivery.namesNoError(status))
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: card.device ? card.device.interface : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Style.fontSizeLarge
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                text: card.device ? card.texts.wirelessModeText(card.device.wirelessMode) : ""
                color: Style.secondaryColor
            }
        }
        Label {
            objectName: "deviceStateLabel"
            Layout.fillWidth: true
            text: card.device ? (card.device.bitRate.length > 0
                                 ? qsTr("%1 · %2").arg(card.texts.deviceStateText(card.device.state)).arg(card.device.bitRate)
                                 : card.texts.deviceStateText(card.device.state)) : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.connectedToNetwork && card.current !== null && card.current.ssid.length > 0
            spacing: Style.spacing
            SignalBars {
                strength: card.current ? card.current.signalStrength : 0
            }
            Label {
                objectName: "currentNetworkLabel"
                Layout.fillWidth: true
                text: card.current ? card.current.ssid : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            TintedIcon {
                visible: card.current !== null && card.current.isProtected
                size: Style.smallIconSize
                source: "qrc:/ui/icons/lock.svg"
                color: Style.secondaryColor
            }
        }
        Label {
            objectName: "deviceAddresses"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.device ? card.device.ipv4Addresses.concat(card.device.ipv6Addresses).join("\n") : ""
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Style.fontSizeBody
        }
        Flow {
            Layout.fillWidth: true
            spacing: Style.spacing
            Button {
                objectName: "scanButton"
                visible: card.canScan
                text: qsTr("Search networks")
                onClicked: card.manager.refreshWifis(card.device.interface)
            }
            Button {
                objectName: "accessPointButton"
                visible: card.canScan
                text: qsTr("Open an access point…")
                onClicked: card.accessPointRequested()
            }
            Button {
                objectName: "disconnectButton"
                text: qsTr("Disconnect")
                flat: true
                onClicked: card.askToDisconnect()
            }
        }
        Banner {
            objectName: "networkAnswer"
            Layout.fillWidth: true
            tracker: cardReplies
        }

        // The access-point section, for radios that report what they can do.
        ColumnLayout {
            objectName: "accessPointSection"
            Layout.fillWidth: true
            visible: card.canScan
            spacing: 0

            ListPlaceholder {
                objectName: "noNetworksLabel"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingSmall
                loading: card.device !== null && card.device.scanning
                fetches: card.device
                lists: ["accessPoints"]
                // Only a search brings the networks: before the first one
                // nothing is on its way, and the words say to search.
                states: {
                    var scans = card.device ? card.device.listStates : ({})
                    return {"accessPoints": scans.accessPoints !== undefined ? scans.accessPoints : ListState.In}
                }
                count: networks.count
                loadingText: qsTr("Searching for networks…")
                emptyText: qsTr("No networks found yet. Search to see the networks around the server.")
            }

            InlineList {
                id: networkList
                objectName: "wifiNetworkList"
                Layout.fillWidth: true
                reuseItems: true
                model: WirelessAccessPointsProxy {
                    id: networks
                    accessPoints: card.device ? card.device.accessPoints : null
                }
                delegate: ItemDelegate {
                    objectName: index < 0 ? "" : "wifiNetwork_" + (model.ssid.length > 0 ? model.ssid : "hidden")
                    width: ListView.view.width
                    contentItem: RowLayout {
                        spacing: Style.spacing
                        SignalBars {
                            strength: model.signalStrength
                        }
                        Label {
                            Layout.fillWidth: true
                            text: model.ssid.length > 0 ? model.ssid : qsTr("Hidden network")
                            textFormat: Text.PlainText
                            font.italic: model.ssid.length === 0
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: card.texts.frequencyText(model.frequency)
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                        TintedIcon {
                            objectName: "lockIcon"
                            size: Style.smallIconSize
                            opacity: model.protected ? 1 : 0
                            source: "qrc:/ui/icons/lock.svg"
                            color: Style.foregroundColor
                        }
                    }
                    onClicked: card.joinRequested(model.ssid, model.protected)
                }
            }
        }
    }
}
