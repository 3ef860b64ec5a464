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
    // A server just set up over Bluetooth may still be linked: its button
    // can then be pressed from here.
    readonly property BtWiFiSetup wifiSetup: hostView.wifiSetup
    readonly property bool deviceButtonOffered: wifiSetup !== null
                                               && wifiSetup.bluetoothStatus === BtWiFiSetup.BluetoothStatusLoaded
    property bool deviceButtonPressed: false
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
            textFormat: Text.PlainText
            text: page.failed ? qsTr("The server did not confirm the button press.")
                              : qsTr("The server lets this device in once its button is pressed.")
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: !page.failed
            visible: running
        }
        Button {
            objectName: "devicePushButton"
            Layout.alignment: Qt.AlignHCenter
            visible: page.deviceButtonOffered && !page.failed
            highlighted: true
            text: qsTr("Press the button over Bluetooth")
            onClicked: page.deviceButtonPressed = page.wifiSetup.pressPushButton()
        }
        Label {
            objectName: "devicePushButtonText"
            Layout.fillWidth: true
            visible: page.deviceButtonOffered && !page.failed
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
            textFormat: Text.PlainText
            text: page.deviceButtonPressed ? qsTr("The button press was sent to the new server.")
                                           : qsTr("The new server is still linked to this device over Bluetooth.")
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
