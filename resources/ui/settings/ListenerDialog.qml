import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Edits a copy of a listener: a clone of a listed one or a new proposal. The
// copy is handed on with saved() and then destroyed; the listed entry
// changes once the server announces the change.
ModalDialog {
    id: dialog

    property ServerConfiguration configuration: null
    property bool isNew: false
    // A web server's folder is edited too.
    property bool webServer: false

    signal saved(ServerConfiguration configuration)

    // Opens the dialog on that copy, which it owns from now on.
    function edit(copy, isNewListener, isWebServer) {
        configuration = copy
        isNew = isNewListener
        webServer = isWebServer
        addressField.text = copy.address
        portField.text = String(copy.port)
        authenticationSwitch.checked = copy.authenticationEnabled
        sslSwitch.checked = copy.sslEnabled
        folderField.text = isWebServer ? copy.publicFolder : ""
        open()
    }

    title: isNew ? qsTr("New listener") : qsTr("Edit listener")

    footer: DialogButtonBox {
        Button {
            objectName: "listenerCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "listenerSaveButton"
            text: qsTr("Save")
            flat: true
            enabled: addressField.text.trim().length > 0 && portField.acceptableInput
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: {
        configuration.address = addressField.text.trim()
        configuration.port = parseInt(portField.text, 10)
        configuration.authenticationEnabled = authenticationSwitch.checked
        configuration.sslEnabled = sslSwitch.checked
        if (webServer)
            configuration.publicFolder = folderField.text
        saved(configuration)
    }
    onClosed: {
        if (configuration)
            configuration.destroy()
        configuration = null
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Style.spacingMedium
        rowSpacing: Style.spacingSmall

        Label {
            text: qsTr("Address")
        }
        TextField {
            id: addressField
            objectName: "listenerAddressField"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
        }
        Label {
            text: qsTr("Port")
        }
        TextField {
            id: portField
            objectName: "listenerPortField"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator {
                bottom: 1
                top: 65535
            }
        }
        Label {
            visible: dialog.webServer
            text: qsTr("Folder")
        }
        TextField {
            id: folderField
            objectName: "listenerFolderField"
            visible: dialog.webServer
            Layout.fillWidth: true
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Login required")
        }
        Switch {
            id: authenticationSwitch
            objectName: "listenerAuthenticationSwitch"
            Layout.alignment: Qt.AlignRight
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Encrypted (TLS)")
        }
        Switch {
            id: sslSwitch
            objectName: "listenerSslSwitch"
            Layout.alignment: Qt.AlignRight
        }
    }
}
