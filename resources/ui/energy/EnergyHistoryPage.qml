import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Zintu 1.0
import ZintuApp.Charts 1.0
import "../components"
import "../logs"

// The household's power balance over a day, week, month, year or a chosen
// period, a window the user moves back and forth, with the energy of each
// period below it.
// Touching the chart shows the nearest sample.
Flickable {
    id: page
    objectName: "energyHistoryPage"

    property Item view: null
    readonly property Engine engine: view ? view.boundEngine : null

    // The window, its sample rate and the energy of each period come from
    // here; the page draws them.
    EnergyStatistics {
        id: statistics
        objectName: "energyStatistics"
        logs: balanceLogs
    }
    readonly property date windowStart: statistics.windowStart
    readonly property date windowEnd: statistics.windowEnd

    contentHeight: column.implicitHeight + 2 * Style.spacingLarge
    clip: true

    function reload() {
        statistics.refresh()
        balanceLogs.fetchLogs()
    }

    // A chosen period may move only its end; the logs ask for what they
    // lack.
    onWindowStartChanged: Qt.callLater(reload)
    onWindowEndChanged: Qt.callLater(reload)
    onEngineChanged: if (engine) Qt.callLater(reload)
    Component.onCompleted: reload()

    PowerBalanceLogs {
        id: balanceLogs
        objectName: "powerBalanceLogs"
        engine: page.engine
        sampleRate: statistics.sampleRate
        startTime: statistics.windowStart
        endTime: statistics.windowEnd
        live: statistics.atPresent
        onSampleRateChanged: Qt.callLater(page.reload)
    }

    // Drawn in kilowatts; production, which the server counts negative, is
    // drawn above the axis like the rest of the power.
    EnergySeries { objectName: "consumptionSeries"; logs: balanceLogs; series: consumption; valueName: "consumption"; scale: 0.001 }
    EnergySeries { objectName: "productionSeries"; logs: balanceLogs; series: production; valueName: "production"; scale: -0.001 }
    EnergySeries { objectName: "acquisitionSeries"; logs: balanceLogs; series: acquisition; valueName: "acquisition"; scale: 0.001 }
    EnergySeries { objectName: "storageSeries"; logs: balanceLogs; series: storage; valueName: "storage"; scale: 0.001 }

    // Round ticks with units on both value axes.
    NiceTicks {
        id: powerTicks
        objectName: "powerTicks"
        unit: qsTr("kW")
        // Production turns positive, so its size bounds the top.
        minimum: Math.min(0, balanceLogs.minValue / 1000)
        maximum: Math.max(balanceLogs.maxValue, -balanceLogs.minValue, 0) / 1000
        maxTickCount: 6
    }
    NiceTicks {
        id: energyTicks
        objectName: "energyTicks"
        unit: qsTr("kWh")
        minimum: 0
        maximum: statistics.axisMaximum
        maxTickCount: 6
    }

    ColumnLayout {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: page.width - 2 * Style.spacingLarge
        spacing: Style.spacing

        EnergyPeriodBar {
            Layout.fillWidth: true
            statistics: statistics
            busy: balanceLogs.fetchingData
        }

        // Says while the window's samples are on their way, and what of
        // them could not be loaded, and why, with a button that asks again.
        ListPlaceholder {
            objectName: "energyHistoryFailure"
            Layout.fillWidth: true
            count: 1
            fetches: balanceLogs
            loading: balanceLogs.listState === ListState.OnItsWay
            loadingText: qsTr("Loading the energy history…")
        }

        ChartView {
            id: chart
            objectName: "powerBalanceChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            antialiasing: true
            // Axis numbers as the user's locale writes them ("1,5").
            localizeNumbers: true
            backgroundColor: Style.tileColor
            plotAreaColor: Style.tileColor
            legend.labelColor: Style.foregroundColor
            legend.alignment: Qt.AlignBottom
            margins.left: Style.spacingSmall
            margins.right: Style.spacing
            margins.top: Style.spacingSmall
            margins.bottom: Style.spacingSmall

            // The axis's own labels fall on even divisions of the window,
            // not on round times: they only keep the room that TimeTicks
            // labels.
            DateTimeAxis {
                id: timeAxis
                min: page.windowStart
                max: page.windowEnd
                tickCount: 2
                format: "dd.MM."
                labelsColor: "transparent"
                gridVisible: false
                labelsFont.pixelSize: Style.fontSizeCaption
            }
            ValueAxis {
                id: valueAxis
                min: powerTicks.niceMinimum
                max: powerTicks.niceMaximum
                tickCount: powerTicks.tickCount
                labelFormat: powerTicks.labelFormat
                labelsColor: Style.secondaryColor
                gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                labelsFont.pixelSize: Style.fontSizeCaption
            }
            LineSeries { id: consumption; name: qsTr("Home"); axisX: timeAxis; axisY: valueAxis; color: "#1e88e5"; width: 2 }
            LineSeries { id: production; name: qsTr("Solar"); axisX: timeAxis; axisY: valueAxis; color: "#fbc02d"; width: 2 }
            LineSeries { id: acquisition; name: qsTr("Grid"); axisX: timeAxis; axisY: valueAxis; color: "#e53935"; width: 2 }
            LineSeries { id: storage; name: qsTr("Battery"); axisX: timeAxis; axisY: valueAxis; color: "#43a047"; width: 2 }

            TimeTicks {
                objectName: "powerBalanceTicks"
                anchors.fill: parent
                ticks: statistics.ticks
                area: chart.plotArea
            }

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
            readonly property bool touchScreen: Qt.platform.os === "android" || Qt.platform.os === "ios"
            text: entry ? statistics.sampleText(entry.timestamp, entry.consumption, entry.production,
                                                entry.acquisition, entry.storage)
                        : touchScreen ? qsTr("Touch the chart to see a sample.")
                                      : qsTr("Select a point on the chart to see its values.")
        }

        Label {
            text: qsTr("Energy per period")
            font.pixelSize: Style.fontSizeLarge
            Layout.topMargin: Style.spacing
        }

        ChartView {
            id: statisticsChart
            objectName: "energyStatisticsChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            antialiasing: true
            // Axis numbers as the user's locale writes them ("1,5").
            localizeNumbers: true
            backgroundColor: Style.tileColor
            plotAreaColor: Style.tileColor
            legend.labelColor: Style.foregroundColor
            legend.alignment: Qt.AlignBottom
            margins.left: Style.spacingSmall
            margins.right: Style.spacing
            margins.top: Style.spacingSmall
            margins.bottom: Style.spacingSmall

            readonly property BarCategoryAxis barAxis: barAxis
            // Qt Charts cuts a label wider than its group of bars to "1…":
            // then the axis only keeps the room and every few groups are
            // labelled here.
            readonly property real groupWidth: statistics.labels.length > 0
                                               ? plotArea.width / statistics.labels.length : 0
            readonly property int labelEvery: groupWidth > 0
                                              ? Math.max(1, Math.ceil((barWords.advanceWidth + Style.spacing) / groupWidth))
                                              : 1
            TextMetrics {
                id: barWords
                font.pixelSize: Style.fontSizeCaption
                text: statistics.labels.reduce(function(longest, label) {
                    return label.length > longest.length ? label : longest
                }, "")
            }
            Repeater {
                model: statisticsChart.labelEvery > 1 ? statistics.labels : []
                delegate: Label {
                    objectName: "energyBarLabel"
                    visible: index % statisticsChart.labelEvery === 0
                    x: statisticsChart.plotArea.x + (index + 0.5) * statisticsChart.groupWidth - width / 2
                    y: statisticsChart.plotArea.y + statisticsChart.plotArea.height + Style.spacingSmall
                    text: modelData
                    color: Style.secondaryColor
                    font.pixelSize: Style.fontSizeCaption
                }
            }

            // A period without a value is drawn empty and says why, standing
            // on the axis: upright where its group is too narrow for the
            // words.
            Repeater {
                model: statistics.notes
                delegate: Label {
                    objectName: "energyBarNote"
                    readonly property bool upright: implicitWidth + Style.spacingSmall > statisticsChart.groupWidth
                    visible: modelData.length > 0
                    text: modelData
                    rotation: upright ? -90 : 0
                    x: statisticsChart.plotArea.x + (index + 0.5) * statisticsChart.groupWidth - width / 2
                    y: statisticsChart.plotArea.y + statisticsChart.plotArea.height - Style.spacingSmall
                       - (upright ? (width + height) / 2 : height)
                    color: Style.secondaryColor
                    font.pixelSize: Style.fontSizeCaption
                    font.italic: true
                }
            }

            BarSeries {
                id: statisticsBars
                objectName: "energyStatisticsBars"
                axisX: BarCategoryAxis {
                    id: barAxis
                    categories: statistics.labels
                    labelsColor: statisticsChart.labelEvery > 1 ? "transparent" : Style.secondaryColor
                    labelsFont.pixelSize: Style.fontSizeCaption
                }
                axisY: ValueAxis {
                    min: energyTicks.niceMinimum
                    max: energyTicks.niceMaximum
                    tickCount: energyTicks.tickCount
                    labelFormat: energyTicks.labelFormat
                    labelsColor: Style.secondaryColor
                    labelsFont.pixelSize: Style.fontSizeCaption
                }
                BarSet { label: qsTr("Consumed"); color: "#1e88e5"; values: statistics.consumed }
                BarSet { label: qsTr("Produced"); color: "#fbc02d"; values: statistics.produced }
                BarSet { label: qsTr("From grid"); color: "#e53935"; values: statistics.acquired }
                BarSet { label: qsTr("To grid"); color: "#43a047"; values: statistics.returned }
            }
        }
    }
}
