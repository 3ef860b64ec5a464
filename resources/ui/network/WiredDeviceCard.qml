import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One wired interface of the server: cable, state, speed and addresses, and
// the connections that can be made on it.
Frame {
    id: card

    property WiredNetworkDevice device: null
    property NetworkManager manager: null
    property NetworkTexts texts: null

    signal manualRequested()
    signal sent(int commandId)

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: card.device ? card.device.interface : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                font.bold: true
            }
            Label {
                objectName: "pluggedInLabel"
                text: card.device && card.device.pluggedIn ? qsTr("Cable plugged in") : qsTr("No cable")
                color: card.device && card.device.pluggedIn ? Style.accentColor : Style.secondaryColor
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
        Label {
            objectName: "deviceAddresses"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.device ? card.device.ipv4Addresses.concat(card.device.ipv6Addresses).join("\n") : ""
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 13
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Button {
                objectName: "automaticConnectionButton"
                text: qsTr("Automatic")
                onClicked: card.sent(card.manager.createWiredAutoConnection(card.device.interface))
            }
            Button {
                objectName: "manualConnectionButton"
                text: qsTr("Manual…")
                onClicked: card.manualRequested()
            }
            Button {
                objectName: "sharedConnectionButton"
                text: qsTr("Share")
                onClicked: card.sent(card.manager.createWiredSharedConnection(card.device.interface))
            }
            Button {
                objectName: "disconnectButton"
                text: qsTr("Disconnect")
                flat: true
                onClicked: card.sent(card.manager.disconnectInterface(card.device.interface))
            }
        }
    }
}
