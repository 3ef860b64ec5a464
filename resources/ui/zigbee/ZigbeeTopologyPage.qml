import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The devices of a network and the links their neighbor tables report: the
// coordinator in the middle, the others around it, a stronger line for a
// better link.
Item {
    id: page
    objectName: "zigbeeTopologyPage"

    property ZigbeeManager manager: null
    property ZigbeeNetwork network: null
    property StackView stack: null
    readonly property string title: qsTr("Network topology")
    readonly property ZigbeeNodes nodes: network ? network.nodes : null

    ZigbeeTexts {
        id: texts
    }

    Connections {
        target: page.nodes
        function onNodeAdded(node) { links.requestPaint() }
        function onNodeRemoved(ieeeAddress) { links.requestPaint() }
    }

    Label {
        objectName: "zigbeeTopologyGone"
        anchors.centerIn: parent
        visible: !page.network
        color: Style.secondaryColor
        text: qsTr("This network is no longer on the server.")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        visible: page.network !== null

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: qsTr("%n device(s); the stronger the line, the better the link.", "", nodeItems.count)
            }
            Button {
                objectName: "zigbeeRefreshTopologyButton"
                text: qsTr("Refresh")
                onClicked: page.manager.refreshNeighborTables(page.network.networkUuid)
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property real radius: Math.max(40, Math.min(width, height) / 2 - 48)

            Canvas {
                id: links
                objectName: "zigbeeTopologyLinks"
                anchors.fill: parent
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    // The drawn devices by network address, to find a neighbor's place.
                    var places = {}
                    for (var i = 0; i < nodeItems.count; ++i) {
                        var item = nodeItems.itemAt(i)
                        if (item && item.node)
                            places[item.node.networkAddress] = item
                    }
                    context.strokeStyle = String(Style.accentColor)
                    for (var j = 0; j < nodeItems.count; ++j) {
                        var from = nodeItems.itemAt(j)
                        if (!from || !from.node)
                            continue
                        var neighbors = from.node.neighbors
                        for (var k = 0; k < neighbors.length; ++k) {
                            var to = places[neighbors[k].networkAddress]
                            if (!to)
                                continue
                            var quality = neighbors[k].lqi / 255
                            context.globalAlpha = 0.25 + 0.75 * quality
                            context.lineWidth = 1 + 5 * quality
                            context.beginPath()
                            context.moveTo(from.centerX, from.centerY)
                            context.lineTo(to.centerX, to.centerY)
                            context.stroke()
                        }
                    }
                }
            }

            Repeater {
                id: nodeItems
                objectName: "zigbeeTopologyNodes"
                model: page.nodes
                onCountChanged: links.requestPaint()

                delegate: Item {
                    id: nodeItem
                    // Read from the node itself: the role "model" would hide
                    // the delegate's model object.
                    readonly property ZigbeeNode node: page.nodes ? page.nodes.get(index) : null
                    objectName: "zigbeeTopologyNode_" + (node ? node.ieeeAddress : "")
                    readonly property bool reachable: node ? node.reachable : false
                    readonly property bool central: node ? node.type === ZigbeeNode.ZigbeeNodeTypeCoordinator : false
                    readonly property real angle: 2 * Math.PI * index / Math.max(1, nodeItems.count) - Math.PI / 2
                    readonly property real centerX: area.width / 2 + (central ? 0 : area.radius * Math.cos(angle))
                    readonly property real centerY: area.height / 2 + (central ? 0 : area.radius * Math.sin(angle))
                    width: 120
                    height: 64
                    x: centerX - width / 2
                    y: centerY - 14
                    onCenterXChanged: links.requestPaint()
                    onCenterYChanged: links.requestPaint()

                    Connections {
                        target: nodeItem.node
                        function onNeighborsChanged() { links.requestPaint() }
                    }

                    Rectangle {
                        id: dot
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: nodeItem.central ? 28 : 20
                        height: width
                        y: 14 - height / 2
                        radius: width / 2
                        color: !nodeItem.reachable ? Style.errorColor
                               : nodeItem.central ? Style.accentColor : Style.tileColor
                        border.color: nodeItem.reachable ? Style.accentColor : Style.errorColor
                        border.width: 2
                    }
                    Label {
                        anchors.top: dot.bottom
                        anchors.topMargin: 2
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        text: nodeItem.node ? (nodeItem.node.model || nodeItem.node.ieeeAddress) : ""
                    }
                    Label {
                        anchors.top: dot.bottom
                        anchors.topMargin: 16
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 10
                        color: Style.secondaryColor
                        text: nodeItem.node ? texts.hex16(nodeItem.node.networkAddress) : ""
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.stack.push(Qt.resolvedUrl("ZigbeeNodePage.qml"),
                                                   {"manager": page.manager, "network": page.network,
                                                    "node": nodeItem.node, "stack": page.stack})
                    }
                }
            }
        }
    }
}
