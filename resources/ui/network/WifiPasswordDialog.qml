import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Asks for a network name where none is known and for a password, to join a
// Wi-Fi network or to open one. It stays open until the server has answered:
// a refusal (a wrong password…) shows beside the fields, which keep what was
// typed. The password is masked and forgotten when the dialog closes.
ModalDialog {
    id: dialog

    // The interface's card, whose page carries the server's answers.
    property Item card: null
    // Sends the request; gives its command id.
    property var send: null

    property bool openingAccessPoint: false
    property string interfaceName: ""
    property string ssid: ""
    property bool isProtected: true

    function openFor(interfaceName, ssid, isProtected) {
        dialog.interfaceName = interfaceName
        dialog.ssid = ssid || ""
        dialog.isProtected = isProtected === undefined ? true : isProtected
        ssidField.text = dialog.ssid
        passwordField.text = ""
        // An answer to an earlier request does not close this one.
        joinReplies.pending = ({})
        joinReplies.clear()
        open()
    }

    function submit() {
        if (!submitButton.enabled)
            return
        var name = ssidField.text
        joinReplies.clear()
        joinReplies.send(send(interfaceName, name, isProtected ? passwordField.text : ""),
                         openingAccessPoint ? qsTr("Open the access point %1").arg(name) : qsTr("Join %1").arg(name),
                         qsTr("The request could not be sent: the server is not connected."))
    }

    RequestTracker {
        id: joinReplies
        quietSuccess: true
    }

    Connections {
        target: dialog.card ? dialog.card.answers : null
        function onReplied(commandId, status) {
            if (!joinReplies.isPending(commandId))
                return
            joinReplies.answer(commandId, dialog.card.texts.errorText(status), ReplyInDelivery.namesNoError(status))
            if (joinReplies.outcome === "done")
                dialog.close()
        }
    }

    preferredWidth: Style.dialogWidth
    // The network's name comes from the server: the header draws it plainly.
    title: openingAccessPoint ? qsTr("Open an access point") : ssid.length > 0 ? qsTr("Join “%1”").arg(ssid)
                                                                                : qsTr("Join a hidden network")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "wifiCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            id: submitButton
            objectName: "wifiSubmitButton"
            text: dialog.openingAccessPoint ? qsTr("Open") : qsTr("Join")
            flat: true
            enabled: !joinReplies.busy && ssidField.text.length > 0
            // Not an accepting button: the dialog waits for the server.
            DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
            onClicked: dialog.submit()
        }
    }

    onClosed: passwordField.text = ""

    ColumnLayout {
        width: parent.width
        spacing: Style.spacing

        Label {
            visible: ssidField.visible
            text: qsTr("Network name")
        }
        TextField {
            id: ssidField
            objectName: "wifiSsidField"
            Layout.fillWidth: true
            visible: dialog.openingAccessPoint || dialog.ssid.length === 0
            selectByMouse: true
        }
        Label {
            visible: passwordField.visible
            text: qsTr("Password")
        }
        TextField {
            id: passwordField
            objectName: "wifiPasswordField"
            Layout.fillWidth: true
            visible: dialog.isProtected
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            selectByMouse: true
            onAccepted: dialog.submit()
        }
        // The server leaves the network it is on for the new one: a session
        // over that Wi-Fi drops, and a wrong password can leave the server
        // off every network until someone is at the device.
        Label {
            objectName: "wifiCutWarning"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: dialog.openingAccessPoint
                  ? qsTr("The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.")
                  : qsTr("The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.")
        }
        Banner {
            objectName: "wifiJoinAnswer"
            Layout.fillWidth: true
            tracker: joinReplies
        }
    }
}
