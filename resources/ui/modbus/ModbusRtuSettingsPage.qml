import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's Modbus RTU masters: each on its serial port, with its line
// settings and whether the server has the port open; adding one on a free
// serial port, changing its settings, and removing one.
Item {
    id: page
    objectName: "modbusSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Modbus RTU")

    ModbusRtuManager {
        id: modbusManager
        objectName: "modbusManager"
        engine: page.engine
    }

    ModbusRtuTexts {
        id: texts
    }

    readonly property bool mastersIn: modbusManager.listStates.masters === ListState.In

    // The answers to removing masters, shown above the list.
    RequestTracker {
        id: removeReplies
    }

    Connections {
        target: modbusManager
        function onRemoveModbusRtuMasterReply(commandId, error) {
            removeReplies.answer(commandId, texts.errorText(error), ReplyInDelivery.namesNoError(error))
        }
        function onAddModbusRtuMasterReply(commandId, error, modbusUuid) { masterDialog.answer(commandId, error) }
        function onReconfigureModbusRtuMasterReply(commandId, error) { masterDialog.answer(commandId, error) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BusyIndicator {
            objectName: "modbusBusy"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Style.spacingHuge
            visible: running
            running: modbusManager.fetchingData
        }

        // Only the server's own word says that it offers no Modbus RTU: a
        // listing that failed says so, with a way to ask again.
        ListPlaceholder {
            objectName: "modbusMastersPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            loading: modbusManager.fetchingData
            fetches: modbusManager
            lists: ["masters"]
            count: modbusManager.supported ? masterList.count : 0
            notOfferedText: qsTr("This server offers no Modbus RTU.")
            emptyText: modbusManager.supported
                       ? qsTr("There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.")
                       : ""
        }

        Banner {
            objectName: "modbusSettingsAnswer"
            Layout.fillWidth: true
            Layout.maximumWidth: Style.contentWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            Layout.bottomMargin: 0
            tracker: removeReplies
        }

        ListView {
            id: masterList
            objectName: "modbusMasterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // What the masters say is drawn from their list once it is in.
            visible: page.mastersIn
            clip: true
            spacing: Style.spacing
            topMargin: Style.spacingMedium
            bottomMargin: Style.spacingMedium
            model: modbusManager.modbusRtuMasters
            ScrollBar.vertical: ScrollBar {}

            delegate: Frame {
                id: masterCard
                objectName: "modbusMaster_" + model.serialPort
                readonly property ModbusRtuMaster master: modbusManager.modbusRtuMasters.get(index)
                width: Math.min(masterList.width - 2 * Style.pageMargin, Style.contentWidth)
                x: (masterList.width - width) / 2
                padding: Style.spacingMedium
                background: Rectangle {
                    radius: Style.radiusLarge
                    color: Style.tileColor
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: Style.spacing

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            objectName: "modbusMasterPort"
                            Layout.fillWidth: true
                            text: model.serialPort
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: Style.fontSizeLarge
                        }
                        RowLayout {
                            spacing: Style.spacingSmall
                            Rectangle {
                                Layout.preferredWidth: Style.spacing
                                Layout.preferredHeight: Style.spacing
                                radius: width / 2
                                color: model.connected ? Style.accentColor : Style.errorColor
                            }
                            Label {
                                objectName: "modbusMasterState"
                                Layout.fillWidth: true
                                text: texts.connectedText(model.connected)
                                color: model.connected ? Style.foregroundColor : Style.errorColor
                            }
                        }
                        Label {
                            objectName: "modbusMasterLine"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            color: Style.secondaryColor
                            text: texts.lineSettingsText(model.baudrate, model.parity, model.dataBits, model.stopBits)
                        }
                        Label {
                            objectName: "modbusMasterRequests"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            color: Style.secondaryColor
                            text: texts.requestSettingsText(model.timeout, model.numberOfRetries)
                        }
                    }
                    ToolButton {
                        objectName: "editModbusMaster"
                        icon.source: "qrc:/ui/icons/edit.svg"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Change settings")
                        onClicked: masterDialog.openFor(masterCard.master)
                    }
                    ToolButton {
                        objectName: "removeModbusMaster"
                        icon.source: "qrc:/ui/icons/delete.svg"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove")
                        onClicked: {
                            var modbusUuid = model.modbusUuid
                            var port = model.serialPort
                            confirmDialog.ask(qsTr("Remove Modbus master"),
                                              qsTr("Remove the Modbus RTU master on %1? The things that use it lose their connection.").arg(port),
                                              qsTr("Remove"),
                                              function() {
                                                  removeReplies.clear()
                                                  removeReplies.send(modbusManager.removeModbusRtuMaster(modbusUuid),
                                                                     qsTr("Remove the master on %1").arg(port))
                                              })
                        }
                    }
                }
            }
        }

        Button {
            objectName: "addModbusMasterButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            visible: page.mastersIn && modbusManager.supported
            text: qsTr("Add a master")
            icon.source: "qrc:/ui/icons/add.svg"
            highlighted: true
            onClicked: masterDialog.openFor(null)
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "modbusConfirmDialog"
    }

    ModbusRtuMasterDialog {
        id: masterDialog
        objectName: "modbusMasterDialog"
        manager: modbusManager
        texts: texts
    }
}
