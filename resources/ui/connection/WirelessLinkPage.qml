import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// While the link to the picked device comes up and its services are read.
Page {
    id: page
    objectName: "wirelessLinkPage"
    title: qsTr("Connecting to the device")

    property Item setupView: null
    readonly property bool endsLink: true
    readonly property BtWiFiSetup setup: setupView.setup

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Connecting over Bluetooth")
        iconSource: "qrc:/ui/icons/network.svg"

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
        Label {
            objectName: "linkProgress"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: {
                if (!page.setup)
                    return ""
                switch (page.setup.bluetoothStatus) {
                case BtWiFiSetup.BluetoothStatusConnectingToBluetooth:
                    return qsTr("Connecting to the device…")
                case BtWiFiSetup.BluetoothStatusConnectedToBluetooth:
                    return qsTr("Reading the device and the networks it sees…")
                case BtWiFiSetup.BluetoothStatusLoaded:
                    return qsTr("Ready")
                }
                return qsTr("Not connected")
            }
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("Cancel")
            onClicked: page.setupView.goBack()
        }
    }
}
