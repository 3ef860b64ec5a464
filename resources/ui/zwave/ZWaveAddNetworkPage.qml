import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A new Z-Wave network on the controller at one of the server's serial
// ports.
Item {
    id: page
    objectName: "zwaveAddNetworkPage"

    property ZWaveManager manager: null
    property StackView stack: null
    readonly property string title: qsTr("Add a Z-Wave network")

    property string serialPort: ""
    // Only a failure is shown: on success the page goes back.
    RequestTracker {
        id: addReplies
        quietSuccess: true
    }

    ZWaveTexts {
        id: texts
    }

    SerialPortsProxy {
        id: ports
        serialPorts: page.manager ? page.manager.serialPorts : null
    }

    function addNetwork() {
        addReplies.clear()
        addReplies.send(manager.addNetwork(serialPort), qsTr("Add the network"), texts.errorText(-1))
    }

    Connections {
        target: page.manager
        function onAddNetworkReply(commandId, error, networkUuid) {
            if (addReplies.answer(commandId, texts.errorText(error), error === ZWaveManager.ZWaveErrorNoError) && error === ZWaveManager.ZWaveErrorNoError)
                page.stack.pop()
        }
    }

    ButtonGroup {
        id: portGroup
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
                text: qsTr("Serial port of the controller")
                font.bold: true
                color: Style.accentColor
            }
            ListPlaceholder {
                id: portsPlaceholder
                objectName: "zwaveNoSerialPorts"
                Layout.fillWidth: true
                loading: page.manager !== null && page.manager.loading
                fetches: page.manager
                lists: ["serialPorts"]
                count: ports.count
                notOfferedText: qsTr("This server does not list its serial ports.")
                emptyText: qsTr("The server offers no serial port for a Z-Wave controller.")
            }
            // The choice is the page's: a row that comes into sight again
            // shows it. A row holds its button's state, so none is reused.
            InlineList {
                objectName: "zwaveSerialPortList"
                spacing: Style.spacing
                Layout.fillWidth: true
                maxHeight: view.height
                model: ports
                delegate: RadioDelegate {
                    id: portDelegate
                    readonly property SerialPort port: ports.get(index)
                    objectName: "zwaveSerialPort_" + (port ? port.systemLocation : "")
                    width: ListView.view.width
                    checked: port !== null && page.serialPort === port.systemLocation
                    // The indicator stands at the end only for a delegate with a text.
                    text: port ? port.systemLocation : ""
                    ButtonGroup.group: portGroup
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: !portDelegate.port ? ""
                                  : portDelegate.port.description.length > 0 ? portDelegate.port.description
                                  : portDelegate.port.systemLocation
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: !portDelegate.port ? ""
                                  : portDelegate.port.manufacturer.length > 0
                                    ? portDelegate.port.manufacturer + " · " + portDelegate.port.systemLocation
                                    : portDelegate.port.systemLocation
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onCheckedChanged: if (checked && port) page.serialPort = port.systemLocation
                }
            }

            Banner {
                objectName: "zwaveAddNetworkAnswer"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                tracker: addReplies
            }

            Button {
                objectName: "zwaveAddNetworkButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Style.spacing
                text: addReplies.busy ? qsTr("Adding…") : qsTr("Add the network")
                highlighted: true
                // A port chosen from a list that is in.
                enabled: portsPlaceholder.isIn && page.serialPort.length > 0 && !addReplies.busy
                onClicked: page.addNetwork()
            }
        }
    }
}
