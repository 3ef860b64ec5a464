import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import ZintuApp.Utils 1.0
import "../components"

// The server's host system: restarting and switching it off, its date, time
// and time zone, and the device's serial number.
Item {
    id: page
    objectName: "systemPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("System")
    // The system controller fetches anew after a drop.
    readonly property bool keptAcrossReconnect: true
    readonly property SystemController controller: engine ? engine.systemController : null
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null

    readonly property bool powerManagement: controller !== null && controller.powerManagementAvailable
    readonly property bool timeShown: client !== null && client.ensureServerVersion("4.1")
    readonly property bool timeEditable: controller !== null && controller.timeManagementAvailable
                                         && !controller.automaticTime

    // The answers to the power requests, under their buttons.
    RequestTracker {
        id: powerReplies
    }

    function powerAnswer(commandId, success) {
        powerReplies.settle(commandId, ReplyInDelivery.outcome(success), qsTr("the server could not do it."))
    }

    function askPower(label, question, action) {
        confirmDialog.ask(label, question, label, function() {
            powerReplies.clear()
            powerReplies.send(action(), label)
        })
    }

    Connections {
        target: page.controller
        function onRestartReply(id, success) { page.powerAnswer(id, success) }
        function onRebootReply(id, success) { page.powerAnswer(id, success) }
        function onShutdownReply(id, success) { page.powerAnswer(id, success) }
        function onFactoryResetReply(id, success) { page.powerAnswer(id, success) }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            // What the server lets be managed comes with its capabilities:
            // until they came, or where they failed, no section says that
            // something cannot be done here.
            ListPlaceholder {
                id: capabilitiesPlaceholder
                objectName: "capabilitiesPlaceholder"
                Layout.fillWidth: true
                loading: page.controller !== null && page.controller.loading
                fetches: page.controller
                lists: ["capabilities"]
                count: 1
                // The sections say what the server does not let be done.
                notOfferedText: ""
            }
            readonly property bool capabilitiesKnown: !capabilitiesPlaceholder.visible

            SettingsSection {
                objectName: "powerSection"
                Layout.fillWidth: true
                title: qsTr("Power")

                Label {
                    Layout.fillWidth: true
                    visible: column.capabilitiesKnown
                             && !restartButton.visible && !rebootButton.visible && !factoryResetButton.visible
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("This server cannot be restarted or switched off from here.")
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Style.spacing
                    Button {
                        id: restartButton
                        objectName: "restartButton"
                        visible: page.powerManagement && page.client.ensureServerVersion("5.1")
                        text: qsTr("Restart")
                        onClicked: page.askPower(text, qsTr("Restart the server software? The server is away for a moment."),
                                                 function() { return page.controller.restart() })
                    }
                    Button {
                        id: rebootButton
                        objectName: "rebootButton"
                        visible: page.powerManagement
                        text: qsTr("Reboot")
                        onClicked: page.askPower(text, qsTr("Reboot the server's device? It is away until it has started again."),
                                                 function() { return page.controller.reboot() })
                    }
                    Button {
                        objectName: "shutdownButton"
                        visible: page.powerManagement
                        text: qsTr("Shut down")
                        onClicked: page.askPower(text, qsTr("Shut the server's device down? It stays off until someone switches it on."),
                                                 function() { return page.controller.shutdown() })
                    }
                    Button {
                        id: factoryResetButton
                        objectName: "factoryResetButton"
                        visible: page.client !== null && page.client.ensureServerVersion("9.0")
                        text: qsTr("Factory reset")
                        Material.foreground: Style.errorColor
                        onClicked: page.askPower(text, qsTr("Reset the server to its factory settings? Every thing, rule, user and setting on it is erased."),
                                                 function() { return page.controller.factoryReset() })
                    }
                }
                Banner {
                    objectName: "systemAnswer"
                    Layout.fillWidth: true
                    tracker: powerReplies
                }
            }

            SettingsSection {
                objectName: "timeSection"
                Layout.fillWidth: true
                visible: page.timeShown
                title: qsTr("Date and time")

                GridLayout {
                    id: timeGrid
                    Layout.fillWidth: true
                    // In a narrow window the zone's name takes the whole row.
                    readonly property bool narrow: width < Style.dialogWidth
                    columns: 3
                    columnSpacing: Style.spacingLarge
                    rowSpacing: Style.spacing

                    Label { text: qsTr("Date") }
                    Label {
                        objectName: "serverDateText"
                        Layout.fillWidth: true
                        // A long date wraps beside its button in a narrow window.
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: Style.controlHeight
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: page.controller && !isNaN(page.controller.serverTime)
                              ? page.controller.serverTime.toLocaleDateString(Qt.locale(), Locale.LongFormat) : qsTr("Unknown")
                    }
                    Button {
                        objectName: "changeDateButton"
                        flat: true
                        enabled: page.timeEditable
                        text: qsTr("Change")
                        onClicked: dateTimeDialog.openAt(page.controller.serverTime)
                    }

                    Label { text: qsTr("Time") }
                    Label {
                        objectName: "serverTimeText"
                        Layout.fillWidth: true
                        // A long date wraps beside its button in a narrow window.
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: Style.controlHeight
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        // A height taken for a wrapped line keeps the time
                        // beside its row's name.
                        verticalAlignment: Text.AlignVCenter
                        // The server's wall clock, named by its zone: it need
                        // not be this device's.
                        text: page.controller && !isNaN(page.controller.serverTime)
                              ? (page.controller.serverTimeZone.length > 0
                                 ? qsTr("%1 (%2)").arg(ZintuUtils.timeText(page.controller.serverTime, true))
                                                  .arg(page.controller.serverTimeZone)
                                 : ZintuUtils.timeText(page.controller.serverTime, true))
                              : qsTr("Unknown")
                    }
                    Button {
                        objectName: "changeTimeButton"
                        flat: true
                        enabled: page.timeEditable
                        text: qsTr("Change")
                        onClicked: dateTimeDialog.openAt(page.controller.serverTime)
                    }

                    Label { text: qsTr("Time zone") }
                    TextField {
                        id: timeZoneSearch
                        objectName: "timeZoneSearch"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        enabled: timeZoneBox.enabled
                        placeholderText: qsTr("Search by city or offset, such as UTC+1")
                        selectByMouse: true
                    }

                    TimeZonesProxy {
                        id: shownZones
                        objectName: "shownTimeZones"
                        zones: page.controller ? page.controller.timeZones : []
                        filterText: timeZoneSearch.text
                    }

                    Item { Layout.preferredWidth: 1; visible: !timeGrid.narrow }
                    // Zone names come from the server: plain rows.
                    PlainComboBox {
                        id: timeZoneBox
                        objectName: "timeZoneBox"
                        Layout.fillWidth: true
                        Layout.columnSpan: timeGrid.narrow ? 3 : 2
                        enabled: page.controller !== null && page.controller.timeManagementAvailable
                        model: shownZones
                        textRole: "label"
                        currentIndex: page.controller && count > 0 && shownZones.filterText !== null ? shownZones.rowOf(page.controller.serverTimeZone) : -1
                        displayText: page.controller && page.controller.serverTimeZone.length > 0
                                     ? page.controller.serverTimeZone : qsTr("Unknown")
                        onActivated: function(index) {
                            page.controller.setServerTimeZone(shownZones.zoneAt(index))
                            // The server's answer decides what is shown.
                            currentIndex = Qt.binding(function() {
                                return page.controller && count > 0 && shownZones.filterText !== null ? shownZones.rowOf(page.controller.serverTimeZone) : -1
                            })
                        }
                    }

                    Label {
                        visible: automaticTimeSwitch.visible
                        text: qsTr("Set automatically")
                    }
                    Switch {
                        id: automaticTimeSwitch
                        objectName: "automaticTimeSwitch"
                        Layout.columnSpan: 2
                        visible: page.controller !== null && page.controller.automaticTimeAvailable
                        checked: page.controller !== null && page.controller.automaticTime
                        onToggled: {
                            page.controller.setAutomaticTime(checked)
                            // The server's notification moves the switch.
                            checked = Qt.binding(function() { return page.controller !== null && page.controller.automaticTime })
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: column.capabilitiesKnown && page.controller !== null && !page.controller.timeManagementAvailable
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("The server does not let its clock be set from here.")
                }
            }

            SettingsSection {
                objectName: "deviceSection"
                Layout.fillWidth: true
                title: qsTr("Device")

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Serial number")
                    }
                    Label {
                        objectName: "serialNumberText"
                        textFormat: Text.PlainText
                        color: Style.secondaryColor
                        text: page.controller && page.controller.deviceSerialNumber.length > 0
                              ? page.controller.deviceSerialNumber : qsTr("Not reported")
                    }
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    // The server's wall clock, edited field by field and sent as it reads.
    ModalDialog {
        id: dateTimeDialog
        objectName: "dateTimeDialog"

        function openAt(dateTime) {
            var shown = dateTime && !isNaN(dateTime) ? dateTime : new Date()
            yearBox.value = shown.getFullYear()
            monthBox.value = shown.getMonth() + 1
            dayBox.value = shown.getDate()
            hourBox.value = shown.getHours()
            minuteBox.value = shown.getMinutes()
            open()
        }

        title: qsTr("Set the server's clock")
        footer: DialogButtons {
            dialog: dateTimeDialog
            Button {
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "setClockButton"
                text: qsTr("Set clock")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: page.controller.setServerTime(new Date(yearBox.value, monthBox.value - 1, dayBox.value,
                                                           hourBox.value, minuteBox.value, 0))

        GridLayout {
            width: parent.width
            columns: 2
            columnSpacing: Style.spacingMedium

            Label { text: qsTr("Year") }
            SpinBox { id: yearBox; objectName: "yearBox"; from: 2000; to: 2099; editable: true; textFromValue: function(value) { return String(value) } }
            Label { text: qsTr("Month") }
            SpinBox { id: monthBox; objectName: "monthBox"; from: 1; to: 12; editable: true }
            Label { text: qsTr("Day") }
            SpinBox { id: dayBox; objectName: "dayBox"; from: 1; to: 31; editable: true }
            Label { text: qsTr("Hour") }
            SpinBox { id: hourBox; objectName: "hourBox"; from: 0; to: 23; editable: true }
            Label { text: qsTr("Minute") }
            SpinBox { id: minuteBox; objectName: "minuteBox"; from: 0; to: 59; editable: true }
        }
    }
}
