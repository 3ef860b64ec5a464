import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The configured servers: pick one, add a new slot or remove one.
Drawer {
    id: drawer
    width: Math.min(340, parent ? parent.width * 0.85 : 340)

    property ConfiguredHostsModel configuredHosts: null

    Overlay.modal: Dim {}

    // The person asked to remove a slot; the window confirms it first.
    signal removeRequested(int index, string name)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.margins: Style.spacingLarge
            text: qsTr("Servers")
            font.pixelSize: Style.fontSizeHeadline
            font.bold: true
        }

        ListView {
            id: serverList
            objectName: "configuredHostsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: drawer.configuredHosts
            delegate: ItemDelegate {
                id: serverDelegate
                width: serverList.width
                highlighted: index === drawer.configuredHosts.currentIndex
                readonly property ConfiguredHost host: drawer.configuredHosts.get(index)
                readonly property bool empty: !host || host.name.length === 0
                contentItem: RowLayout {
                    spacing: Style.spacingMedium
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: serverDelegate.empty ? qsTr("New connection") : serverDelegate.host.name
                            font.bold: serverDelegate.highlighted
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: serverDelegate.host && serverDelegate.host.engine.jsonRpcClient.connected
                            text: qsTr("Connected")
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    ToolButton {
                        objectName: "removeServer" + index
                        icon.source: "qrc:/ui/icons/delete.svg"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove this server")
                        onClicked: drawer.removeRequested(index, serverDelegate.empty ? qsTr("this connection")
                                                                                      : serverDelegate.host.name)
                    }
                }
                onClicked: {
                    drawer.configuredHosts.currentIndex = index
                    drawer.close()
                }
            }
        }

        Button {
            objectName: "addServerButton"
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            text: qsTr("Add a server")
            icon.source: "qrc:/ui/icons/add.svg"
            highlighted: true
            onClicked: {
                drawer.configuredHosts.createHost()
                drawer.configuredHosts.currentIndex = drawer.configuredHosts.count - 1
                drawer.close()
            }
        }
    }
}
