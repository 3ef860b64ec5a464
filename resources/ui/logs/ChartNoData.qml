import QtQuick
import QtQuick.Controls
import QtCharts
import Zintu 1.0
import "../components"

// Says over an empty chart's plot area that the window's samples are on
// their way, or that it holds none once they are in; where they could not
// be loaded, that and why instead, with Ask again, also over what was drawn
// before.
ListPlaceholder {
    property HistoryChartView chart: null

    objectName: "chartNoData"
    count: chart ? chart.pointCount : 0
    loading: chart !== null && chart.loading
    // Over what was drawn, a further page on its way needs no words.
    loadingText: count === 0 ? qsTr("Loading…") : ""
    notOfferedText: qsTr("This server does not offer its log.")
    emptyText: chart !== null ? qsTr("No data for this period") : ""
    horizontalAlignment: Text.AlignHCenter
    width: chart ? Math.min(implicitWidth, chart.plotArea.width) : implicitWidth
    x: chart ? chart.x + chart.plotArea.x + (chart.plotArea.width - width) / 2 : 0
    y: chart ? chart.y + chart.plotArea.y + (chart.plotArea.height - height) / 2 : 0
}
