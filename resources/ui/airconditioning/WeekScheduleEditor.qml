import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// The week of a zone, Monday to Sunday, each day's periods as bars over the
// 24 hours. The editor works on a copy of the zone's week: periods are
// added, moved or resized between their neighbours and removed there, and
// only saving hands the copy to the server. A day that holds periods this
// program cannot show is shown as it was read and not offered for editing.
Item {
    id: editor
    objectName: "weekScheduleEditor"

    property AirConditioningManager manager: null
    property ZoneInfo zone: null
    property StackView stack: null
    property string title: zone ? qsTr("Schedule of %1").arg(zone.name) : ""

    // The copy being edited; it belongs to the interface's garbage collector.
    property TemperatureWeekSchedule week: null
    property TemperatureSchedule selected: null
    property int selectedDay: -1
    property int selectedRow: -1
    readonly property var incompleteDays: zone ? zone.incompleteDays : []

    Component.onCompleted: if (zone) week = zone.weekSchedule.clone()

    ZoneTexts {
        id: texts
    }

    // The answer shows over the Save button.
    RequestTracker {
        id: replies
    }

    AirConditioningTexts {
        id: acTexts
    }

    // The week as the server last took it from this editor; the zone's own
    // week follows once the server announces the change.
    property TemperatureWeekSchedule savedWeek: null
    // Set when the page is to go once the save on its way is taken.
    property bool leaveAfterSave: false

    Connections {
        target: editor.manager
        function onSetZoneWeekScheduleReply(commandId, error) {
            if (!replies.isPending(commandId))
                return
            var replyOutcome = ReplyInDelivery.outcome(error === AirConditioningManager.AirConditioningErrorNoError)
            if (replyOutcome === ReplyInDelivery.Done) {
                editor.savedWeek = editor.week.clone()
                replies.done(commandId)
                if (editor.leaveAfterSave)
                    editor.leave()
            } else {
                replies.settle(commandId, replyOutcome, acTexts.errorText(error))
            }
            editor.leaveAfterSave = false
        }
    }

    function changed() {
        if (!week || !zone)
            return false
        return !week.sameAs(zone.weekSchedule) && !(savedWeek && week.sameAs(savedWeek))
    }

    function leave() {
        if (stack && stack.currentItem === editor)
            stack.pop()
    }

    // The stack asks before it closes the page; false keeps it open. Changes
    // not yet saved are saved, dropped or kept on the page, as chosen.
    function leaveRequested() {
        if (replies.busy) {
            // A save on its way: the page goes once it is taken.
            leaveAfterSave = true
            return false
        }
        if (!changed())
            return true
        leaveDialog.open()
        return false
    }

    function isIncomplete(day) {
        return incompleteDays.indexOf(day) >= 0
    }

    function select(day, schedule, row) {
        selectedDay = day
        selectedRow = row
        selected = schedule
    }

    function clearSelection() {
        select(-1, null, -1)
    }

    // Where the selected period may move: from the end of the one before to
    // the start of the one after.
    readonly property TemperatureDaySchedule selectedDaySchedule: week && selectedDay >= 0 ? week.get(selectedDay) : null
    readonly property int lowerBound: {
        var before = selectedDaySchedule && selectedRow > 0 ? selectedDaySchedule.get(selectedRow - 1) : null
        return before ? before.endMinute : 0
    }
    readonly property int upperBound: {
        var after = selectedDaySchedule ? selectedDaySchedule.get(selectedRow + 1) : null
        return after ? after.startMinute : 24 * 60
    }

    function save() {
        replies.clear()
        return replies.send(manager.setZoneWeekSchedule(zone.id, week), qsTr("Save the schedule"),
                     qsTr("The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed."))
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + Style.spacingMedium
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width - 2 * Style.pageMargin
            x: Style.pageMargin
            y: Style.pageMargin
            spacing: Style.spacingSmall

            // The hours over the bars.
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.preferredWidth: dayColumnWidth.width }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Style.smallIconSize
                    Repeater {
                        model: 5
                        delegate: Label {
                            x: parent.width * index / 4 - (index === 4 ? width : index === 0 ? 0 : width / 2)
                            text: (index * 6) + ":00"
                            font.pixelSize: Style.fontSizeCaption
                            color: Style.secondaryColor
                        }
                    }
                }
                Item { Layout.preferredWidth: 40 }
            }

            Label {
                id: dayColumnWidth
                visible: false
                text: texts.dayNames[2]
                width: implicitWidth + Style.spacingMedium
            }

            Repeater {
                model: editor.week ? 7 : 0
                delegate: ColumnLayout {
                    id: dayRow
                    objectName: "dayRow_" + index
                    readonly property int day: index
                    readonly property bool incomplete: editor.isIncomplete(index)
                    Layout.fillWidth: true
                    spacing: Style.spacingTiny

                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.preferredWidth: dayColumnWidth.width
                            text: texts.dayNames[dayRow.day]
                            font.bold: editor.selectedDay === dayRow.day
                        }
                        DayScheduleBar {
                            objectName: "dayBar_" + dayRow.day
                            Layout.fillWidth: true
                            dayIndex: dayRow.day
                            daySchedule: editor.week.get(dayRow.day)
                            interactive: !dayRow.incomplete
                            selectedSchedule: editor.selected
                            onPeriodClicked: function(schedule, row) { editor.select(dayRow.day, schedule, row) }
                        }
                        ToolButton {
                            objectName: "addPeriodButton_" + dayRow.day
                            Layout.preferredWidth: Style.controlHeight
                            icon.source: "qrc:/ui/icons/add.svg"
                            enabled: !dayRow.incomplete
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Add a period")
                            onClicked: periodDialog.openFor(editor.week.get(dayRow.day), dayRow.day)
                        }
                    }
                    Label {
                        objectName: "incompleteNote_" + dayRow.day
                        Layout.fillWidth: true
                        Layout.leftMargin: dayColumnWidth.width
                        visible: dayRow.incomplete
                        wrapMode: Text.WordWrap
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.errorColor
                        text: qsTr("This day holds periods this program cannot show; they are kept as they are.")
                    }
                }
            }

            // The selected period.
            Frame {
                objectName: "selectedPeriod"
                Layout.fillWidth: true
                visible: editor.selected !== null
                background: Rectangle { color: Style.tileColor; radius: Style.radiusLarge; border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25) }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Style.spacingSmall

                    Label {
                        font.bold: true
                        text: editor.selectedDay >= 0 ? qsTr("Period on %1").arg(texts.dayNames[editor.selectedDay]) : ""
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: Style.spacingLarge

                        RowLayout {
                            Label { text: qsTr("From") }
                            TimeSpinBox {
                                objectName: "selectedStart"
                                Layout.preferredWidth: Style.dialogWidth / 2
                                from: editor.lowerBound
                                to: editor.selected ? editor.selected.endMinute - 1 : 0
                                value: editor.selected ? editor.selected.startMinute : 0
                                onValueModified: editor.selected.startMinute = value
                            }
                        }
                        RowLayout {
                            Label { text: qsTr("To") }
                            TimeSpinBox {
                                objectName: "selectedEnd"
                                Layout.preferredWidth: Style.dialogWidth / 2
                                from: editor.selected ? editor.selected.startMinute + 1 : 0
                                to: editor.upperBound
                                value: editor.selected ? editor.selected.endMinute : 0
                                onValueModified: editor.selected.endMinute = value
                            }
                        }
                        RowLayout {
                            Label { text: qsTr("Temperature") }
                            TemperatureSpinBox {
                                objectName: "selectedTemperature"
                                Layout.preferredWidth: Style.dialogWidth / 2
                                value: editor.selected ? Math.round(editor.selected.temperature * 10) : 210
                                onValueModified: editor.selected.temperature = temperature
                            }
                        }
                        Button {
                            objectName: "removePeriodButton"
                            text: qsTr("Remove")
                            icon.source: "qrc:/ui/icons/delete.svg"
                            onClicked: {
                                editor.week.get(editor.selectedDay).removeSchedule(editor.selected)
                                editor.clearSelection()
                            }
                        }
                    }
                }
            }
        }
    }

    GridLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.spacingMedium
        columns: 3
        Banner {
            objectName: "scheduleAnswer"
            Layout.fillWidth: true
            Layout.columnSpan: 3
            tracker: replies
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "discardScheduleButton"
            text: qsTr("Discard")
            flat: true
            onClicked: editor.stack.pop()
        }
        Button {
            objectName: "saveScheduleButton"
            text: qsTr("Save")
            highlighted: true
            onClicked: editor.save()
        }
    }

    // Leaving with changes: save them, drop them, or stay.
    ModalDialog {
        id: leaveDialog
        objectName: "leaveScheduleDialog"
        title: qsTr("Save the schedule?")

        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("The schedule has changes that are not saved.")
        }

        // Dropping the changes stands apart from staying and saving.
        footer: RowLayout {
            spacing: Style.spacing
            Button {
                objectName: "leaveDiscardButton"
                Layout.leftMargin: Style.spacingMedium
                Layout.bottomMargin: Style.spacing
                text: qsTr("Discard changes")
                flat: true
                Material.foreground: Style.errorColor
                onClicked: {
                    leaveDialog.close()
                    editor.leave()
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                id: stayButton
                objectName: "leaveStayButton"
                Layout.bottomMargin: Style.spacing
                text: qsTr("Stay")
                flat: true
                onClicked: leaveDialog.close()
            }
            Button {
                objectName: "leaveSaveButton"
                Layout.rightMargin: Style.spacingMedium
                Layout.bottomMargin: Style.spacing
                text: qsTr("Save")
                flat: true
                onClicked: {
                    leaveDialog.close()
                    editor.leaveAfterSave = editor.save()
                }
            }
        }
        // Stay is where the focus starts: Enter does not drop anything.
        onOpened: stayButton.forceActiveFocus()
    }

    PeriodDialog {
        id: periodDialog
        parent: Overlay.overlay
        onAdded: function(schedule) {
            editor.select(dayIndex, schedule, daySchedule.indexOf(schedule))
        }
    }
}
