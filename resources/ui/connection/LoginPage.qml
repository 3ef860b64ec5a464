import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings
import Zintu 1.0
import "../components"

// Signing in with user name and password.
Page {
    id: page
    objectName: "loginPage"

    property Item hostView: null
    readonly property JsonRpcClient client: hostView.client
    property string errorText: ""
    property bool busy: false

    // The last user name, kept per server.
    Settings {
        id: serverSettings
        category: String(page.client.serverUuid)
        property string username: ""
    }

    header: PageHeader {
        title: page.client.serverName.length > 0 ? page.client.serverName : qsTr("Sign in")
        onMenuClicked: page.hostView.menuRequested()
    }

    Connections {
        target: page.client
        function onAuthenticationFailed() {
            page.busy = false
            page.errorText = qsTr("Wrong user name or password.")
        }
    }

    function login() {
        busy = true
        errorText = ""
        serverSettings.username = usernameField.text
        client.authenticate(usernameField.text, passwordField.text, page.hostView.deviceName)
    }

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Sign in")
        iconSource: "qrc:/ui/icons/lock.svg"

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("%1 asks you to sign in.").arg(page.client.serverName.length > 0 ? page.client.serverName : qsTr("The server"))
        }
        TextField {
            id: usernameField
            objectName: "loginUsername"
            Layout.fillWidth: true
            placeholderText: qsTr("User name")
            inputMethodHints: Qt.ImhNoAutoUppercase
            text: serverSettings.username
            onAccepted: passwordField.forceActiveFocus()
        }
        TextField {
            id: passwordField
            objectName: "loginPassword"
            Layout.fillWidth: true
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            onAccepted: if (loginButton.enabled) page.login()
        }
        Banner {
            objectName: "loginError"
            Layout.fillWidth: true
            error: true
            text: page.errorText
        }
        Button {
            id: loginButton
            objectName: "loginButton"
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Sign in")
            enabled: !page.busy && usernameField.text.length > 0 && passwordField.text.length > 0
            onClicked: page.login()
        }
        Button {
            Layout.fillWidth: true
            flat: true
            visible: page.client.pushButtonAuthAvailable
            text: qsTr("Use the button on the server instead")
            onClicked: page.hostView.passwordLoginChosen = false
        }
        Button {
            Layout.fillWidth: true
            flat: true
            text: qsTr("Back to the servers")
            onClicked: page.hostView.leave()
        }
    }

    // The first field that still needs typing.
    Component.onCompleted: (usernameField.text.length > 0 ? passwordField : usernameField).forceActiveFocus()
}
