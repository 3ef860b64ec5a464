import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One interface of the server in full. It follows the interface through
// every new list the server sends: by its index when it has one, else by
// its name.
Item {
    id: page
    objectName: "networkInterfacePage"

    property NetworkInterfaces interfaces: null
    property int interfaceIndex: 0
    property string interfaceName: ""
    property var entry: ({})
    readonly property bool gone: entry.name === undefined
    readonly property string title: gone ? interfaceName : entry.name

    NetworkTexts {
        id: texts
    }

    function refresh() {
        entry = interfaces ? interfaces.find(interfaceIndex, interfaceName) : {}
    }

    Component.onCompleted: refresh()

    Connections {
        target: page.interfaces
        function onDataChanged() { page.refresh() }
        function onRowsInserted() { page.refresh() }
        function onRowsRemoved() { page.refresh() }
        function onModelReset() { page.refresh() }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.spacingLarge, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.spacingLarge
            spacing: Style.spacing

            Label {
                objectName: "interfaceGoneLabel"
                Layout.fillWidth: true
                visible: page.gone
                wrapMode: Text.WordWrap
                color: Style.errorColor
                text: qsTr("The server no longer lists this interface.")
            }

            Repeater {
                model: page.gone ? [] : [
                    {"name": "name", "label": qsTr("Name"), "value": page.entry.name},
                    {"name": "kind", "label": qsTr("Kind"), "value": texts.kindText(page.entry.kind)},
                    {"name": "index", "label": qsTr("Index"),
                     "value": page.entry.index > 0 ? String(page.entry.index) : qsTr("None")},
                    {"name": "macAddress", "label": qsTr("MAC address"), "value": page.entry.macAddress || qsTr("None")},
                    {"name": "administrativeState", "label": qsTr("Administrative state"),
                     "value": texts.linkStateText(page.entry.administrativeState)},
                    {"name": "operationalState", "label": qsTr("Link state"),
                     "value": texts.linkStateText(page.entry.operationalState)},
                    {"name": "managementStatus", "label": qsTr("Management"), "value": texts.managementText(page.entry.managementStatus)},
                    {"name": "ipv4Addresses", "label": qsTr("IPv4 addresses"),
                     "value": texts.addressesText(page.entry.ipv4Addresses)},
                    {"name": "ipv6Addresses", "label": qsTr("IPv6 addresses"),
                     "value": texts.addressesText(page.entry.ipv6Addresses)}
                ]
                delegate: RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spacingLarge
                    Label {
                        Layout.preferredWidth: 170
                        Layout.alignment: Qt.AlignTop
                        textFormat: Text.PlainText
                        text: modelData.label
                        color: Style.secondaryColor
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "interfaceField_" + modelData.name
                        Layout.fillWidth: true
                        text: modelData.value
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }
        }
    }
}
