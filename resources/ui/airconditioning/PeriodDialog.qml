import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// A new period for one day of an edited week. The day refuses a period that
// overlaps another or does not end after it starts; the reason stays shown
// until the times are changed.
ModalDialog {
    id: dialog
    objectName: "periodDialog"

    property TemperatureDaySchedule daySchedule: null
    property int dayIndex: 0
    property string error: ""

    signal added(TemperatureSchedule schedule)

    title: qsTr("New period on %1").arg(texts.dayNames[dayIndex])

    ZoneTexts {
        id: texts
    }

    // Opens for a day, proposing two hours after its last period.
    function openFor(day, index) {
        daySchedule = day
        dayIndex = index
        var last = day.count > 0 ? day.get(day.count - 1) : null
        var start = last ? last.endMinute : 6 * 60
        if (start > 22 * 60)
            start = 0
        startBox.value = start
        endBox.value = Math.min(start + 120, endBox.to)
        error = ""
        open()
    }

    function tryAdd() {
        var created = daySchedule.createPeriod(startBox.value, endBox.value, temperatureBox.temperature)
        if (!created) {
            error = startBox.value >= endBox.value ? qsTr("The period must end after it starts.")
                                                   : qsTr("The period overlaps another period of this day.")
            return
        }
        added(created)
        close()
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Style.spacingMedium
        rowSpacing: Style.spacing

        Label { text: qsTr("From") }
        TimeSpinBox {
            id: startBox
            objectName: "periodStart"
            Layout.fillWidth: true
            onValueChanged: dialog.error = ""
        }
        Label { text: qsTr("To") }
        TimeSpinBox {
            id: endBox
            objectName: "periodEnd"
            Layout.fillWidth: true
            to: 24 * 60
            onValueChanged: dialog.error = ""
        }
        Label { text: qsTr("Temperature") }
        TemperatureSpinBox {
            id: temperatureBox
            objectName: "periodTemperature"
            Layout.fillWidth: true
            value: 210
        }
        Label {
            objectName: "periodError"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Style.errorColor
        }
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "periodAddButton"
            text: qsTr("Add")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.tryAdd()
        }
        Button {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
