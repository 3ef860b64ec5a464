import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A new server without users: create the first one and sign in with it, or
// use the button on the server where it offers one.
Page {
    id: page
    objectName: "setupPage"

    property Item hostView: null
    readonly property JsonRpcClient client: hostView.client
    property string errorText: ""
    property bool busy: false

    header: PageHeader {
        title: qsTr("Set up the server")
        onMenuClicked: page.hostView.menuRequested()
    }

    Connections {
        target: page.client
        function onCreateUserSucceeded() {
            page.client.authenticate(usernameField.text, passwordField.text, page.hostView.deviceName)
        }
        function onCreateUserFailed(error) {
            page.busy = false
            page.errorText = qsTr("The server did not create the user (%1).").arg(error)
        }
        function onAuthenticationFailed() {
            page.busy = false
            page.errorText = qsTr("The user was created, but signing in failed.")
        }
    }

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Welcome")
        iconSource: "qrc:/ui/icons/lock.svg"

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("This server has no users yet. Create the first one; it can manage the server.")
        }
        TextField {
            id: usernameField
            objectName: "setupUsername"
            Layout.fillWidth: true
            placeholderText: qsTr("User name")
            inputMethodHints: Qt.ImhNoAutoUppercase
            onAccepted: passwordField.forceActiveFocus()
        }
        TextField {
            id: passwordField
            objectName: "setupPassword"
            Layout.fillWidth: true
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            onAccepted: confirmField.forceActiveFocus()
        }
        TextField {
            id: confirmField
            objectName: "setupPasswordConfirmation"
            Layout.fillWidth: true
            placeholderText: qsTr("Password again")
            echoMode: TextInput.Password
            onAccepted: if (createUserButton.enabled) createUserButton.clicked()
        }
        Label {
            Layout.fillWidth: true
            visible: confirmField.text.length > 0 && confirmField.text !== passwordField.text
            text: qsTr("The passwords differ.")
            color: Style.errorColor
        }
        Banner {
            Layout.fillWidth: true
            error: true
            text: page.errorText
        }
        Button {
            id: createUserButton
            objectName: "createUserButton"
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Create user")
            enabled: !page.busy && usernameField.text.length > 0 && passwordField.text.length > 0
                     && passwordField.text === confirmField.text
            onClicked: {
                page.busy = true
                page.errorText = ""
                page.client.createUser(usernameField.text, passwordField.text)
            }
        }
        Button {
            objectName: "setupPushButtonButton"
            Layout.fillWidth: true
            flat: true
            visible: page.client.pushButtonAuthAvailable
            text: qsTr("Use the button on the server instead")
            onClicked: page.hostView.pushButtonChosen = true
        }
    }

    Component.onCompleted: usernameField.forceActiveFocus()
}
