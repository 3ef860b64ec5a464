import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's Zigbee networks: each with its radio settings, its adapter
// and how many of its devices are out of reach; a way to add one.
Item {
    id: page
    objectName: "zigbeeSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Zigbee")

    ZigbeeManager {
        id: zigbeeManager
        objectName: "zigbeeManager"
        engine: page.engine
    }

    ZigbeeTexts {
        id: texts
    }

    // The server's answers, once they are in.
    readonly property bool available: zigbeeManager.listStates.backends === ListState.In
                                      && zigbeeManager.availableBackends.length > 0
    readonly property bool networksIn: zigbeeManager.listStates.networks === ListState.In

    // Whether a list is asked for, or about to be, and has not ended yet.
    function onItsWay(state) {
        return state === undefined || state === ListState.Unasked || state === ListState.OnItsWay
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BusyIndicator {
            objectName: "zigbeeBusy"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Style.spacingHuge
            visible: running
            running: zigbeeManager.fetchingData
        }

        // Whether the server has Zigbee and networks on it is known only
        // once both lists came: until then, or where one failed, the page
        // says that, never that there is none. Only networks it does not
        // offer say that it offers no Zigbee: a server that knows no
        // back-ends has none for a new network, which is its answer.
        ListPlaceholder {
            id: networksPlaceholder
            objectName: "zigbeeNetworksPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            loading: page.onItsWay(zigbeeManager.listStates.backends) || page.onItsWay(zigbeeManager.listStates.networks)
            fetches: zigbeeManager
            lists: ["backends", "networks"]
            states: ({
                "backends": zigbeeManager.listStates.backends === ListState.NotOffered
                            ? ListState.In : zigbeeManager.listStates.backends,
                "networks": zigbeeManager.listStates.networks
            })
            count: networkList.count
            notOfferedText: qsTr("This server offers no Zigbee.")
            emptyText: page.available ? qsTr("There is no Zigbee network yet. Add one on a free adapter of the server.")
                                      : qsTr("This server offers no Zigbee.")
        }

        ListView {
            id: networkList
            objectName: "zigbeeNetworkList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // What the networks say is drawn from their list once it is in.
            visible: page.networksIn
            clip: true
            spacing: Style.spacing
            topMargin: Style.spacingMedium
            bottomMargin: Style.spacingMedium
            model: zigbeeManager.networks
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: networkDelegate
                objectName: "zigbeeNetwork_" + model.serialPort
                width: Math.min(networkList.width - 2 * Style.pageMargin, Style.contentWidth)
                x: (networkList.width - width) / 2
                readonly property ZigbeeNetwork network: zigbeeManager.networks.get(index)

                ZigbeeAdaptersProxy {
                    id: adapter
                    manager: zigbeeManager
                    serialPortFilter: model.serialPort
                }
                ZigbeeNodesProxy {
                    id: disconnected
                    zigbeeNodes: networkDelegate.network ? networkDelegate.network.nodes : null
                    showCoordinator: false
                    showOnline: false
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
                            color: model.networkState === ZigbeeNetwork.ZigbeeNetworkStateOnline ? Style.accentColor
                                   : model.networkState === ZigbeeNetwork.ZigbeeNetworkStateError ? Style.errorColor
                                   : Style.secondaryColor
                        }
                        Label {
                            objectName: "zigbeeAdapterName"
                            Layout.fillWidth: true
                            text: adapter.count > 0 ? adapter.get(0).description : model.serialPort
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                        }
                        Label {
                            objectName: "zigbeeNetworkState"
                            text: texts.networkStateText(model.networkState)
                            textFormat: Text.PlainText
                            color: Style.secondaryColor
                        }
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: Style.spacingLarge
                        rowSpacing: Style.spacingTiny
                        Label { text: qsTr("Channel"); color: Style.secondaryColor }
                        Label { text: String(model.channel); textFormat: Text.PlainText }
                        Label { text: qsTr("PAN ID"); color: Style.secondaryColor }
                        Label { text: texts.hex16(model.panId); textFormat: Text.PlainText }
                        Label { text: qsTr("MAC address"); color: Style.secondaryColor }
                        Label { text: model.macAddress; textFormat: Text.PlainText }
                        Label { text: qsTr("Firmware"); color: Style.secondaryColor }
                        Label { text: model.firmwareVersion; textFormat: Text.PlainText }
                        Label { text: qsTr("Backend"); color: Style.secondaryColor }
                        Label { text: model.backend; textFormat: Text.PlainText }
                        Label { text: qsTr("Serial port"); color: Style.secondaryColor }
                        Label { text: model.serialPort; textFormat: Text.PlainText }
                    }
                    // The network's own devices: how many are out of reach
                    // is known once they are in.
                    ListPlaceholder {
                        id: nodesPlaceholder
                        objectName: "zigbeeNodesPlaceholder_" + model.serialPort
                        Layout.fillWidth: true
                        padding: 0
                        loading: !networkDelegate.network || page.onItsWay(networkDelegate.network.nodesState)
                        fetches: networkDelegate.network
                        lists: ["nodes"]
                        states: networkDelegate.network ? networkDelegate.network.listStates : ({})
                        count: 1
                        loadingText: qsTr("Loading the devices…")
                        notOfferedText: qsTr("This server does not list the devices of its Zigbee networks.")
                    }
                    Label {
                        objectName: "zigbeeDisconnectedCount"
                        Layout.fillWidth: true
                        visible: nodesPlaceholder.isIn
                        wrapMode: Text.WordWrap
                        color: disconnected.count > 0 ? Style.errorColor : Style.secondaryColor
                        textFormat: Text.PlainText
                        text: disconnected.count === 0 ? qsTr("All devices are connected.")
                              : qsTr("%n device(s) disconnected", "", disconnected.count)
                    }
                }

                onClicked: page.stack.push(Qt.resolvedUrl("ZigbeeNetworkPage.qml"),
                                           {"manager": zigbeeManager, "network": network, "stack": page.stack})
            }
        }

        Button {
            objectName: "addZigbeeNetworkButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            visible: page.networksIn && page.available
            text: qsTr("Add a network")
            icon.source: "qrc:/ui/icons/add.svg"
            highlighted: true
            onClicked: page.stack.push(Qt.resolvedUrl("ZigbeeAddNetworkPage.qml"), {"manager": zigbeeManager, "stack": page.stack})
        }
    }
}
