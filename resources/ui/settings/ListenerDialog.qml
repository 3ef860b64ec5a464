import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Edits a copy of a listener: a clone of a listed one or a new proposal. The
// copy goes to the server through send(); the dialog closes once the server
// has taken it, and stays open with the server's reason and the typed values
// when it refuses. The copy is destroyed when the dialog closes; the listed
// entry changes once the server announces the change. It says what the address
// opens the listener to, warns that changing a listed one cuts the clients
// connected through it, and will not save the listener of this app's own
// connection so that it no longer lets the app in.
ModalDialog {
    id: dialog

    property ServerConfiguration configuration: null
    property bool isNew: false
    // A web server's folder is edited too.
    property bool webServer: false
    // The section's kind ("tcp", "webSocket", "web", "mqtt").
    property string kind: ""
    // Where this app's session reaches the server.
    property url sessionUrl: ""
    // The listener this app may have come in through, as it was when opened.
    property bool carriesSession: false

    readonly property string typedAddress: addressField.text.trim()
    readonly property int typedPort: portField.acceptableInput ? parseInt(portField.text, 10) : 0
    // Saving would leave this app's own session without its way in.
    readonly property bool cutsThisSession: carriesSession && configuration !== null && portField.acceptableInput
                                            && sessionListener.changeCutsSession(sessionUrl, kind, listed, configuration.id,
                                                                                 typedAddress, typedPort, sslSwitch.checked)
    // Another listener of the server listens there already.
    readonly property bool portTaken: manager !== null && configuration !== null && portField.acceptableInput
                                      && manager.portTaken(typedPort, configuration.id)
    readonly property bool changesListed: !isNew && configuration !== null
                                          && (typedAddress !== configuration.address || typedPort !== configuration.port
                                              || authenticationSwitch.checked !== configuration.authenticationEnabled
                                              || sslSwitch.checked !== configuration.sslEnabled)

    // The manager whose answers end the save.
    property ZintuConfiguration manager: null
    // The listed listeners of the kind.
    property ServerConfigurations listed: null
    // Sends the copy with the request of the listener's kind; gives the
    // command id.
    property var send: null

    // Opens the dialog on that copy, which it owns from now on.
    function edit(copy, isNewListener, isWebServer, listenerKind, listedListeners) {
        configuration = copy
        isNew = isNewListener
        webServer = isWebServer
        kind = listenerKind ? listenerKind : ""
        listed = listedListeners ? listedListeners : null
        carriesSession = !isNewListener && sessionListener.mayCarrySession(sessionUrl, kind, listed, copy.id)
        addressField.text = copy.address
        portField.text = String(copy.port)
        authenticationSwitch.checked = copy.authenticationEnabled
        sslSwitch.checked = copy.sslEnabled
        folderField.text = isWebServer ? copy.publicFolder : ""
        // An answer to an earlier copy does not close this one.
        saveReplies.pending = ({})
        saveReplies.clear()
        open()
    }

    function submit() {
        configuration.address = addressField.text.trim()
        configuration.port = parseInt(portField.text, 10)
        configuration.authenticationEnabled = authenticationSwitch.checked
        configuration.sslEnabled = sslSwitch.checked
        if (webServer)
            configuration.publicFolder = folderField.text
        saveReplies.clear()
        saveReplies.send(send(configuration), qsTr("Save listener"), manager ? manager.refusal : "")
    }

    ConfigurationReplies {
        id: saveReplies
    }

    Connections {
        target: dialog.manager
        function onSetServerConfigurationFinished(commandId, configurationError) {
            if (saveReplies.settleKey(commandId, configurationError))
                dialog.close()
        }
    }

    title: isNew ? qsTr("New listener") : qsTr("Edit listener")

    footer: DialogButtons {
        dialog: dialog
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
            enabled: addressField.text.trim().length > 0 && portField.acceptableInput && !dialog.cutsThisSession
                     && !dialog.portTaken
                     && !saveReplies.busy
            // Not an accepting button: the dialog waits for the server.
            DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
            onClicked: dialog.submit()
        }
    }
    onClosed: {
        if (configuration)
            configuration.destroy()
        configuration = null
    }

    ListenerTexts {
        id: listenerTexts
    }

    SessionListenerDecider {
        id: sessionListener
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
            objectName: "listenerPortTaken"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: dialog.portTaken
            text: qsTr("Another listener of the server uses port %1 already.").arg(dialog.typedPort)
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSizeSmall
            color: Style.errorColor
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

        Label {
            objectName: "listenerExposure"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text.length > 0
            text: listenerTexts.exposureText(dialog.typedAddress, authenticationSwitch.checked, sslSwitch.checked)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSizeSmall
            color: authenticationSwitch.checked && sslSwitch.checked ? Style.secondaryColor : Style.errorColor
        }
        Label {
            objectName: "listenerCutsClients"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: dialog.changesListed && !dialog.cutsThisSession
            text: qsTr("Clients connected through this listener lose their connection when it is saved.")
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSizeSmall
            color: Style.secondaryColor
        }
        Banner {
            objectName: "listenerSaveAnswer"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            tracker: saveReplies
        }
        Label {
            objectName: "listenerInUseRefusal"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: dialog.cutsThisSession
            text: listenerTexts.inUseText(dialog.kind)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSizeSmall
            color: Style.errorColor
        }
    }
}
