import QtQuick
import Zintu 1.0

// Four bars for a Wi-Fi signal: one up to 25 %, two up to 50 %, three up to
// 75 %, four above.
Row {
    id: bars

    property int strength: 0
    readonly property int level: strength > 75 ? 4 : strength > 50 ? 3 : strength > 25 ? 2 : 1

    spacing: Style.spacingTiny
    height: Style.smallIconSize

    Repeater {
        model: 4
        Rectangle {
            anchors.bottom: parent.bottom
            width: 4
            height: bars.height * (index + 1) / 4
            radius: 1
            color: index < bars.level ? Style.accentColor : Style.secondaryColor
            opacity: index < bars.level ? 1 : 0.35
        }
    }
}
