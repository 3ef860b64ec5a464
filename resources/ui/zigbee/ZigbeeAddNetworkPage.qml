import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A new Zigbee network on a free adapter of the server: recognised Zigbee
// hardware brings its backend and baud rate, a plain serial port needs both
// chosen; the network takes any channel, the light-link channels or one.
Item {
    id: page
    objectName: "zigbeeAddNetworkPage"

    property ZigbeeManager manager: null
    property StackView stack: null
    readonly property string title: qsTr("Add a Zigbee network")

    // The chosen adapter; a plain serial port asks for backend and baud rate.
    property string serialPort: ""
    property bool plainPort: false
    property int adapterBaudRate: 0
    property string adapterBackend: ""
    readonly property string backend: plainPort ? backendBox.currentText : adapterBackend
    readonly property int baudRate: plainPort ? Number(baudRateBox.currentText) : adapterBaudRate

    // Only a failure is shown: on success the page goes back.
    RequestTracker {
        id: addReplies
        quietSuccess: true
    }

    ZigbeeTexts {
        id: texts
    }

    ZigbeeAdaptersProxy {
        id: recognizedAdapters
        manager: page.manager
        hardwareFilter: ZigbeeAdaptersProxy.HardwareFilterRecognized
        onlyUnused: true
    }
    ZigbeeAdaptersProxy {
        id: plainPorts
        manager: page.manager
        hardwareFilter: ZigbeeAdaptersProxy.HardwareFilterUnrecognized
        onlyUnused: true
    }

    function choose(serialPort, plain, baudRate, backend) {
        page.serialPort = serialPort
        page.plainPort = plain
        page.adapterBaudRate = baudRate
        page.adapterBackend = backend
    }

    function addNetwork() {
        addReplies.clear()
        addReplies.send(manager.addNetwork(serialPort, baudRate, backend, channelBox.currentValue),
                        qsTr("Add the network"), texts.errorText(-1))
    }

    Connections {
        target: page.manager
        function onAddNetworkReply(commandId, error, networkUuid) {
            if (addReplies.answer(commandId, texts.errorText(error), error === ZigbeeManager.ZigbeeErrorNoError) && error === ZigbeeManager.ZigbeeErrorNoError)
                page.stack.pop()
        }
    }

    ButtonGroup {
        id: adapterGroup
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacing

            Label {
                Layout.fillWidth: true
                text: qsTr("Zigbee adapters")
                font.bold: true
                color: Style.accentColor
            }
            // An adapter is free where no network runs on it: the networks
            // tell it as much as the adapters.
            ListPlaceholder {
                id: adaptersPlaceholder
                objectName: "zigbeeAdaptersPlaceholder"
                Layout.fillWidth: true
                loading: page.manager !== null && page.manager.loading
                fetches: page.manager
                lists: ["adapters", "networks"]
                count: recognizedAdapters.count
                notOfferedText: qsTr("This server does not list its Zigbee adapters.")
                emptyText: qsTr("No free Zigbee adapter was recognised on the server.")
            }
            // The choice is the page's: a row that comes into sight again
            // shows it. A row holds its button's state, so none is reused.
            InlineList {
                objectName: "zigbeeAdapterList"
                spacing: Style.spacing
                Layout.fillWidth: true
                maxHeight: view.height
                model: recognizedAdapters
                delegate: RadioDelegate {
                    id: adapterDelegate
                    readonly property ZigbeeAdapter adapter: recognizedAdapters.get(index)
                    objectName: "zigbeeAdapter_" + (adapter ? adapter.serialPort : "")
                    width: ListView.view.width
                    checked: adapter !== null && !page.plainPort && page.serialPort === adapter.serialPort
                    // The indicator stands at the end only for a delegate with a text.
                    text: adapter ? adapter.description : ""
                    ButtonGroup.group: adapterGroup
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: adapterDelegate.adapter ? adapterDelegate.adapter.description : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: adapterDelegate.adapter
                                  ? adapterDelegate.adapter.serialPort + " · " + adapterDelegate.adapter.backend : ""
                            textFormat: Text.PlainText
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onCheckedChanged: if (checked && adapter) page.choose(adapter.serialPort, false, adapter.baudRate, adapter.backend)
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Serial ports")
                font.bold: true
                color: Style.accentColor
            }
            ListPlaceholder {
                objectName: "zigbeeSerialPortsPlaceholder"
                Layout.fillWidth: true
                loading: page.manager !== null && page.manager.loading
                fetches: page.manager
                lists: ["adapters", "networks"]
                count: plainPorts.count
                // Said once, above.
                notOfferedText: ""
                emptyText: qsTr("No other free serial port on the server.")
            }
            InlineList {
                objectName: "zigbeeSerialPortList"
                spacing: Style.spacing
                Layout.fillWidth: true
                maxHeight: view.height
                model: plainPorts
                delegate: RadioDelegate {
                    id: portDelegate
                    readonly property ZigbeeAdapter adapter: plainPorts.get(index)
                    objectName: "zigbeeSerialPort_" + (adapter ? adapter.serialPort : "")
                    width: ListView.view.width
                    checked: adapter !== null && page.plainPort && page.serialPort === adapter.serialPort
                    text: adapter ? adapter.serialPort : ""
                    ButtonGroup.group: adapterGroup
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: portDelegate.adapter ? portDelegate.adapter.serialPort : ""
                            textFormat: Text.PlainText
                        }
                        Label {
                            Layout.fillWidth: true
                            text: portDelegate.adapter ? portDelegate.adapter.description : ""
                            textFormat: Text.PlainText
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onCheckedChanged: if (checked && adapter) page.choose(adapter.serialPort, true, 0, "")
                }
            }

            GridLayout {
                Layout.fillWidth: true
                visible: page.plainPort
                columns: 2
                columnSpacing: Style.spacingMedium
                Label { text: qsTr("Backend") }
                // Backend names come from the server: plain rows.
                PlainComboBox {
                    id: backendBox
                    objectName: "zigbeeBackendBox"
                    Layout.fillWidth: true
                    model: page.manager ? page.manager.availableBackends : []
                }
                Label { text: qsTr("Baud rate") }
                ComboBox {
                    id: baudRateBox
                    objectName: "zigbeeBaudRateBox"
                    Layout.fillWidth: true
                    model: ["9600", "19200", "38400", "57600", "115200", "230400"]
                    currentIndex: 4
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Channel")
                font.bold: true
                color: Style.accentColor
            }
            ComboBox {
                id: channelBox
                objectName: "zigbeeChannelBox"
                Layout.fillWidth: true
                textRole: "text"
                valueRole: "value"
                model: texts.channelChoices()
            }

            Banner {
                objectName: "zigbeeAddNetworkAnswer"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                tracker: addReplies
            }

            Button {
                objectName: "zigbeeAddNetworkButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Style.spacing
                text: addReplies.busy ? qsTr("Adding…") : qsTr("Add the network")
                highlighted: true
                // An adapter chosen from a list that is in.
                enabled: adaptersPlaceholder.isIn && page.serialPort.length > 0 && page.backend.length > 0
                         && !addReplies.busy
                onClicked: page.addNetwork()
            }
        }
    }
}
