import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One Z-Wave network: its devices with the newest on top and how many are
// disconnected; including and excluding a device while the network waits
// for it, and removing a device that has failed.
Item {
    id: page
    objectName: "zwaveNetworkPage"

    property ZWaveManager manager: null
    property ZWaveNetwork network: null
    property StackView stack: null
    readonly property string title: qsTr("Z-Wave network")

    // Set once the server removed the network (the object then goes).
    readonly property bool gone: network === null
    readonly property bool online: network !== null && network.networkState === ZWaveNetwork.ZWaveNetworkStateOnline
    // What acts on the devices, or counts them, waits until they are in.
    readonly property bool nodesIn: network !== null && network.nodesState === ListState.In

    // The answers to including, excluding and removing devices, and to
    // cancelling the wait.
    RequestTracker {
        id: deviceReplies
    }

    ZWaveTexts {
        id: texts
    }

    ZWaveNodesProxy {
        id: devices
        objectName: "zwaveDevicesProxy"
        zwaveNodes: page.network ? page.network.nodes : null
        showController: false
        newOnTop: true
    }

    // The search keeps the order above: devices just included stay on top.
    TextSearchProxy {
        id: shownDevices
        objectName: "shownZWaveDevices"
        list: devices
        filterText: deviceSearch.text
        searchKeys: ["name", "productName", "manufacturerName", "nodeId"]
    }

    ZWaveNodesProxy {
        id: disconnected
        objectName: "zwaveDisconnectedProxy"
        zwaveNodes: page.network ? page.network.nodes : null
        showController: false
        showOnline: false
    }

    // An inclusion, exclusion or removal under way on the controller is
    // cancelled first, so that the new one is not refused.
    function start(request, label) {
        deviceReplies.clear()
        manager.cancelPendingOperation(network.networkUuid)
        deviceReplies.send(request(network.networkUuid), label, texts.errorText(-1))
    }

    function replied(commandId, error) {
        deviceReplies.answer(commandId, texts.errorText(error), error === ZWaveManager.ZWaveErrorNoError)
    }

    // Only a failed cancel is worth words: the dialog closes anyway.
    function cancelWaiting() {
        deviceReplies.clear()
        deviceReplies.send(manager.cancelPendingOperation(network.networkUuid), qsTr("Stop waiting"), texts.errorText(-1))
    }

    // The dialogs follow the network's state as the server reports it.
    function followWaiting() {
        if (network && network.waitingForNodeAddition)
            inclusionDialog.open()
        else
            inclusionDialog.close()
        if (network && network.waitingForNodeRemoval)
            exclusionDialog.open()
        else
            exclusionDialog.close()
    }

    Component.onCompleted: followWaiting()

    Connections {
        target: page.network
        function onWaitingForNodeAdditionChanged() { page.followWaiting() }
        function onWaitingForNodeRemovalChanged() { page.followWaiting() }
    }

    Connections {
        target: page.manager
        function onAddNodeReply(commandId, error) { page.replied(commandId, error) }
        function onRemoveNodeReply(commandId, error) { page.replied(commandId, error) }
        function onRemoveFailedNodeReply(commandId, error) { page.replied(commandId, error) }
        function onCancelPendingOperationReply(commandId, error) {
            if (deviceReplies.answer(commandId, texts.errorText(error), error === ZWaveManager.ZWaveErrorNoError) && error === ZWaveManager.ZWaveErrorNoError)
                deviceReplies.clear()
        }
    }

    Label {
        objectName: "zwaveNetworkGone"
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

        Label {
            objectName: "zwaveNetworkSummary"
            Layout.fillWidth: true
            text: page.network ? qsTr("%1 · home ID %2 · %3").arg(texts.networkStateText(page.network.networkState))
                                     .arg(texts.homeIdText(page.network.homeId))
                                     .arg(texts.controllerText(page.network.isPrimaryController, page.network.isBridgeController,
                                                               page.network.isStaticUpdateController)) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.secondaryColor
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spacing
            Button {
                objectName: "zwaveIncludeButton"
                enabled: page.online && page.nodesIn && !deviceReplies.busy
                highlighted: true
                text: qsTr("Include a device")
                icon.source: "qrc:/ui/icons/add.svg"
                // Its dialog tells that the network waits.
                onClicked: page.start(function(networkUuid) { return page.manager.addNode(networkUuid) },
                                      qsTr("Start including a device"))
            }
            Button {
                objectName: "zwaveExcludeButton"
                enabled: page.online && page.nodesIn && !deviceReplies.busy
                text: qsTr("Exclude a device")
                onClicked: page.start(function(networkUuid) { return page.manager.removeNode(networkUuid) },
                                      qsTr("Start excluding a device"))
            }
        }

        // The devices are known once their list came: until then, where it
        // failed or where the server does not list them, the page says
        // that, never that all are connected.
        ListPlaceholder {
            id: devicesPlaceholder
            objectName: "zwaveNoDevicesHint"
            Layout.fillWidth: true
            loading: page.network === null || page.network.nodesState === ListState.Unasked
                     || page.network.nodesState === ListState.OnItsWay
            fetches: page.network
            lists: ["nodes"]
            states: page.network ? page.network.listStates : ({})
            count: devices.count
            loadingText: qsTr("Loading the devices…")
            notOfferedText: qsTr("This server does not list the devices of its Z-Wave networks.")
            emptyText: qsTr("No device has been included in this network yet. Include one with the button above.")
        }

        Label {
            objectName: "zwaveDisconnectedCount"
            Layout.fillWidth: true
            visible: devicesPlaceholder.isIn
            wrapMode: Text.WordWrap
            color: disconnected.count > 0 ? Style.errorColor : Style.secondaryColor
            textFormat: Text.PlainText
            text: disconnected.count === 0 ? qsTr("All devices are connected.")
                  : qsTr("%n device(s) disconnected", "", disconnected.count)
        }

        Banner {
            objectName: "zwaveNetworkAnswer"
            Layout.fillWidth: true
            tracker: deviceReplies
        }

        TextField {
            id: deviceSearch
            objectName: "zwaveDeviceSearch"
            Layout.fillWidth: true
            visible: page.nodesIn && devices.count > 0
            placeholderText: qsTr("Search by name, product or maker")
            selectByMouse: true
        }

        Label {
            objectName: "zwaveNoDeviceMatches"
            Layout.fillWidth: true
            visible: page.nodesIn && devices.count > 0 && shownDevices.count === 0
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("No device matches the search.")
        }

        ListView {
            id: deviceList
            objectName: "zwaveDeviceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownDevices
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: deviceDelegate
                // Read from the node itself: the role "model" would hide the
                // delegate's model object.
                readonly property ZWaveNode node: shownDevices.get(index)
                readonly property string name: !node ? ""
                                                : node.name.length > 0 ? node.name
                                                : node.productName.length > 0 ? node.productName
                                                : qsTr("Device %1").arg(node.nodeId)
                objectName: "zwaveDevice_" + (node ? node.nodeId : "")
                width: deviceList.width

                contentItem: RowLayout {
                    spacing: Style.spacingMedium
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        radius: width / 2
                        color: deviceDelegate.node && deviceDelegate.node.reachable ? Style.accentColor
                                                                                     : Style.errorColor
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: deviceDelegate.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                        }
                        Label {
                            Layout.fillWidth: true
                            text: !deviceDelegate.node ? ""
                                  : texts.nodeSummary(deviceDelegate.node.deviceType, deviceDelegate.node.failed,
                                                      deviceDelegate.node.reachable, deviceDelegate.node.sleeping,
                                                      deviceDelegate.node.linkQuality)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: deviceDelegate.node && deviceDelegate.node.failed ? Style.errorColor
                                                                                      : Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    BusyIndicator {
                        Layout.preferredWidth: Style.iconSize
                        Layout.preferredHeight: Style.iconSize
                        visible: running
                        running: deviceDelegate.node !== null && !deviceDelegate.node.initialized
                    }
                    ToolButton {
                        objectName: "removeFailedZWaveDeviceButton"
                        visible: page.nodesIn && deviceDelegate.node !== null && deviceDelegate.node.failed
                        icon.source: "qrc:/ui/icons/delete.svg"
                        onClicked: {
                            removeFailedDialog.nodeId = deviceDelegate.node.nodeId
                            removeFailedDialog.deviceName = deviceDelegate.name
                            removeFailedDialog.text = qsTr("Remove %1 from the network? The device has failed and does not answer any more.")
                                                          .arg(deviceDelegate.name)
                            removeFailedDialog.open()
                        }
                    }
                }
                onClicked: page.stack.push(Qt.resolvedUrl("ZWaveNodePage.qml"),
                                           {"network": page.network, "node": node, "stack": page.stack})
            }
        }
    }

    ConfirmationDialog {
        id: removeFailedDialog
        objectName: "removeFailedZWaveDeviceDialog"
        actionText: qsTr("Remove")
        property int nodeId: -1
        property string deviceName: ""
        title: qsTr("Remove failed device")
        onAccepted: page.start(function(networkUuid) { return page.manager.removeFailedNode(networkUuid, nodeId) },
                               qsTr("Remove %1").arg(deviceName))
    }

    ZWaveWaitingDialog {
        id: inclusionDialog
        objectName: "zwaveInclusionDialog"
        title: qsTr("Include a device")
        text: qsTr("The network waits for a new device. Start the inclusion on the device, usually by pressing its button.")
        onRejected: page.cancelWaiting()
    }

    ZWaveWaitingDialog {
        id: exclusionDialog
        objectName: "zwaveExclusionDialog"
        title: qsTr("Exclude a device")
        text: qsTr("The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.")
        onRejected: page.cancelWaiting()
    }
}
