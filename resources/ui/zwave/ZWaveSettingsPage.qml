import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's Z-Wave networks: each with its home id, its controller and
// its state; adding one on a serial port of the server, and resetting or
// removing one.
Item {
    id: page
    objectName: "zwaveSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Z-Wave")

    // The answers to resetting and removing networks.
    RequestTracker {
        id: networkReplies
    }

    ZWaveManager {
        id: zwaveManager
        objectName: "zwaveManager"
        engine: page.engine
    }

    ZWaveTexts {
        id: texts
    }

    // The server's answers, once they are in.
    readonly property bool available: zwaveManager.listStates.available === ListState.In && zwaveManager.zwaveAvailable
    readonly property bool networksIn: zwaveManager.listStates.networks === ListState.In

    // Whether a list is asked for, or about to be, and has not ended yet.
    function onItsWay(state) {
        return state === undefined || state === ListState.Unasked || state === ListState.OnItsWay
    }

    function sent(commandId, label) {
        networkReplies.clear()
        networkReplies.send(commandId, label, texts.errorText(-1))
    }

    function replied(commandId, error) {
        networkReplies.answer(commandId, texts.errorText(error), error === ZWaveManager.ZWaveErrorNoError)
    }

    Connections {
        target: zwaveManager
        function onRemoveNetworkReply(commandId, error) { page.replied(commandId, error) }
        function onFactoryResetNetworkReply(commandId, error) { page.replied(commandId, error) }
        function onSoftResetControllerReply(commandId, error) { page.replied(commandId, error) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BusyIndicator {
            objectName: "zwaveBusy"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Style.spacingHuge
            visible: running
            running: zwaveManager.fetchingData
        }

        // Whether the server has Z-Wave and networks on it is known only
        // once both answers came: until then, or where one failed, the page
        // says that, never that there is none. Only networks it does not
        // offer say that it offers no Z-Wave: a server that cannot be asked
        // whether it has it has none for a new network, which is its answer.
        ListPlaceholder {
            id: networksPlaceholder
            objectName: "zwaveNetworksPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            loading: page.onItsWay(zwaveManager.listStates.available) || page.onItsWay(zwaveManager.listStates.networks)
            fetches: zwaveManager
            lists: ["available", "networks"]
            states: ({
                "available": zwaveManager.listStates.available === ListState.NotOffered
                             ? ListState.In : zwaveManager.listStates.available,
                "networks": zwaveManager.listStates.networks
            })
            count: networkList.count
            notOfferedText: qsTr("This server offers no Z-Wave.")
            emptyText: page.available
                       ? qsTr("There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.")
                       : qsTr("This server offers no Z-Wave.")
        }

        Banner {
            objectName: "zwaveSettingsAnswer"
            Layout.fillWidth: true
            Layout.maximumWidth: Style.contentWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            Layout.bottomMargin: 0
            tracker: networkReplies
        }

        ListView {
            id: networkList
            objectName: "zwaveNetworkList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // What the networks say is drawn from their list once it is in.
            visible: page.networksIn
            clip: true
            spacing: Style.spacing
            topMargin: Style.spacingMedium
            bottomMargin: Style.spacingMedium
            model: zwaveManager.networks
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: networkDelegate
                objectName: "zwaveNetwork_" + model.serialPort
                width: Math.min(networkList.width - 2 * Style.pageMargin, Style.contentWidth)
                x: (networkList.width - width) / 2
                readonly property ZWaveNetwork network: zwaveManager.networks.get(index)

                SerialPortsProxy {
                    id: port
                    serialPorts: zwaveManager.serialPorts
                    systemLocationFilter: model.serialPort
                }

                background: Rectangle {
                    radius: Style.radiusLarge
                    color: networkDelegate.down ? Qt.darker(Style.tileColor, 1.1) : Style.tileColor
                }

                contentItem: ColumnLayout {
                    spacing: Style.spacingSmall
                    RowLayout {
                        spacing: Style.spacing
                        Rectangle {
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            radius: width / 2
                            color: model.networkState === ZWaveNetwork.ZWaveNetworkStateOnline ? Style.accentColor
                                   : model.networkState === ZWaveNetwork.ZWaveNetworkStateError ? Style.errorColor
                                   : Style.secondaryColor
                        }
                        Label {
                            objectName: "zwaveNetworkTitle"
                            Layout.fillWidth: true
                            text: port.count > 0 && port.get(0).description.length > 0 ? port.get(0).description
                                                                                       : model.serialPort
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                        }
                        Label {
                            objectName: "zwaveNetworkState"
                            text: texts.networkStateText(model.networkState)
                            textFormat: Text.PlainText
                            color: Style.secondaryColor
                        }
                        ToolButton {
                            objectName: "zwaveNetworkMenuButton"
                            icon.source: "qrc:/ui/icons/more.svg"
                            onClicked: networkMenu.open()

                            FittingMenu {
                                id: networkMenu
                                MenuItem {
                                    objectName: "zwaveFactoryResetItem"
                                    text: qsTr("Factory reset")
                                    onTriggered: {
                                        resetDialog.network = networkDelegate.network
                                        resetDialog.open()
                                    }
                                }
                                MenuItem {
                                    objectName: "zwaveRemoveNetworkItem"
                                    text: qsTr("Remove network")
                                    onTriggered: {
                                        removeDialog.network = networkDelegate.network
                                        removeDialog.open()
                                    }
                                }
                            }
                        }
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: Style.spacingLarge
                        rowSpacing: Style.spacingTiny
                        Label { text: qsTr("Home ID"); color: Style.secondaryColor }
                        Label { objectName: "zwaveHomeId"; text: texts.homeIdText(model.homeId); textFormat: Text.PlainText }
                        Label { text: qsTr("Controller"); color: Style.secondaryColor }
                        Label {
                            objectName: "zwaveController"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: networkDelegate.network ? texts.controllerText(networkDelegate.network.isPrimaryController,
                                                                                 networkDelegate.network.isBridgeController,
                                                                                 networkDelegate.network.isStaticUpdateController) : ""
                            wrapMode: Text.WordWrap
                        }
                        Label { text: qsTr("Z-Wave Plus"); color: Style.secondaryColor }
                        Label { objectName: "zwaveIsZWavePlus"; text: texts.yesNo(model.isZWavePlus) }
                        Label { text: qsTr("Serial port"); color: Style.secondaryColor }
                        Label { text: model.serialPort; textFormat: Text.PlainText }
                    }
                    // Says nothing once the network's devices are in: the
                    // network's page lists them.
                    ListPlaceholder {
                        objectName: "zwaveNodesPlaceholder_" + model.serialPort
                        Layout.fillWidth: true
                        padding: 0
                        loading: !networkDelegate.network || page.onItsWay(networkDelegate.network.nodesState)
                        fetches: networkDelegate.network
                        lists: ["nodes"]
                        states: networkDelegate.network ? networkDelegate.network.listStates : ({})
                        count: 1
                        loadingText: qsTr("Loading the devices…")
                        notOfferedText: qsTr("This server does not list the devices of its Z-Wave networks.")
                    }
                }

                onClicked: page.stack.push(Qt.resolvedUrl("ZWaveNetworkPage.qml"),
                                           {"manager": zwaveManager, "network": network, "stack": page.stack})
            }
        }

        Button {
            objectName: "addZWaveNetworkButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            visible: page.networksIn && page.available
            text: qsTr("Add a network")
            icon.source: "qrc:/ui/icons/add.svg"
            highlighted: true
            onClicked: page.stack.push(Qt.resolvedUrl("ZWaveAddNetworkPage.qml"),
                                       {"manager": zwaveManager, "stack": page.stack})
        }
    }

    ConfirmationDialog {
        id: resetDialog
        objectName: "zwaveFactoryResetDialog"
        actionText: qsTr("Reset")
        property ZWaveNetwork network: null
        title: qsTr("Factory reset")
        text: qsTr("Reset the controller of this network to factory settings? All devices leave the network and must be included again.")
        onAccepted: {
            if (network)
                page.sent(zwaveManager.factoryResetNetwork(network.networkUuid),
                          qsTr("Reset the network"))
        }
    }
    ConfirmationDialog {
        id: removeDialog
        objectName: "zwaveRemoveNetworkDialog"
        actionText: qsTr("Remove")
        property ZWaveNetwork network: null
        title: qsTr("Remove network")
        text: qsTr("Remove this network from the server? Its devices must be included in a new network again.")
        onAccepted: {
            if (network)
                page.sent(zwaveManager.removeNetwork(network.networkUuid), qsTr("Remove the network"))
        }
    }
}
