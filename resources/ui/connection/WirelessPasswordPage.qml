import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The network's password (and, for a hidden network, its name), then the
// device's progress while it joins.
Page {
    id: page
    objectName: "wirelessPasswordPage"
    title: hidden ? qsTr("Hidden WiFi") : qsTr("Join “%1”").arg(ssid)

    property Item setupView: null
    readonly property bool endsLink: false
    readonly property BtWiFiSetup setup: setupView.setup
    property string ssid: ""
    property bool isProtected: true
    property bool hidden: false

    readonly property bool joining: setupView.joiningSsid.length > 0
    readonly property string chosenSsid: hidden ? ssidField.text : ssid

    function join() {
        if (chosenSsid.length === 0)
            return
        page.setupView.join(chosenSsid, page.isProtected ? passwordField.text : "", page.hidden)
    }

    NetworkTexts {
        id: setupTexts
    }

    CenteredForm {
        anchors.fill: parent
        heading: page.hidden ? "" : page.ssid
        iconSource: "qrc:/ui/icons/network.svg"

        Label {
            visible: page.hidden
            text: qsTr("Network name")
        }
        TextField {
            id: ssidField
            objectName: "setupSsidField"
            Layout.fillWidth: true
            visible: page.hidden
            enabled: !page.joining
            selectByMouse: true
        }
        Label {
            visible: page.isProtected
            text: qsTr("Password")
        }
        TextField {
            id: passwordField
            objectName: "setupPasswordField"
            Layout.fillWidth: true
            visible: page.isProtected
            enabled: !page.joining
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            selectByMouse: true
            onAccepted: page.join()
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
            text: qsTr("The password goes to the device over Bluetooth.")
        }
        Button {
            objectName: "setupJoinButton"
            Layout.fillWidth: true
            highlighted: true
            enabled: !page.joining && page.chosenSsid.length > 0
            text: qsTr("Join")
            onClicked: page.join()
        }
        RowLayout {
            Layout.fillWidth: true
            visible: page.joining
            spacing: Style.spacing
            BusyIndicator {
                running: page.joining
                implicitWidth: Style.iconSize
                implicitHeight: Style.iconSize
            }
            Label {
                objectName: "setupJoinProgress"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: setupTexts.setupJoinText(page.setup.wirelessStatus)
            }
        }
    }

    Component.onCompleted: {
        if (page.hidden)
            ssidField.forceActiveFocus()
        else
            passwordField.forceActiveFocus()
    }
}
