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

    spacing: Style.spacingSmall

    ZoneTexts {
        id: texts
    }

    RowLayout {
        spacing: Style.spacingLarge
        Label {
            objectName: "zoneTemperature"
            text: summary.zone ? texts.temperature(summary.zone.temperature) : ""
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
                text: summary.zone ? texts.temperature(summary.zone.currentSetpoint) : ""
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
        text: summary.zone ? qsTr("Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³")
                             .arg(texts.number(summary.zone.humidity, 0))
                             .arg(summary.zone.voc)
                             .arg(texts.number(summary.zone.pm25, 1)) : ""
    }

    ZoneStatusRow {
        Layout.fillWidth: true
        zone: summary.zone
    }
}
