import QtQuick
import QtCharts
import Zintu 1.0

// A chart of the history pages in the colours of the style: a time axis
// over the page's window and a value axis; the series are declared by the
// document that uses it.
ChartView {
    id: chart

    property date windowStart
    property date windowEnd
    readonly property alias timeAxis: timeAxis
    readonly property alias valueAxis: valueAxis
    // What the chart has drawn, as the interface test reads it.
    property int pointCount: 0

    implicitHeight: 220
    antialiasing: true
    legend.visible: false
    backgroundColor: Style.tileColor
    backgroundRoundness: 4
    plotAreaColor: Style.tileColor
    titleColor: Style.foregroundColor
    titleFont.pixelSize: 14
    titleFont.family: Style.fontFamily
    margins.left: 4
    margins.right: 8
    margins.top: 4
    margins.bottom: 4

    DateTimeAxis {
        id: timeAxis
        min: chart.windowStart
        max: chart.windowEnd
        tickCount: 5
        format: chart.windowEnd.getTime() - chart.windowStart.getTime() > 2 * 24 * 3600 * 1000 ? "dd.MM." : "hh:mm"
        labelsColor: Style.secondaryColor
        gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
        color: Style.secondaryColor
        labelsFont.pixelSize: 11
    }

    ValueAxis {
        id: valueAxis
        tickCount: 5
        labelFormat: "%.1f"
        labelsColor: Style.secondaryColor
        gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
        color: Style.secondaryColor
        labelsFont.pixelSize: 11
    }
}
