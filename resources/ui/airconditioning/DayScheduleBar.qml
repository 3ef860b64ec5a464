import QtQuick
import QtQuick.Controls
import Zintu 1.0
import Zintu.AirConditioning 1.0

// The periods of one day as bars over the 24 hours, each with its
// temperature. A period can be picked when the bar is interactive.
Item {
    id: bar

    property TemperatureDaySchedule daySchedule: null
    property TemperatureSchedule selectedSchedule: null
    property bool interactive: false
    property int dayIndex: 0

    signal periodClicked(TemperatureSchedule schedule, int row)

    implicitHeight: Style.smallControlHeight

    ZoneTexts {
        id: texts
    }

    // Blue for cool, through green, to red for warm.
    function colorFor(temperature) {
        var warmth = Math.max(0, Math.min(1, (temperature - 16) / 10))
        return Qt.hsla(0.62 - 0.6 * warmth, 0.55, Style.dark ? 0.45 : 0.5, 1)
    }

    Rectangle {
        anchors.fill: parent
        radius: Style.radiusSmall
        color: Style.dark ? "#1a1e24" : "#eceff1"
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)

        Repeater {
            model: 3
            delegate: Rectangle {
                x: bar.width * (index + 1) / 4
                width: 1
                height: bar.height
                color: Qt.rgba(0.5, 0.5, 0.5, 0.35)
            }
        }
    }

    Repeater {
        model: bar.daySchedule
        delegate: Rectangle {
            id: period
            objectName: "period_" + bar.dayIndex + "_" + index
            readonly property TemperatureSchedule schedule: bar.daySchedule ? bar.daySchedule.get(index) : null
            readonly property int startMinutes: schedule ? schedule.startMinute : 0
            readonly property int endMinutes: schedule ? schedule.endMinute : 0
            readonly property bool selected: schedule !== null && schedule === bar.selectedSchedule

            x: bar.width * startMinutes / 1440
            width: Math.max(2, bar.width * (endMinutes - startMinutes) / 1440)
            y: 2
            height: bar.height - 4
            radius: Style.radiusSmall
            color: schedule ? bar.colorFor(schedule.temperature) : "transparent"
            border.width: selected ? 2 : 0
            border.color: Style.foregroundColor

            Label {
                anchors.centerIn: parent
                visible: implicitWidth + 4 < period.width
                text: period.schedule ? texts.number(period.schedule.temperature, 1) + "°" : ""
                textFormat: Text.PlainText
                color: "#ffffff"
                font.pixelSize: Style.fontSizeSmall
                font.bold: true
            }

            MouseArea {
                anchors.fill: parent
                enabled: bar.interactive
                onClicked: bar.periodClicked(period.schedule, index)
            }
        }
    }
}
