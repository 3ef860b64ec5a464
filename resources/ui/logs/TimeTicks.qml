import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The time axis of a history period drawn over an area: a faint line at
// each of the period's round ticks and its label below the area.
Item {
    id: root

    // The period's ticks: maps of "fraction" and "label".
    property var ticks: []
    // Where the area lies, in this item's parent.
    property rect area: Qt.rect(0, 0, 0, 0)
    property bool linesVisible: true

    Repeater {
        model: root.ticks
        delegate: Item {
            readonly property real tickX: root.area.x + modelData.fraction * root.area.width
            Rectangle {
                visible: root.linesVisible
                x: tickX
                y: root.area.y
                width: 1
                height: root.area.height
                color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
            }
            Label {
                objectName: "timeTick"
                // Kept inside the area at both ends.
                x: Math.max(root.area.x - Style.spacingSmall,
                            Math.min(tickX - width / 2, root.area.x + root.area.width - width + Style.spacingSmall))
                y: root.area.y + root.area.height + Style.spacingTiny
                text: modelData.label
                textFormat: Text.PlainText
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeCaption
            }
        }
    }
}
