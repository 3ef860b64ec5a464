import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One Zigbee network: opening it for new devices with the seconds left, its
// devices with the newest on top, and removing devices, resetting and
// removing the network.
Item {
    id: page
    objectName: "zigbeeNetworkPage"

    property ZigbeeManager manager: null
    property ZigbeeNetwork network: null
    property StackView stack: null
    readonly property string title: qsTr("Zigbee network")

    // Set once the server removed the network (the object then goes).
    readonly property bool gone: network === null

    // The answers to removing a device, resetting and removing the network.
    RequestTracker {
        id: networkReplies
    }

    readonly property bool open: network !== null && network.permitJoiningRemaining > 0
    // What acts on the devices, or counts them, waits until they are in.
    readonly property bool nodesIn: network !== null && network.nodesState === ListState.In

    ZigbeeTexts {
        id: texts
    }

    ZigbeeNodesProxy {
        id: nodes
        objectName: "zigbeeNodesProxy"
        zigbeeNodes: page.network ? page.network.nodes : null
        showCoordinator: false
        newOnTop: true
    }

    // The search keeps the order above: devices that just joined stay on top.
    TextSearchProxy {
        id: shownNodes
        objectName: "shownZigbeeNodes"
        list: nodes
        filterText: nodeSearch.text
        searchKeys: ["manufacturer", "model", "ieeeAddress"]
    }

    function send(commandId, label) {
        networkReplies.clear()
        networkReplies.send(commandId, label)
    }

    Connections {
        target: page.manager
        function onRemoveNodeReply(commandId, error) {
            networkReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError)
        }
        function onFactoryResetNetworkReply(commandId, error) {
            networkReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError)
        }
        function onRemoveNetworkReply(commandId, error) {
            if (!networkReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError))
                return
            if (error === ZigbeeManager.ZigbeeErrorNoError && page.stack && page.stack.currentItem === page)
                page.stack.pop()
        }
    }

    Label {
        objectName: "zigbeeNetworkGone"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: page.gone
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This network is no longer on the server.")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacingMedium
        visible: !page.gone
        spacing: Style.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spacing
            Label {
                Layout.fillWidth: true
                text: page.network ? qsTr("%1 · channel %2 · PAN ID %3")
                                         .arg(texts.networkStateText(page.network.networkState))
                                         .arg(page.network.channel).arg(texts.hex16(page.network.panId)) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Style.secondaryColor
            }
            Button {
                objectName: "zigbeeTopologyButton"
                text: qsTr("Topology")
                flat: true
                onClicked: page.stack.push(Qt.resolvedUrl("ZigbeeTopologyPage.qml"),
                                           {"manager": page.manager, "network": page.network, "stack": page.stack})
            }
        }

        Frame {
            Layout.fillWidth: true
            background: Rectangle {
                radius: Style.radiusLarge
                color: Style.tileColor
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: Style.spacingSmall
                Label {
                    objectName: "zigbeePermitJoinText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: page.open ? qsTr("Open for %1 s").arg(page.network.permitJoiningRemaining)
                                    : qsTr("New devices cannot join now.")
                }
                ProgressBar {
                    objectName: "zigbeePermitJoinProgress"
                    Layout.fillWidth: true
                    visible: page.open
                    from: 0
                    to: 1
                    value: page.open && page.network.permitJoiningDuration > 0
                           ? page.network.permitJoiningRemaining / page.network.permitJoiningDuration : 0
                }
                RowLayout {
                    Button {
                        objectName: "zigbeeOpenButton"
                        visible: !page.open
                        enabled: page.nodesIn && page.network.networkState === ZigbeeNetwork.ZigbeeNetworkStateOnline
                        highlighted: true
                        text: qsTr("Open for new devices")
                        onClicked: page.manager.setPermitJoin(page.network.networkUuid, 120)
                    }
                    Button {
                        objectName: "zigbeeExtendButton"
                        visible: page.open
                        text: qsTr("Extend")
                        onClicked: page.manager.setPermitJoin(page.network.networkUuid, 254)
                    }
                    Button {
                        objectName: "zigbeeCloseButton"
                        visible: page.open
                        text: qsTr("Close")
                        onClicked: page.manager.setPermitJoin(page.network.networkUuid, 0)
                    }
                }
            }
        }

        Banner {
            objectName: "zigbeeNetworkAnswer"
            Layout.fillWidth: true
            tracker: networkReplies
        }

        TextField {
            id: nodeSearch
            objectName: "zigbeeNodeSearch"
            Layout.fillWidth: true
            visible: page.nodesIn && nodes.count > 0
            placeholderText: qsTr("Search by maker, model or address")
            selectByMouse: true
        }

        ListPlaceholder {
            objectName: "zigbeeNoNodesHint"
            Layout.fillWidth: true
            loading: page.network === null || page.network.nodesState === ListState.Unasked
                     || page.network.nodesState === ListState.OnItsWay
            fetches: page.network
            lists: ["nodes"]
            states: page.network ? page.network.listStates : ({})
            count: nodeList.count
            loadingText: qsTr("Loading the devices…")
            notOfferedText: qsTr("This server does not list the devices of its Zigbee networks.")
            emptyText: nodes.count > 0 ? qsTr("No device matches the search.")
                                       : qsTr("No device has joined this network yet.")
        }

        ListView {
            id: nodeList
            objectName: "zigbeeNodeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownNodes
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: nodeDelegate
                // Read from the node itself: the role "model" would hide the
                // delegate's model object.
                readonly property ZigbeeNode node: shownNodes.get(index)
                readonly property string name: node ? ((node.manufacturer + " " + node.model).trim() || node.ieeeAddress) : ""
                objectName: "zigbeeNode_" + (node ? node.ieeeAddress : "")
                width: nodeList.width

                contentItem: RowLayout {
                    spacing: Style.spacingMedium
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        radius: width / 2
                        color: nodeDelegate.node && nodeDelegate.node.reachable ? Style.accentColor : Style.errorColor
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: nodeDelegate.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                        }
                        Label {
                            Layout.fillWidth: true
                            text: !nodeDelegate.node ? ""
                                  : qsTr("%1 · %2 · link %3 % · last seen %4")
                                      .arg(texts.nodeTypeText(nodeDelegate.node.type))
                                      .arg(nodeDelegate.node.reachable ? qsTr("reachable") : qsTr("unreachable"))
                                      .arg(Math.round(nodeDelegate.node.lqi * 100 / 255))
                                      .arg(texts.lastSeenText(nodeDelegate.node.lastSeen))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    ToolButton {
                        objectName: "removeZigbeeNodeButton"
                        visible: page.nodesIn
                        icon.source: "qrc:/ui/icons/delete.svg"
                        onClicked: {
                            removeNodeDialog.ieeeAddress = nodeDelegate.node.ieeeAddress
                            removeNodeDialog.text = qsTr("Remove %1 from the network?").arg(nodeDelegate.name)
                            removeNodeDialog.open()
                        }
                    }
                }
                onClicked: page.stack.push(Qt.resolvedUrl("ZigbeeNodePage.qml"),
                                           {"manager": page.manager, "network": page.network, "node": node,
                                            "stack": page.stack})
            }
        }

        // Side by side where they fit, else one above the other: the
        // words of some languages are too long for a narrow window.
        GridLayout {
            id: networkActions
            Layout.alignment: Qt.AlignHCenter
            columns: resetButton.implicitWidth + removeButton.implicitWidth + columnSpacing <= parent.width ? 2 : 1
            Button {
                id: resetButton
                objectName: "zigbeeFactoryResetButton"
                text: qsTr("Factory reset")
                flat: true
                onClicked: resetDialog.open()
            }
            Button {
                id: removeButton
                objectName: "zigbeeRemoveNetworkButton"
                text: qsTr("Remove network")
                flat: true
                Material.foreground: Style.errorColor
                onClicked: removeNetworkDialog.open()
            }
        }
    }

    ConfirmationDialog {
        id: removeNodeDialog
        objectName: "removeZigbeeNodeDialog"
        actionText: qsTr("Remove")
        property string ieeeAddress: ""
        title: qsTr("Remove device")
        onAccepted: page.send(page.manager.removeNode(page.network.networkUuid, ieeeAddress), qsTr("Remove the device"))
    }
    ConfirmationDialog {
        id: resetDialog
        objectName: "zigbeeFactoryResetDialog"
        actionText: qsTr("Reset")
        title: qsTr("Factory reset")
        text: qsTr("Reset this network to factory settings? All devices leave it and must join again.")
        onAccepted: page.send(page.manager.factoryResetNetwork(page.network.networkUuid), qsTr("Reset the network"))
    }
    ConfirmationDialog {
        id: removeNetworkDialog
        objectName: "zigbeeRemoveNetworkDialog"
        actionText: qsTr("Remove")
        title: qsTr("Remove network")
        text: qsTr("Remove this network from the server? Its devices must join a new network again.")
        onAccepted: page.send(page.manager.removeNetwork(page.network.networkUuid), qsTr("Remove the network"))
    }
}
