import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Zintu 1.0
import ZintuApp.Charts 1.0

// The household's power balance over a day, week, month or year, a window
// the user moves back and forth, with the energy of each period below it.
// Touching the chart shows the nearest sample.
Flickable {
    id: page
    objectName: "energyHistoryPage"

    property Item view: null
    readonly property Engine engine: view ? view.boundEngine : null

    // 0 day, 1 week, 2 month, 3 year; offset counts spans back from now.
    property int span: 0
    property int offset: 0
    readonly property var spanDays: [1, 7, 30, 365]
    readonly property var spanRates: [EnergyLogs.SampleRate15Mins, EnergyLogs.SampleRate1Hour,
                                      EnergyLogs.SampleRate3Hours, EnergyLogs.SampleRate1Day]
    // Periods of the statistics and their length in hours.
    readonly property var periodHours: [3, 24, 24 * 5, 24 * 30]

    // The window ends at the next whole sample from now and reaches back
    // one span, moved back by offset spans.
    property date now: new Date()
    readonly property date windowEnd: {
        var sample = spanRates[span] * 60 * 1000
        var end = Math.ceil(now.getTime() / sample) * sample
        return new Date(end - offset * spanDays[span] * 24 * 3600 * 1000)
    }
    readonly property date windowStart: new Date(windowEnd.getTime() - spanDays[span] * 24 * 3600 * 1000)

    contentHeight: column.implicitHeight + 32
    clip: true

    function reload() {
        now = new Date()
        balanceLogs.fetchLogs()
    }

    onWindowStartChanged: Qt.callLater(reload)
    onEngineChanged: if (engine) Qt.callLater(reload)
    Component.onCompleted: reload()

    PowerBalanceLogs {
        id: balanceLogs
        objectName: "powerBalanceLogs"
        engine: page.engine
        sampleRate: page.spanRates[page.span]
        startTime: page.windowStart
        endTime: page.windowEnd
        live: page.offset === 0
        onSampleRateChanged: Qt.callLater(page.reload)
        onFetchingDataChanged: if (!fetchingData) statistics.rebuild()
    }

    EnergySeries { objectName: "consumptionSeries"; logs: balanceLogs; series: consumption; valueName: "consumption" }
    EnergySeries { objectName: "productionSeries"; logs: balanceLogs; series: production; valueName: "production" }
    EnergySeries { objectName: "acquisitionSeries"; logs: balanceLogs; series: acquisition; valueName: "acquisition" }
    EnergySeries { objectName: "storageSeries"; logs: balanceLogs; series: storage; valueName: "storage" }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: page.width - 32
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            ComboBox {
                id: spanChoice
                objectName: "energySpanChoice"
                model: [qsTr("Day"), qsTr("Week"), qsTr("Month"), qsTr("Year")]
                currentIndex: page.span
                onActivated: function(index) {
                    page.offset = 0
                    page.span = index
                }
            }
            ToolButton {
                objectName: "energyBackButton"
                text: "‹"
                font.pixelSize: 22
                onClicked: page.offset++
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.windowStart.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + " – "
                      + page.windowEnd.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
            }
            ToolButton {
                objectName: "energyForwardButton"
                text: "›"
                font.pixelSize: 22
                enabled: page.offset > 0
                onClicked: page.offset--
            }
            BusyIndicator {
                objectName: "energyHistoryBusy"
                running: balanceLogs.fetchingData
                implicitWidth: 32
                implicitHeight: 32
            }
        }

        ChartView {
            id: chart
            objectName: "powerBalanceChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            antialiasing: true
            backgroundColor: Style.tileColor
            plotAreaColor: Style.tileColor
            legend.labelColor: Style.foregroundColor
            legend.alignment: Qt.AlignBottom
            margins.left: 4
            margins.right: 8
            margins.top: 4
            margins.bottom: 4

            DateTimeAxis {
                id: timeAxis
                min: page.windowStart
                max: page.windowEnd
                tickCount: 5
                format: page.span === 0 ? "hh:mm" : "dd.MM."
                labelsColor: Style.secondaryColor
                gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                labelsFont.pixelSize: 11
            }
            ValueAxis {
                id: valueAxis
                min: balanceLogs.minValue
                max: balanceLogs.maxValue > balanceLogs.minValue ? balanceLogs.maxValue : balanceLogs.minValue + 1
                tickCount: 5
                labelFormat: "%.0f"
                labelsColor: Style.secondaryColor
                gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                labelsFont.pixelSize: 11
            }
            LineSeries { id: consumption; name: qsTr("Consumption"); axisX: timeAxis; axisY: valueAxis; color: "#1e88e5"; width: 2 }
            LineSeries { id: production; name: qsTr("Production"); axisX: timeAxis; axisY: valueAxis; color: "#fbc02d"; width: 2 }
            LineSeries { id: acquisition; name: qsTr("Grid"); axisX: timeAxis; axisY: valueAxis; color: "#e53935"; width: 2 }
            LineSeries { id: storage; name: qsTr("Storage"); axisX: timeAxis; axisY: valueAxis; color: "#43a047"; width: 2 }

            MouseArea {
                anchors.fill: parent
                function pick(mouse) {
                    var point = chart.mapToValue(Qt.point(mouse.x, mouse.y), consumption)
                    var entry = balanceLogs.find(new Date(point.x))
                    sampleLabel.entry = entry
                }
                onPressed: function(mouse) { pick(mouse) }
                onPositionChanged: function(mouse) { pick(mouse) }
            }
        }

        Label {
            id: sampleLabel
            objectName: "energySampleLabel"
            property var entry: null
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: entry ? entry.timestamp.toLocaleString(Qt.locale(), Locale.ShortFormat) + ": "
                          + qsTr("consumption %1 W, production %2 W, grid %3 W, storage %4 W")
                            .arg(entry.consumption.toFixed(0)).arg(entry.production.toFixed(0))
                            .arg(entry.acquisition.toFixed(0)).arg(entry.storage.toFixed(0))
                        : qsTr("Touch the chart to see a sample.")
        }

        Label {
            text: qsTr("Energy per period")
            font.pixelSize: 16
            Layout.topMargin: 8
        }

        ChartView {
            id: statisticsChart
            objectName: "energyStatisticsChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            antialiasing: true
            backgroundColor: Style.tileColor
            plotAreaColor: Style.tileColor
            legend.labelColor: Style.foregroundColor
            legend.alignment: Qt.AlignBottom
            margins.left: 4
            margins.right: 8
            margins.top: 4
            margins.bottom: 4

            BarSeries {
                id: statistics
                objectName: "energyStatistics"
                axisX: BarCategoryAxis {
                    id: periodAxis
                    labelsColor: Style.secondaryColor
                    labelsFont.pixelSize: 10
                }
                axisY: ValueAxis {
                    id: energyAxis
                    min: 0
                    labelFormat: "%.1f"
                    labelsColor: Style.secondaryColor
                    labelsFont.pixelSize: 11
                }
                BarSet { id: consumedSet; label: qsTr("Consumed kWh"); color: "#1e88e5" }
                BarSet { id: producedSet; label: qsTr("Produced kWh"); color: "#fbc02d" }
                BarSet { id: acquiredSet; label: qsTr("From grid kWh"); color: "#e53935" }
                BarSet { id: returnedSet; label: qsTr("To grid kWh"); color: "#43a047" }

                // The energy of a period is the difference of the totals of
                // the samples nearest to its ends.
                function rebuild() {
                    var hours = page.periodHours[page.span]
                    var length = hours * 3600 * 1000
                    var consumed = [], produced = [], acquired = [], returned = [], labels = []
                    var highest = 0
                    for (var start = page.windowStart.getTime(); start < page.windowEnd.getTime(); start += length) {
                        var first = balanceLogs.find(new Date(start))
                        var last = balanceLogs.find(new Date(Math.min(start + length, page.windowEnd.getTime())))
                        // The running period ends with the newest sample.
                        if (!last && first && balanceLogs.count > 0)
                            last = balanceLogs.get(balanceLogs.count - 1)
                        var values = [0, 0, 0, 0]
                        if (first && last && last !== first) {
                            values = [last.totalConsumption - first.totalConsumption,
                                      Math.abs(last.totalProduction - first.totalProduction),
                                      last.totalAcquisition - first.totalAcquisition,
                                      last.totalReturn - first.totalReturn]
                        }
                        consumed.push(values[0])
                        produced.push(values[1])
                        acquired.push(values[2])
                        returned.push(values[3])
                        highest = Math.max(highest, values[0], values[1], values[2], values[3])
                        var date = new Date(start)
                        labels.push(hours < 24 ? date.toLocaleTimeString(Qt.locale(), "hh:mm")
                                               : date.toLocaleDateString(Qt.locale(), "dd.MM."))
                    }
                    consumedSet.values = consumed
                    producedSet.values = produced
                    acquiredSet.values = acquired
                    returnedSet.values = returned
                    periodAxis.categories = labels
                    energyAxis.max = highest > 0 ? highest * 1.1 : 1
                }
            }
        }
    }
}
