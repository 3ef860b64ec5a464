import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../network"

// The linked device: what it is, and the Wi-Fi networks it sees, strongest
// first. Opening the page makes the device scan again.
Page {
    id: page
    objectName: "wirelessNetworksPage"
    title: qsTr("Choose a Wi-Fi network")

    property Item setupView: null
    readonly property bool endsLink: true
    readonly property BtWiFiSetup setup: setupView.setup

    Component.onCompleted: setup.scanWiFi()

    WirelessAccessPointsProxy {
        id: networks
        objectName: "setupNetworks"
        accessPoints: page.setup ? page.setup.accessPoints : null
    }

    CenteredForm {
        anchors.fill: parent

        Frame {
            objectName: "setupDeviceInformation"
            Layout.fillWidth: true
            background: Rectangle {
                color: Style.tileColor
                radius: Style.radius
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
            }

            GridLayout {
                width: parent.width
                columns: 2
                columnSpacing: Style.spacingMedium
                rowSpacing: Style.spacingSmall

                Label {
                    objectName: "setupDeviceModel"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    text: (page.setup.manufacturer + " " + page.setup.modelNumber).trim()
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.bold: true
                }
                Label { text: qsTr("Software"); color: Style.secondaryColor }
                Label {
                    objectName: "setupDeviceSoftware"
                    Layout.fillWidth: true
                    text: page.setup.softwareRevision
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label { text: qsTr("Firmware"); color: Style.secondaryColor }
                Label {
                    objectName: "setupDeviceFirmware"
                    Layout.fillWidth: true
                    text: page.setup.firmwareRevision
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label { text: qsTr("Hardware"); color: Style.secondaryColor }
                Label {
                    objectName: "setupDeviceHardware"
                    Layout.fillWidth: true
                    text: page.setup.hardwareRevision
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.setup.currentConnection !== null && page.setup.currentConnection.hostAddress.length > 0
            Label {
                objectName: "setupCurrentNetwork"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: page.setup.currentConnection
                      ? qsTr("The device is on “%1” at %2.").arg(page.setup.currentConnection.ssid).arg(page.setup.currentConnection.hostAddress)
                      : ""
            }
            Button {
                objectName: "setupCurrentNetworkButton"
                Layout.fillWidth: true
                flat: true
                text: qsTr("Connect to this server")
                onClicked: page.setupView.openConnectedPage()
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Wi-Fi networks the device sees")
            font.bold: true
        }
        Label {
            objectName: "setupNoNetworks"
            Layout.fillWidth: true
            visible: networks.count === 0
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("Searching for networks…")
        }

        Frame {
            Layout.fillWidth: true
            padding: 0
            visible: networksList.count > 0 || hiddenEntry.visible
            background: Rectangle {
                color: Style.tileColor
                radius: Style.radius
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
            }

            ColumnLayout {
                width: parent.width
                spacing: 0

                ListView {
                    id: networksList
                    objectName: "setupNetworksList"
                    Layout.fillWidth: true
                    implicitHeight: contentHeight
                    interactive: false
                    model: networks
                    delegate: ItemDelegate {
                        objectName: "setupNetwork_" + model.ssid
                        width: networksList.width
                        contentItem: RowLayout {
                            spacing: Style.spacingMedium
                            SignalBars {
                                strength: model.signalStrength
                            }
                            Label {
                                Layout.fillWidth: true
                                text: model.ssid
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            TintedIcon {
                                size: Style.smallIconSize
                                visible: model.protected
                                source: "qrc:/ui/icons/lock.svg"
                                color: Style.secondaryColor
                            }
                        }
                        onClicked: page.setupView.pickNetwork(model.ssid, model.protected, false)
                    }
                }
                ItemDelegate {
                    id: hiddenEntry
                    objectName: "hiddenWifiEntry"
                    Layout.fillWidth: true
                    visible: page.setup.wirelessServiceVersion >= 2
                    text: qsTr("Hidden WiFi")
                    onClicked: page.setupView.pickNetwork("", true, true)
                }
            }
        }

        Button {
            objectName: "setupScanButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Search again")
            onClicked: page.setup.scanWiFi()
        }
    }
}
