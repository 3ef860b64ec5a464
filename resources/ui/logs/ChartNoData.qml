import QtQuick
import QtQuick.Controls
import QtCharts
import Zintu 1.0

// Says over an empty chart's plot area that the window holds no samples.
Label {
    property HistoryChartView chart: null

    objectName: "chartNoData"
    visible: chart !== null && chart.empty
    x: chart ? chart.x + chart.plotArea.x + (chart.plotArea.width - width) / 2 : 0
    y: chart ? chart.y + chart.plotArea.y + (chart.plotArea.height - height) / 2 : 0
    color: Style.secondaryColor
    text: qsTr("No data for this period")
}
