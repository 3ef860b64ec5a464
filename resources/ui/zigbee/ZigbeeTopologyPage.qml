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

    function openNode(node) {
        page.stack.push(Qt.resolvedUrl("ZigbeeNodePage.qml"),
                        {"manager": page.manager, "network": page.network, "node": node, "stack": page.stack})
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
                text: qsTr("The stronger the line between two devices, the better their link.")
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
                    var drawn = [coordinatorItem]
                    for (var i = 0; i < ringItems.count; ++i)
                        drawn.push(ringItems.itemAt(i))
                    var places = {}
                    for (var d = 0; d < drawn.length; ++d) {
                        if (drawn[d] && drawn[d].node)
                            places[drawn[d].node.networkAddress] = drawn[d]
                    }
                    context.strokeStyle = String(Style.accentColor)
                    for (var j = 0; j < drawn.length; ++j) {
                        var from = drawn[j]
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

            // The coordinator, which always has the network address 0, in
            // the middle.
            ZigbeeTopologyNode {
                id: coordinatorItem
                node: page.nodes && page.nodes.count >= 0 ? page.nodes.getNodeByNetworkAddress(0) : null
                visible: node !== null
                centerX: area.width / 2
                centerY: area.height / 2
                onCenterXChanged: links.requestPaint()
                onCenterYChanged: links.requestPaint()
                onNodeChanged: links.requestPaint()
                onNeighborsChanged: links.requestPaint()
                onClicked: page.openNode(node)
            }

            // The other devices on a ring around it.
            ZigbeeNodesProxy {
                id: ringNodes
                zigbeeNodes: page.nodes
                showCoordinator: false
            }

            Repeater {
                id: ringItems
                objectName: "zigbeeTopologyNodes"
                model: ringNodes
                onCountChanged: links.requestPaint()

                delegate: ZigbeeTopologyNode {
                    readonly property real angle: 2 * Math.PI * index / Math.max(1, ringItems.count) - Math.PI / 2
                    node: ringNodes.get(index)
                    centerX: area.width / 2 + area.radius * Math.cos(angle)
                    centerY: area.height / 2 + area.radius * Math.sin(angle)
                    onCenterXChanged: links.requestPaint()
                    onCenterYChanged: links.requestPaint()
                    onNeighborsChanged: links.requestPaint()
                    onClicked: page.openNode(node)
                }
            }
        }
    }
}
