import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0

// What a zone measures and holds now: its temperature, the setpoint in
// force, humidity and air quality, and its status in words.
ColumnLayout {
    id: summary

    property ZoneInfo zone: null
    // Whether the zone's list is in: nothing of the zone is drawn before.
    property bool known: true
    readonly property ZoneInfo shown: known ? zone : null

    spacing: Style.spacingSmall

    ZoneTexts {
        id: texts
    }

    RowLayout {
        spacing: Style.spacingLarge
        Label {
            objectName: "zoneTemperature"
            text: summary.shown ? texts.temperature(summary.shown.temperature) : ""
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSizeDisplay
        }
        ColumnLayout {
            spacing: 0
            Label {
                text: qsTr("Setpoint now")
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
            }
            Label {
                objectName: "zoneSetpoint"
                text: summary.shown ? texts.temperature(summary.shown.currentSetpoint) : ""
                textFormat: Text.PlainText
                color: Style.accentColor
                font.pixelSize: Style.fontSizeSubtitle
            }
        }
    }

    Label {
        objectName: "zoneReadings"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Style.secondaryColor
        text: summary.shown ? qsTr("Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³")
                             .arg(texts.number(summary.shown.humidity, 0))
                             .arg(summary.shown.voc)
                             .arg(texts.number(summary.shown.pm25, 1)) : ""
    }

    ZoneStatusRow {
        Layout.fillWidth: true
        zone: summary.shown
    }
}
