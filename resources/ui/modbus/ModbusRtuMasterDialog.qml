import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A new Modbus RTU master on a free serial port of the server, or new
// settings for one: the port, the line (baud rate, parity, data bits, stop
// bits) and how long and how often it asks a device. The dialog stays open
// until the server has taken the settings; a refusal shows its reason under
// the form, and what was chosen stays.
ModalDialog {
    id: dialog

    property ModbusRtuManager manager: null
    property ModbusRtuTexts texts: null

    // Whether a new master is added, or which one is changed: by its uuid,
    // as the master's object may go while the dialog is open.
    property bool adding: true
    property var modbusUuid: null

    readonly property RequestTracker replies: RequestTracker {
        quietSuccess: true
    }
    readonly property bool sending: replies.busy

    // The line settings a new master starts with: the usual ones of a
    // Modbus RTU bus.
    readonly property int defaultBaudrate: 19200
    readonly property int defaultParity: SerialPort.SerialPortParityEvenParity
    readonly property int defaultDataBits: SerialPort.SerialPortDataBitsData8
    readonly property int defaultStopBits: SerialPort.SerialPortStopBitsOneStop
    readonly property int defaultTimeout: 100
    readonly property int defaultRetries: 3

    // The baud rates offered: the usual ones and the master's own.
    property var baudrates: []

    function openFor(modbusRtuMaster) {
        adding = modbusRtuMaster === null
        modbusUuid = modbusRtuMaster ? modbusRtuMaster.modbusUuid : null
        portChoices.ownPort = modbusRtuMaster ? modbusRtuMaster.serialPort : ""
        portChoices.chosen = modbusRtuMaster ? modbusRtuMaster.serialPort : portChoices.locationAt(0)
        baudrates = texts.baudrateOptions(modbusRtuMaster ? modbusRtuMaster.baudrate : 0)
        baudrateBox.currentIndex = baudrateBox.indexOfValue(modbusRtuMaster ? modbusRtuMaster.baudrate : defaultBaudrate)
        parityBox.currentIndex = parityBox.indexOfValue(modbusRtuMaster ? modbusRtuMaster.parity : defaultParity)
        dataBitsBox.currentIndex = dataBitsBox.indexOfValue(modbusRtuMaster ? modbusRtuMaster.dataBits : defaultDataBits)
        stopBitsBox.currentIndex = stopBitsBox.indexOfValue(modbusRtuMaster ? modbusRtuMaster.stopBits : defaultStopBits)
        timeoutBox.value = modbusRtuMaster ? modbusRtuMaster.timeout : defaultTimeout
        retriesBox.value = modbusRtuMaster ? modbusRtuMaster.numberOfRetries : defaultRetries
        replies.clear()
        open()
    }

    // Ends this dialog's request; false for another's.
    function answer(commandId, error) {
        if (!replies.isPending(commandId))
            return false
        replies.answer(commandId, texts.errorText(error), ReplyInDelivery.namesNoError(error))
        if (replies.outcome === "done")
            close()
        return true
    }

    function submit() {
        if (sending || !canSubmit)
            return
        replies.clear()
        var port = portChoices.chosen
        // Spin boxes take typed text only once it is confirmed.
        timeoutBox.value = timeoutBox.valueFromText(timeoutBox.contentItem.text, timeoutBox.locale)
        retriesBox.value = retriesBox.valueFromText(retriesBox.contentItem.text, retriesBox.locale)
        if (adding) {
            replies.send(manager.addModbusRtuMaster(port, baudrateBox.currentValue, parityBox.currentValue,
                                                    dataBitsBox.currentValue, stopBitsBox.currentValue,
                                                    retriesBox.value, timeoutBox.value),
                         qsTr("Add the master on %1").arg(port))
        } else {
            replies.send(manager.reconfigureModbusRtuMaster(modbusUuid, port, baudrateBox.currentValue,
                                                            parityBox.currentValue, dataBitsBox.currentValue,
                                                            stopBitsBox.currentValue, retriesBox.value,
                                                            timeoutBox.value),
                         qsTr("Change the master on %1").arg(port))
        }
    }

    // The free ports are known once their list is in; a master's own port
    // is known without it.
    readonly property bool portsIn: manager !== null && manager.listStates.serialPorts === ListState.In
    readonly property bool portKnown: portsIn || (!adding && portChoices.chosen === portChoices.ownPort)
    readonly property bool canSubmit: portKnown && portChoices.chosenIndex >= 0 && baudrateBox.currentIndex >= 0
                                      && parityBox.currentIndex >= 0 && dataBitsBox.currentIndex >= 0
                                      && stopBitsBox.currentIndex >= 0

    preferredWidth: Style.dialogWidth
    height: Math.min(parent ? parent.height - 2 * Style.spacingLarge : implicitHeight, implicitHeight)
    title: adding ? qsTr("Add a Modbus RTU master") : qsTr("Modbus RTU master settings")
    closePolicy: sending ? Popup.NoAutoClose : Popup.CloseOnEscape

    ModbusRtuPortChoices {
        id: portChoices
        objectName: "modbusPortChoices"
        serialPorts: dialog.manager ? dialog.manager.serialPorts : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacing

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: form.implicitHeight
            contentHeight: form.implicitHeight
            implicitHeight: form.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}

            GridLayout {
                id: form
                width: parent.width
                columns: 2
                columnSpacing: Style.spacingMedium
                rowSpacing: Style.spacingSmall

                Label {
                    Layout.columnSpan: 2
                    text: qsTr("Serial port")
                }
                // The ports' descriptions come from the server: plain rows,
                // and the whole width for the longest of them.
                PlainComboBox {
                    id: portBox
                    objectName: "modbusPortBox"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    visible: portChoices.count > 0
                    model: portChoices
                    textRole: "label"
                    valueRole: "systemLocation"
                    currentIndex: portChoices.chosenIndex
                    displayText: currentIndex < 0 ? qsTr("Choose a port") : currentText
                    contentItem: Label {
                        leftPadding: Style.spacingMedium
                        rightPadding: portBox.indicator.width + Style.spacing
                        text: portBox.displayText
                        textFormat: Text.PlainText
                        font: portBox.font
                        // The port's location, at the end, tells ports apart.
                        elide: Text.ElideMiddle
                        verticalAlignment: Text.AlignVCenter
                    }
                    onActivated: (index) => portChoices.chosen = portChoices.locationAt(index)
                }
                ListPlaceholder {
                    objectName: "modbusNoFreePorts"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    padding: 0
                    loading: dialog.manager !== null && dialog.manager.loading
                    fetches: dialog.manager
                    lists: ["serialPorts"]
                    count: portChoices.count
                    notOfferedText: qsTr("This server does not list its serial ports.")
                    emptyText: qsTr("The server has no free serial port.")
                }

                Label { text: qsTr("Baud rate") }
                ComboBox {
                    id: baudrateBox
                    objectName: "modbusBaudrateBox"
                    Layout.fillWidth: true
                    model: dialog.baudrates
                    textRole: "text"
                    valueRole: "value"
                }

                Label { text: qsTr("Parity") }
                ComboBox {
                    id: parityBox
                    objectName: "modbusParityBox"
                    Layout.fillWidth: true
                    model: dialog.texts ? dialog.texts.parityOptions() : []
                    textRole: "text"
                    valueRole: "value"
                }

                Label { text: qsTr("Data bits") }
                ComboBox {
                    id: dataBitsBox
                    objectName: "modbusDataBitsBox"
                    Layout.fillWidth: true
                    model: dialog.texts ? dialog.texts.dataBitsOptions() : []
                    textRole: "text"
                    valueRole: "value"
                }

                Label { text: qsTr("Stop bits") }
                ComboBox {
                    id: stopBitsBox
                    objectName: "modbusStopBitsBox"
                    Layout.fillWidth: true
                    model: dialog.texts ? dialog.texts.stopBitsOptions() : []
                    textRole: "text"
                    valueRole: "value"
                }

                Label { text: qsTr("Timeout (ms)") }
                SpinBox {
                    id: timeoutBox
                    objectName: "modbusTimeoutBox"
                    Layout.fillWidth: true
                    from: 1
                    to: 60000
                    stepSize: 10
                    editable: true
                }

                Label { text: qsTr("Retries") }
                SpinBox {
                    id: retriesBox
                    objectName: "modbusRetriesBox"
                    Layout.fillWidth: true
                    from: 0
                    to: 10
                    editable: true
                }
            }
        }

        // The server's answer, under the settings it is about.
        Banner {
            objectName: "modbusMasterDialogAnswer"
            Layout.fillWidth: true
            tracker: dialog.replies
        }
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "modbusMasterCancelButton"
            text: qsTr("Cancel")
            flat: true
            enabled: !dialog.sending
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "modbusMasterSubmitButton"
            text: dialog.sending ? qsTr("Sending…") : dialog.adding ? qsTr("Add") : qsTr("Save")
            flat: true
            enabled: !dialog.sending && dialog.canSubmit
            // Not the accept role: the dialog closes once the server has
            // taken the settings.
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.submit()
        }
    }
}
