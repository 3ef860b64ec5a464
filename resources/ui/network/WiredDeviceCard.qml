import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One wired interface of the server: cable, state, speed and addresses, and
// the connections that can be made on it.
Frame {
    id: card

    property WiredNetworkDevice device: null
    property NetworkManager manager: null
    property NetworkTexts texts: null

    signal manualRequested()

    // The page, whose replied signal carries the server's answers.
    property Item answers: null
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

    // A new connection replaces the one the interface has: its address may
    // change, or, when shared, it hands out addresses instead.
    function askToConnect(title, label, explanation, send) {
        confirmDialog.ask(title,
                          explanation + " " + qsTr("If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.")
                          .arg(card.device.interface),
                          label, function() { card.track(send(), label) })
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
                objectName: "pluggedInLabel"
                textFormat: Text.PlainText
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
            font.pixelSize: Style.fontSizeBody
        }
        Flow {
            Layout.fillWidth: true
            spacing: Style.spacing
            Button {
                objectName: "automaticConnectionButton"
                text: qsTr("Automatic")
                onClicked: card.askToConnect(qsTr("Connect %1 automatically?").arg(card.device.interface), qsTr("Connect automatically"),
                                             qsTr("%1 takes the address its network hands out, which may differ from the one it has now.")
                                             .arg(card.device.interface),
                                             function() { return card.manager.createWiredAutoConnection(card.device.interface) })
            }
            Button {
                objectName: "manualConnectionButton"
                text: qsTr("Manual…")
                onClicked: card.manualRequested()
            }
            Button {
                objectName: "sharedConnectionButton"
                text: qsTr("Share")
                onClicked: card.askToConnect(qsTr("Share %1?").arg(card.device.interface), qsTr("Share"),
                                             qsTr("%1 stops being a client of its network and hands out addresses of the server's own to the devices on it.")
                                             .arg(card.device.interface),
                                             function() { return card.manager.createWiredSharedConnection(card.device.interface) })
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
    }
}
