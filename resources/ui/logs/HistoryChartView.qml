import QtQuick
import QtCharts
import Zintu 1.0

// A chart of the history pages in the colours of the style: a time axis
// over the page's window, whose labels a TimeTicks beside it draws at round
// times, and a value axis; the series are declared by the document that
// uses it.
ChartView {
    id: chart

    property date windowStart
    property date windowEnd
    readonly property alias timeAxis: timeAxis
    readonly property alias valueAxis: valueAxis
    // What the chart has drawn, as the interface test reads it.
    property int pointCount: 0
    // The chart's title as plain text: the chart draws its title as styled
    // text, and the words come from the server.
    property string heading: ""
    // While the samples are being asked for.
    property bool loading: false
    // Nothing to draw in this window: the value axis, which would only show
    // made-up bounds, gives way to a word (see ChartNoData).
    readonly property bool empty: pointCount === 0 && !loading

    title: headingTexts.escaped(heading)

    LogTexts {
        id: headingTexts
    }

    implicitHeight: 220
    antialiasing: true
    legend.visible: false
    backgroundColor: Style.tileColor
    backgroundRoundness: Style.radiusSmall
    plotAreaColor: Style.tileColor
    titleColor: Style.foregroundColor
    titleFont.pixelSize: Style.fontSizeBody
    titleFont.family: Style.fontFamily
    margins.left: Style.spacingSmall
    margins.right: Style.spacing
    margins.top: Style.spacingSmall
    margins.bottom: Style.spacingSmall

    DateTimeAxis {
        id: timeAxis
        min: chart.windowStart
        max: chart.windowEnd
        tickCount: 2
        // The axis's own labels fall on even divisions of the window, not
        // on round times: they only keep their room for TimeTicks.
        format: "dd.MM."
        labelsColor: "transparent"
        gridVisible: false
        color: Style.secondaryColor
        labelsFont.pixelSize: Style.fontSizeCaption
    }

    ValueAxis {
        id: valueAxis
        labelsVisible: !chart.empty
        gridVisible: !chart.empty
        tickCount: 5
        labelFormat: "%.1f"
        labelsColor: Style.secondaryColor
        gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
        color: Style.secondaryColor
        labelsFont.pixelSize: Style.fontSizeCaption
    }
}
