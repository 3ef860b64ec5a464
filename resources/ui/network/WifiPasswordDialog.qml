import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Asks for a network name where none is known and for a password, to join a
// Wi-Fi network or to open one. The password is masked and forgotten when
// the dialog closes.
ModalDialog {
    id: dialog

    // The interface's card, which shows how the request ends.
    property Item card: null

    property bool openingAccessPoint: false
    property string interfaceName: ""
    property string ssid: ""
    property bool isProtected: true

    signal submitted(string interfaceName, string ssid, string password)

    function openFor(interfaceName, ssid, isProtected) {
        dialog.interfaceName = interfaceName
        dialog.ssid = ssid || ""
        dialog.isProtected = isProtected === undefined ? true : isProtected
        ssidField.text = dialog.ssid
        passwordField.text = ""
        open()
    }

    preferredWidth: Style.dialogWidth
    // The network's name comes from the server: the header draws it plainly.
    title: openingAccessPoint ? qsTr("Open an access point") : ssid.length > 0 ? qsTr("Join “%1”").arg(ssid)
                                                                                : qsTr("Join a hidden network")
    footer: DialogButtonBox {
        Button {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "wifiSubmitButton"
            text: dialog.openingAccessPoint ? qsTr("Open") : qsTr("Join")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: submitted(interfaceName, ssidField.text, isProtected ? passwordField.text : "")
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
        }
    }
}
