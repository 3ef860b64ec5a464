import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One corner of the power-flow picture: a source or sink with what it does
// now ("Exporting 248 W"), dimmed while it is still.
Rectangle {
    id: node

    property string name: ""
    property string doing: ""
    // Which way the power goes here, towards or away from the middle.
    property string arrow: ""
    property bool active: false
    property color accent: Style.accentColor

    Layout.fillWidth: true
    Layout.preferredWidth: Style.controlHeight * 3
    implicitHeight: nodeColumn.implicitHeight + 2 * Style.spacing
    radius: Style.radius
    color: "transparent"
    border.width: 2
    border.color: active ? node.accent : Qt.rgba(0.5, 0.5, 0.5, 0.4)

    ColumnLayout {
        id: nodeColumn
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacingTiny
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: node.arrow ? node.name + "  " + node.arrow : node.name
            font.bold: true
        }
        Label {
            objectName: "flowNodeState"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: node.doing
            color: node.active ? Style.foregroundColor : Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
        }
    }
}
