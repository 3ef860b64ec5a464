import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One device of a Zigbee network: what it is, its endpoints with their
// clusters, its bindings (made and removed here) and its neighbors and
// routes.
Item {
    id: page
    objectName: "zigbeeNodePage"

    property ZigbeeManager manager: null
    property ZigbeeNetwork network: null
    property ZigbeeNode node: null
    property StackView stack: null
    readonly property string title: node ? ((node.manufacturer + " " + node.model).trim() || node.ieeeAddress)
                                         : qsTr("Zigbee device")

    // The answers to making and removing bindings, under the bindings.
    RequestTracker {
        id: bindingReplies
    }

    ZigbeeTexts {
        id: texts
    }

    // The devices of the network are known once their list is in: until
    // then none is offered as the target of a binding.
    readonly property bool nodesIn: network !== null && network.nodesState === ListState.In

    // The devices a binding may lead to.
    ZigbeeNodesProxy {
        id: targetNodes
        objectName: "zigbeeBindingTargets"
        zigbeeNodes: page.network ? page.network.nodes : null
        hiddenIeeeAddress: page.node ? page.node.ieeeAddress : ""
    }

    function nodeName(ieeeAddress) {
        var other = page.network ? page.network.nodes.getNode(ieeeAddress) : null
        if (!other)
            return ieeeAddress
        return (other.manufacturer + " " + other.model).trim() || ieeeAddress
    }

    function neighborName(networkAddress) {
        var other = page.network ? page.network.nodes.getNodeByNetworkAddress(networkAddress) : null
        var name = other ? ((other.manufacturer + " " + other.model).trim() || other.ieeeAddress) : qsTr("unknown device")
        return texts.hex16(networkAddress) + " · " + name
    }

    function sent(commandId, label) {
        bindingReplies.clear()
        bindingReplies.send(commandId, label, texts.errorText(-1))
    }

    Connections {
        target: page.manager
        function onCreateBindingReply(commandId, error) { bindingReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError) }
        function onRemoveBindingReply(commandId, error) { bindingReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError) }
    }

    Label {
        objectName: "zigbeeNodeGone"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: !page.node
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This device is no longer in the network.")
    }

    Flickable {
        id: view
        objectName: "zigbeeNodeFlickable"
        anchors.fill: parent
        visible: page.node !== null
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingSmall

            // The values wrap: a long model name or address would
            // otherwise widen the page past a narrow window.
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Style.spacingLarge
                rowSpacing: Style.spacingTiny
                Label { text: qsTr("IEEE address"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; objectName: "zigbeeNodeAddress"; text: page.node ? page.node.ieeeAddress : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Network address"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? texts.hex16(page.node.networkAddress) : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Type"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? texts.nodeTypeText(page.node.type) : "" }
                Label { text: qsTr("State"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? texts.nodeStateText(page.node.state) : "" }
                Label { text: qsTr("Manufacturer"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? page.node.manufacturer : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Model"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? page.node.model : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Version"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? page.node.version : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Reachable"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node && page.node.reachable ? qsTr("Yes") : qsTr("No") }
                Label { text: qsTr("Receiver on when idle"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node && page.node.rxOnWhenIdle ? qsTr("Yes") : qsTr("No") }
                Label { text: qsTr("Link quality"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? qsTr("%1 %").arg(Math.round(page.node.lqi * 100 / 255)) : "" }
                Label { text: qsTr("Last seen"); color: Style.secondaryColor }
                Label { Layout.fillWidth: true; wrapMode: Text.WrapAtWordBoundaryOrAnywhere; text: page.node ? texts.lastSeenText(page.node.lastSeen) : "" }
            }

            Label {
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Endpoints")
                font.bold: true
                color: Style.accentColor
            }
            Repeater {
                model: page.node ? page.node.endpoints : []
                delegate: Frame {
                    id: endpointFrame
                    objectName: "zigbeeEndpoint_" + modelData.endpointId
                    Layout.fillWidth: true
                    readonly property ZigbeeNodeEndpoint endpoint: modelData
                    background: Rectangle {
                        radius: Style.radiusLarge
                        color: Style.tileColor
                    }
                    ColumnLayout {
                        width: parent.width
                        spacing: Style.spacingSmall
                        Label {
                            textFormat: Text.PlainText
                            text: qsTr("Endpoint %1").arg(endpointFrame.endpoint.endpointId)
                            font.bold: true
                        }
                        Label {
                            text: qsTr("Input clusters")
                            color: Style.secondaryColor
                            visible: endpointFrame.endpoint.inputClusters.length > 0
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: Style.spacingSmall
                            Repeater {
                                model: endpointFrame.endpoint.inputClusters
                                delegate: Label {
                                    objectName: "zigbeeInputCluster"
                                    text: texts.clusterText(modelData.clusterId)
                                    textFormat: Text.PlainText
                                    leftPadding: Style.spacingSmall
                                    rightPadding: Style.spacingSmall
                                    background: Rectangle { radius: 4; color: Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.18) }
                                }
                            }
                        }
                        Label {
                            text: qsTr("Output clusters")
                            color: Style.secondaryColor
                            visible: endpointFrame.endpoint.outputClusters.length > 0
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: Style.spacingSmall
                            Repeater {
                                model: endpointFrame.endpoint.outputClusters
                                delegate: Label {
                                    objectName: "zigbeeOutputCluster"
                                    text: texts.clusterText(modelData.clusterId)
                                    textFormat: Text.PlainText
                                    leftPadding: Style.spacingSmall
                                    rightPadding: Style.spacingSmall
                                    background: Rectangle { radius: 4; color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.18) }
                                }
                            }
                        }
                    }
                }
            }

            Label {
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Bindings")
                font.bold: true
                color: Style.accentColor
            }
            Label {
                visible: page.node && page.node.bindings.length === 0
                color: Style.secondaryColor
                text: qsTr("This device is bound to nothing.")
            }
            // A device's tables are the server's lists: views make only the
            // rows in sight.
            InlineList {
                objectName: "zigbeeBindingList"
                spacing: Style.spacingSmall
                Layout.fillWidth: true
                maxHeight: view.height
                model: page.node ? page.node.bindings : []
                delegate: RowLayout {
                    objectName: "zigbeeBinding"
                    width: ListView.view.width
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        // A page dropped together with the settings page
                        // sees its node's bindings deleted before its rows.
                        text: !modelData ? ""
                              : modelData.type === ZigbeeNode.ZigbeeNodeBindingTypeGroup
                              ? qsTr("%1 of endpoint %2 to group %3").arg(texts.clusterText(modelData.clusterId))
                                    .arg(modelData.sourceEndpointId).arg(texts.hex16(modelData.groupAddress))
                              : qsTr("%1 of endpoint %2 to %3, endpoint %4").arg(texts.clusterText(modelData.clusterId))
                                    .arg(modelData.sourceEndpointId).arg(page.nodeName(modelData.destinationAddress))
                                    .arg(modelData.destinationEndpointId)
                    }
                    ToolButton {
                        objectName: "removeZigbeeBindingButton"
                        icon.source: "qrc:/ui/icons/delete.svg"
                        enabled: !bindingReplies.busy
                        onClicked: {
                            var binding = modelData
                            confirmDialog.ask(qsTr("Remove binding"),
                                              qsTr("Remove this binding? The device no longer controls its target directly."),
                                              qsTr("Remove"), function() {
                                                  page.sent(page.manager.removeBinding(page.network.networkUuid, binding),
                                                            qsTr("Remove the binding"))
                                              })
                        }
                    }
                }
            }

            Frame {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingSmall
                visible: page.node && page.node.endpoints.length > 0
                background: Rectangle {
                    radius: Style.radiusLarge
                    color: Style.tileColor
                }
                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: Style.spacingMedium
                    Label { text: qsTr("Endpoint") }
                    ComboBox {
                        id: sourceEndpointBox
                        objectName: "zigbeeBindingSourceEndpoint"
                        Layout.fillWidth: true
                        model: page.node ? page.node.endpoints : []
                        displayText: currentIndex >= 0 && model[currentIndex] ? qsTr("Endpoint %1").arg(model[currentIndex].endpointId) : ""
                        delegate: ItemDelegate {
                            width: sourceEndpointBox.width
                            text: qsTr("Endpoint %1").arg(modelData.endpointId)
                        }
                    }
                    Label { text: qsTr("Cluster") }
                    ComboBox {
                        id: clusterBox
                        objectName: "zigbeeBindingCluster"
                        Layout.fillWidth: true
                        readonly property ZigbeeNodeEndpoint endpoint: sourceEndpointBox.currentIndex >= 0 ? sourceEndpointBox.model[sourceEndpointBox.currentIndex] || null : null
                        model: endpoint ? endpoint.outputClusters.concat(endpoint.inputClusters) : []
                        displayText: currentIndex >= 0 && model[currentIndex] ? texts.clusterText(model[currentIndex].clusterId) : ""
                        delegate: ItemDelegate {
                            width: clusterBox.width
                            text: texts.clusterText(modelData.clusterId)
                        }
                    }
                    Label { text: qsTr("Bind to") }
                    // The second choice goes under the first where they do
                    // not fit side by side.
                    Flow {
                        Layout.fillWidth: true
                        RadioButton {
                            id: toDevice
                            objectName: "zigbeeBindToDevice"
                            text: qsTr("a device")
                            checked: true
                        }
                        RadioButton {
                            id: toGroup
                            objectName: "zigbeeBindToGroup"
                            text: qsTr("a group")
                        }
                    }
                    Label { text: qsTr("Device"); visible: toDevice.checked }
                    PlainComboBox {
                        id: targetBox
                        objectName: "zigbeeBindingTarget"
                        Layout.fillWidth: true
                        visible: toDevice.checked
                        enabled: page.nodesIn
                        model: page.nodesIn ? targetNodes : null
                        readonly property ZigbeeNode target: page.nodesIn && currentIndex >= 0 ? targetNodes.get(currentIndex) : null
                        displayText: target ? page.nodeName(target.ieeeAddress) : ""
                        // Device names come from the server: plain rows.
                        delegate: PlainItemDelegate {
                            width: targetBox.width
                            highlighted: targetBox.highlightedIndex === index
                            text: page.nodeName(targetNodes.get(index) ? targetNodes.get(index).ieeeAddress : "")
                        }
                    }
                    Label { text: qsTr("Its endpoint"); visible: targetEndpointBox.visible }
                    // The target's endpoints with the clusters they serve,
                    // so that the one the binding reaches can be told.
                    PlainComboBox {
                        id: targetEndpointBox
                        objectName: "zigbeeBindingTargetEndpoint"
                        Layout.fillWidth: true
                        visible: toDevice.checked && count > 0
                        model: targetBox.target ? targetBox.target.endpoints : []
                        readonly property ZigbeeNodeEndpoint endpoint: currentIndex >= 0 && currentIndex < count
                                                                        ? model[currentIndex] || null : null
                        displayText: endpoint ? texts.endpointText(endpoint) : ""
                        delegate: PlainItemDelegate {
                            width: targetEndpointBox.width
                            highlighted: targetEndpointBox.highlightedIndex === index
                            text: texts.endpointText(modelData)
                        }
                    }
                    Label {
                        objectName: "zigbeeBindingNoEndpoints"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        visible: toDevice.checked && targetBox.target !== null && targetEndpointBox.count === 0
                        wrapMode: Text.WordWrap
                        color: Style.secondaryColor
                        text: qsTr("This device reports no endpoints yet, so nothing can be bound to it.")
                    }
                    Label { text: qsTr("Group"); visible: toGroup.checked }
                    SpinBox {
                        id: groupAddress
                        objectName: "zigbeeBindingGroup"
                        visible: toGroup.checked
                        from: 0
                        to: 65535
                        value: 1
                        editable: true
                    }
                    Item { Layout.preferredWidth: 1 }
                    Button {
                        objectName: "zigbeeBindButton"
                        text: qsTr("Bind")
                        highlighted: true
                        enabled: !bindingReplies.busy && clusterBox.currentIndex >= 0
                                 && (toGroup.checked || (targetBox.target !== null && targetEndpointBox.endpoint !== null))
                        onClicked: {
                            var endpoint = clusterBox.endpoint
                            var cluster = clusterBox.model[clusterBox.currentIndex]
                            if (toGroup.checked)
                                page.sent(page.manager.createGroupBinding(page.network.networkUuid, page.node.ieeeAddress,
                                                                          endpoint.endpointId, cluster.clusterId, groupAddress.value),
                                          qsTr("Bind to group %1").arg(groupAddress.value))
                            else
                                page.sent(page.manager.createBinding(page.network.networkUuid, page.node.ieeeAddress,
                                                                     endpoint.endpointId, cluster.clusterId,
                                                                     targetBox.target.ieeeAddress,
                                                                     targetEndpointBox.endpoint.endpointId),
                                          qsTr("Bind to %1").arg(page.nodeName(targetBox.target.ieeeAddress)))
                        }
                    }
                }
            }

            Banner {
                objectName: "zigbeeNodeAnswer"
                Layout.fillWidth: true
                tracker: bindingReplies
            }

            Label {
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Neighbors")
                font.bold: true
                color: Style.accentColor
            }
            Label {
                visible: page.node && page.node.neighbors.length === 0
                color: Style.secondaryColor
                text: qsTr("No neighbors reported.")
            }
            InlineList {
                objectName: "zigbeeNeighborList"
                spacing: Style.spacingSmall
                Layout.fillWidth: true
                maxHeight: view.height
                model: page.node ? page.node.neighbors : []
                delegate: Label {
                    objectName: "zigbeeNeighbor"
                    width: ListView.view.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: qsTr("%1 · %2 · link %3 % · depth %4").arg(page.neighborName(modelData.networkAddress))
                              .arg(texts.relationshipText(modelData.relationship))
                              .arg(Math.round(modelData.lqi * 100 / 255)).arg(modelData.depth)
                }
            }

            Label {
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Routes")
                font.bold: true
                color: Style.accentColor
            }
            Label {
                visible: page.node && page.node.routes.length === 0
                color: Style.secondaryColor
                text: qsTr("No routes reported.")
            }
            InlineList {
                objectName: "zigbeeRouteList"
                spacing: Style.spacingSmall
                Layout.fillWidth: true
                maxHeight: view.height
                model: page.node ? page.node.routes : []
                delegate: Label {
                    objectName: "zigbeeRoute"
                    width: ListView.view.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: qsTr("To %1 via %2 · %3").arg(page.neighborName(modelData.destinationAddress))
                              .arg(texts.hex16(modelData.nextHopAddress)).arg(texts.routeStatusText(modelData.status))
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }
}
