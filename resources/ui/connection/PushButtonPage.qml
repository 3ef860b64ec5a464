import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Signing in by pressing the button on the server.
Page {
    id: page
    objectName: "pushButtonPage"

    property Item hostView: null
    readonly property JsonRpcClient client: hostView.client
    property bool failed: false

    header: PageHeader {
        title: qsTr("Sign in")
        onMenuClicked: page.hostView.menuRequested()
    }

    Component.onCompleted: client.requestPushButtonAuth(page.hostView.deviceName)

    Connections {
        target: page.client
        function onPushButtonAuthFailed() {
            page.failed = true
        }
    }

    CenteredForm {
        anchors.fill: parent
        heading: page.failed ? qsTr("That did not work") : qsTr("Press the button on your server")
        iconSource: "qrc:/ui/icons/server.svg"

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.failed ? qsTr("The server did not confirm the button press.")
                              : qsTr("The server lets this device in once its button is pressed.")
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: !page.failed
            visible: running
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            visible: page.failed
            highlighted: true
            text: qsTr("Try again")
            onClicked: {
                page.failed = false
                page.client.requestPushButtonAuth(page.hostView.deviceName)
            }
        }
        Button {
            objectName: "usePasswordButton"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("Sign in with a password instead")
            onClicked: {
                page.hostView.passwordLoginChosen = true
                page.hostView.pushButtonChosen = false
            }
        }
    }
}
