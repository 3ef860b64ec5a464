import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The new server devices nearby: Bluetooth LE devices that offer the Wi-Fi
// set-up service, searched for while this page is in front.
Page {
    id: page
    objectName: "wirelessDevicesPage"
    title: qsTr("Wireless setup")

    property Item setupView: null
    readonly property bool endsLink: false

    BluetoothDiscovery {
        id: discovery
        objectName: "bluetoothDiscovery"
        discoveryEnabled: page.StackView.status === StackView.Active && PlatformHelper.locationServicesEnabled
    }

    BluetoothDeviceInfosProxy {
        id: devices
        objectName: "setupDevices"
        model: discovery.deviceInfos
        filterForLowEnergy: true
        filterForServiceUUID: page.setupView.setup ? page.setupView.setup.wirelessServiceUuid : ""
    }

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Set up a new server")
        iconSource: "qrc:/ui/icons/network.svg"

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.")
        }

        Label {
            objectName: "bluetoothUnavailableHint"
            Layout.fillWidth: true
            visible: !discovery.bluetoothAvailable
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("This device has no Bluetooth adapter that can be used. Setting up a new server's Wi-Fi needs Bluetooth.")
        }

        Label {
            objectName: "bluetoothOffHint"
            Layout.fillWidth: true
            visible: discovery.bluetoothAvailable && !discovery.bluetoothEnabled
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("Bluetooth is switched off.")
        }
        Button {
            objectName: "enableBluetoothButton"
            Layout.fillWidth: true
            visible: discovery.bluetoothAvailable && !discovery.bluetoothEnabled
            highlighted: true
            text: qsTr("Switch Bluetooth on")
            onClicked: discovery.bluetoothEnabled = true
        }

        Label {
            objectName: "locationServicesHint"
            Layout.fillWidth: true
            visible: !PlatformHelper.locationServicesEnabled
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("Location services are off. This system searches for Bluetooth devices only while they are on.")
        }

        RowLayout {
            Layout.fillWidth: true
            visible: discovery.bluetoothEnabled
            spacing: Style.spacing
            BusyIndicator {
                objectName: "devicesSearching"
                running: discovery.discovering
                visible: running
                implicitWidth: Style.iconSize
                implicitHeight: Style.iconSize
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                textFormat: Text.PlainText
                text: devices.count === 0 ? qsTr("Searching for devices in set-up mode…")
                                          : qsTr("Devices in set-up mode")
            }
        }

        Frame {
            Layout.fillWidth: true
            visible: devicesList.count > 0
            padding: 0
            background: Rectangle {
                color: Style.tileColor
                radius: Style.radius
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
            }

            ListView {
                id: devicesList
                objectName: "setupDevicesList"
                width: parent.width
                implicitHeight: contentHeight
                interactive: false
                model: devices
                delegate: ItemDelegate {
                    objectName: "setupDevice_" + model.address
                    width: devicesList.width
                    contentItem: RowLayout {
                        spacing: Style.spacingMedium
                        TintedIcon {
                            source: "qrc:/ui/icons/server.svg"
                            color: Style.accentColor
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                text: model.name.length > 0 ? model.name : qsTr("Unnamed device")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "setupDeviceAddress"
                                Layout.fillWidth: true
                                text: model.address
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                font.pixelSize: Style.fontSizeSmall
                            }
                        }
                    }
                    onClicked: page.setupView.pickDevice(devices.get(index))
                }
            }
        }
    }
}
