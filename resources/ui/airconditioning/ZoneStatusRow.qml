import QtQuick
import QtQuick.Controls
import Zintu 1.0
import Zintu.AirConditioning 1.0

// A zone's status flags as words; those that ask for attention in the
// warning colour.
Flow {
    id: row

    property ZoneInfo zone: null

    spacing: Style.spacingSmall
    visible: statusRepeater.count > 0

    AirConditioningTexts {
        id: texts
    }

    Repeater {
        id: statusRepeater
        model: row.zone ? texts.statusEntries(row.zone.zoneStatus) : []
        delegate: Label {
            objectName: "zoneStatus_" + index
            text: modelData.text
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSizeSmall
            leftPadding: Style.spacing
            rightPadding: Style.spacing
            topPadding: Style.spacingTiny
            bottomPadding: Style.spacingTiny
            color: modelData.warning ? Style.errorColor : Style.foregroundColor
            background: Rectangle {
                readonly property color tint: modelData.warning ? Style.errorColor : Style.accentColor
                radius: height / 2
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.18)
            }
        }
    }
}
