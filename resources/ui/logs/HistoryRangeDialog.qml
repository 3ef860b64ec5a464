import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Asks for the period a history shows: its first and its last moment, each
// from the date-time picker; the page takes it from chosen(). A period that
// does not end after it begins is not taken; the dialog says why and keeps
// what was chosen.
ModalDialog {
    id: dialog
    objectName: "historyRangeDialog"

    property var from: new Date()
    property var to: new Date()
    readonly property bool ordered: from.getTime() < to.getTime()

    title: qsTr("Choose a period")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "historyRangeCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "historyRangeAccept"
            text: qsTr("Show")
            flat: true
            enabled: dialog.ordered
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    signal chosen(date from, date to)

    // Opens with the period shown now.
    function openFor(start, end) {
        from = start
        to = end
        open()
    }

    // The buttons allow only a range that ends after it begins.
    onAccepted: chosen(from, to)

    DateTimePicker {
        id: picker
        objectName: "historyRangePicker"
        forPast: true
        property bool choosingFrom: true
        title: choosingFrom ? qsTr("From") : qsTr("To")
        onPicked: function(dateTime) {
            if (choosingFrom)
                dialog.from = dateTime
            else
                dialog.to = dateTime
        }
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Style.spacing
        rowSpacing: Style.spacingSmall

        Label { text: qsTr("From") }
        Button {
            objectName: "historyRangeFrom"
            Layout.fillWidth: true
            flat: true
            text: picker.dateTimeText(dialog.from)
            onClicked: {
                picker.choosingFrom = true
                picker.openAt(dialog.from)
            }
        }
        Label { text: qsTr("To") }
        Button {
            objectName: "historyRangeTo"
            Layout.fillWidth: true
            flat: true
            text: picker.dateTimeText(dialog.to)
            onClicked: {
                picker.choosingFrom = false
                picker.openAt(dialog.to)
            }
        }
        Label {
            objectName: "historyRangeProblem"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: !dialog.ordered
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("The period must end after it begins.")
        }
    }
}
