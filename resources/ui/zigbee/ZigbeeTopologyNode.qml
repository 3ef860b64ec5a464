import QtQuick
import QtQuick.Controls
import Zintu 1.0

// One device of the topology: a dot around its centre, red when out of
// reach, with its model and network address below.
Item {
    id: nodeItem

    property ZigbeeNode node: null
    property real centerX: 0
    property real centerY: 0
    readonly property bool reachable: node ? node.reachable : false
    readonly property bool central: node ? node.type === ZigbeeNode.ZigbeeNodeTypeCoordinator : false

    signal clicked()

    objectName: "zigbeeTopologyNode_" + (node ? node.ieeeAddress : "")
    width: 120
    height: 64
    x: centerX - width / 2
    y: centerY - 14

    ZigbeeTexts {
        id: texts
    }

    Rectangle {
        id: dot
        anchors.horizontalCenter: parent.horizontalCenter
        width: nodeItem.central ? 28 : 20
        height: width
        y: 14 - height / 2
        radius: width / 2
        color: !nodeItem.reachable ? Style.errorColor : nodeItem.central ? Style.accentColor : Style.backgroundColor
        border.color: nodeItem.reachable ? Style.accentColor : Style.errorColor
        border.width: 2
    }
    Label {
        anchors.top: dot.bottom
        anchors.topMargin: Style.spacingTiny
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSizeCaption
        text: nodeItem.node ? (nodeItem.node.model || nodeItem.node.ieeeAddress) : ""
    }
    Label {
        anchors.top: dot.bottom
        anchors.topMargin: Style.spacingLarge
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Style.fontSizeCaption
        color: Style.secondaryColor
        textFormat: Text.PlainText
        text: nodeItem.node ? texts.hex16(nodeItem.node.networkAddress) : ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: nodeItem.clicked()
    }
}
