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
    readonly property var time: {
        var match = /^(\d{1,2}):(\d{2})$/.exec(timeField.text.trim())
        if (!match || Number(match[1]) > 23 || Number(match[2]) > 59)
            return null
        return match[1].padStart(2, "0") + ":" + match[2]
    }
    readonly property int duration: durationBox.value
    readonly property int repeatingMode: repeatingBox.currentIndex

    function reset(newKind, timeText, minutes, mode) {
        kind = newKind
        timeField.text = timeText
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

    title: kind === "calendar" ? qsTr("Time span") : qsTr("Point in time")
    standardButtons: Dialog.Ok | Dialog.Cancel
    onOpened: {
        standardButton(Dialog.Ok).objectName = "timeItemAccept"
        standardButton(Dialog.Ok).text = qsTr("Apply")
        standardButton(Dialog.Ok).enabled = Qt.binding(function() { return dialog.time !== null })
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        Label { text: dialog.kind === "calendar" ? qsTr("Starts at") : qsTr("At") }
        TextField {
            id: timeField
            objectName: "timeItemTime"
            Layout.fillWidth: true
            placeholderText: "07:00"
            inputMethodHints: Qt.ImhPreferNumbers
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
