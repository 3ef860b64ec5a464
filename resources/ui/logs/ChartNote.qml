import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A short note laid over a chart's plot area, at its left: what the chart
// cannot show there. Its ground keeps it legible over the curve or bars.
Label {
    id: note

    // The chart whose plot area it lies on, a sibling of the note.
    property Item chart: null
    // Where in the plot area's height it stands: 0 at the top, 0.5 halfway.
    property real verticalPlace: 0

    visible: text.length > 0
    x: chart ? chart.x + chart.plotArea.x + Style.spacingSmall : 0
    y: chart ? chart.y + chart.plotArea.y
               + Math.max(Style.spacingSmall, (chart.plotArea.height - height) * verticalPlace) : 0
    width: chart ? Math.max(0, Math.min(implicitWidth, chart.plotArea.width - 2 * Style.spacingSmall)) : 0
    padding: Style.spacingTiny
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    color: Style.secondaryColor
    font.pixelSize: Style.fontSizeCaption
    background: Rectangle {
        color: Style.tileColor
        opacity: 0.9
        radius: Style.radiusSmall
    }
}
