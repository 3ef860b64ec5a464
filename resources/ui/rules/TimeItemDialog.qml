import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A calendar item (a time span) or a time event (a point in time) with its
// repetition. Given an item, it edits that item on acceptance; the page
// reads the values otherwise.
ModalDialog {
    id: dialog
    objectName: "timeItemDialog"

    // "calendar" or "timeEvent".
    property string kind: "calendar"
    // The time of day as "hh:mm", chosen with the same picker as the other
    // times of this program; null until one is chosen.
    property var time: null
    readonly property int duration: durationBox.value
    readonly property int repeatingMode: repeatingBox.currentIndex

    function reset(newKind, timeText, minutes, mode) {
        kind = newKind
        time = /^\d{2}:\d{2}$/.test(timeText) ? timeText : null
        durationBox.value = minutes
        repeatingBox.currentIndex = mode >= 0 ? mode : RepeatingOption.RepeatingModeDaily
    }

    // Writes the values into a CalendarItem or TimeEventItem.
    function apply(item) {
        var parts = time.split(":")
        var value = new Date(2000, 0, 1, Number(parts[0]), Number(parts[1]))
        if (kind === "calendar") {
            item.startTime = value
            item.duration = duration
        } else {
            item.time = value
        }
        item.repeatingOption.repeatingMode = repeatingMode
    }

    // While its picker is open above it, the picker alone is modal: a modal
    // dialog below would take the picker's wheel turns as turns beside it.
    modal: !timePicker.visible
    title: kind === "calendar" ? qsTr("Time span") : qsTr("Point in time")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "timeItemCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "timeItemAccept"
            text: qsTr("Apply")
            flat: true
            enabled: dialog.time !== null
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    DateTimePicker {
        id: timePicker
        objectName: "timeItemPicker"
        // Only the time of day is kept.
        timeOnly: true
        title: dialog.kind === "calendar" ? qsTr("Starts at") : qsTr("At")
        onPicked: function(dateTime) {
            dialog.time = timePicker.two(dateTime.getHours()) + ":" + timePicker.two(dateTime.getMinutes())
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        Label { text: dialog.kind === "calendar" ? qsTr("Starts at") : qsTr("At") }
        Button {
            objectName: "timeItemTime"
            Layout.fillWidth: true
            flat: true
            text: dialog.time !== null ? dialog.time : qsTr("Choose a time")
            onClicked: {
                var parts = dialog.time !== null ? dialog.time.split(":") : ["7", "0"]
                var tomorrow = new Date()
                tomorrow.setDate(tomorrow.getDate() + 1)
                tomorrow.setHours(Number(parts[0]), Number(parts[1]), 0, 0)
                timePicker.openAt(tomorrow)
            }
        }
        Label {
            visible: dialog.kind === "calendar"
            text: qsTr("Minutes")
        }
        SpinBox {
            id: durationBox
            objectName: "timeItemDuration"
            visible: dialog.kind === "calendar"
            Layout.fillWidth: true
            from: 1
            to: 7 * 24 * 60
            editable: true
        }
        Label { text: qsTr("Repeats") }
        ComboBox {
            id: repeatingBox
            objectName: "timeItemRepeating"
            Layout.fillWidth: true
            model: [qsTr("Never"), qsTr("Every hour"), qsTr("Every day"), qsTr("Every week"), qsTr("Every month"),
                qsTr("Every year")]
        }
    }
}
