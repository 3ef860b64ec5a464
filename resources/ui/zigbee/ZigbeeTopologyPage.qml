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
    // The devices and their links are drawn, counted and refreshed once
    // their list is in.
    readonly property bool nodesIn: network !== null && network.nodesState === ListState.In

    ZigbeeTexts {
        id: texts
    }

    function openNode(node) {
        page.stack.push(Qt.resolvedUrl("ZigbeeNodePage.qml"),
                        {"manager": page.manager, "network": page.network, "node": node, "stack": page.stack})
    }

    // The lines between the devices, placed on the unit circle.
    ZigbeeTopology {
        id: topology
        nodes: page.nodes
    }

    Label {
        objectName: "zigbeeTopologyTooLarge"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.pageMargin
        visible: page.nodesIn && !topology.drawn
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This network has %n device(s), too many to draw. The network's page lists them all.", "",
                   page.nodes ? page.nodes.count : 0)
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
        anchors.margins: Style.spacingMedium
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
                visible: page.nodesIn
                text: qsTr("Refresh")
                onClicked: page.manager.refreshNeighborTables(page.network.networkUuid)
            }
        }

        ListPlaceholder {
            objectName: "zigbeeTopologyPlaceholder"
            Layout.fillWidth: true
            loading: page.network === null || page.network.nodesState === ListState.Unasked
                     || page.network.nodesState === ListState.OnItsWay
            fetches: page.network
            lists: ["nodes"]
            states: page.network ? page.network.listStates : ({})
            count: 1
            loadingText: qsTr("Loading the devices…")
            notOfferedText: qsTr("This server does not list the devices of its Zigbee networks.")
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.nodesIn
            readonly property real radius: Math.max(40, Math.min(width, height) / 2 - 48)

            // Each line a thin bar from one device to the other; a stronger
            // link draws a thicker, less transparent line.
            Repeater {
                id: links
                objectName: "zigbeeTopologyLinks"
                // Empty where the network is too large to draw.
                model: topology
                delegate: Rectangle {
                    readonly property real x1: area.width / 2 + area.radius * model.fromX
                    readonly property real y1: area.height / 2 + area.radius * model.fromY
                    readonly property real x2: area.width / 2 + area.radius * model.toX
                    readonly property real y2: area.height / 2 + area.radius * model.toY
                    x: x1
                    y: y1 - height / 2
                    width: Math.sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1))
                    height: 1 + 5 * model.quality
                    transformOrigin: Item.Left
                    rotation: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
                    color: Style.accentColor
                    opacity: 0.25 + 0.75 * model.quality
                }
            }

            // The coordinator, which always has the network address 0, in
            // the middle.
            ZigbeeTopologyNode {
                id: coordinatorItem
                node: page.nodes && page.nodes.count >= 0 ? page.nodes.getNodeByNetworkAddress(0) : null
                visible: node !== null && topology.drawn
                centerX: area.width / 2
                centerY: area.height / 2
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
                model: topology.drawn ? ringNodes : null

                delegate: ZigbeeTopologyNode {
                    readonly property point place: topology.ringPlace(index, ringItems.count)
                    node: ringNodes.get(index)
                    centerX: area.width / 2 + area.radius * place.x
                    centerY: area.height / 2 + area.radius * place.y
                    onClicked: page.openNode(node)
                }
            }
        }
    }
}
