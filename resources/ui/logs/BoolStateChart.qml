import QtQuick
import QtCharts
import Zintu 1.0
import "Sources.js" as Sources

// The history of one bool state as a step curve of on and off over the
// page's window. Below protocol 8.0 a bool series adapter draws it live from
// a logs model that pages back to the window's start; from 8.0 the window
// comes resampled and the live entries follow it.
Item {
    id: root

    property Engine engine: null
    property Thing thing: null
    property StateType stateType: null
    property bool newerLog: false
    property date windowStart
    property date windowEnd
    property var ticks: []
    property int sampleRate: NewLogsModel.SampleRate15Mins
    // The adapter writes whole point lists, which the count of a QML line
    // series does not follow.
    property int pointCount: 0
    readonly property alias chart: chart

    implicitHeight: 150

    ValueFormatter {
        id: formatter
    }

    HistoryChartView {
        id: chart
        objectName: "boolChart_" + (root.stateType ? root.stateType.name : "")
        anchors.fill: parent
        windowStart: root.windowStart
        windowEnd: root.windowEnd
        pointCount: root.pointCount
        loading: (olderFeed.item !== null && olderFeed.item.busy) || (newerFeed.item !== null && newerFeed.item.busy)
        heading: root.stateType ? root.stateType.displayName : ""

        CategoryAxis {
            id: levelAxis
            min: -0.2
            max: 1.3
            labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
            labelsColor: Style.secondaryColor
            gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
            color: Style.secondaryColor
            labelsFont.pixelSize: Style.fontSizeCaption
            CategoryRange {
                label: root.stateType ? formatter.format("bool", Types.UnitNone, false, root.stateType.name) : ""
                endValue: 0
            }
            CategoryRange {
                label: root.stateType ? formatter.format("bool", Types.UnitNone, true, root.stateType.name) : ""
                endValue: 1
            }
        }
        LineSeries {
            id: curve
            axisX: chart.timeAxis
            axisY: levelAxis
            color: Style.accentColor
            width: 2
            onPointsReplaced: root.pointCount = curve.count
            onCountChanged: function() { root.pointCount = curve.count }
        }
    }

    ChartNoData {
        chart: chart
    }

    TimeTicks {
        anchors.fill: chart
        ticks: root.ticks
        area: chart.plotArea
    }

    Loader {
        id: olderFeed
        active: root.engine !== null && root.thing !== null && root.stateType !== null && !root.newerLog
        sourceComponent: Item {
            readonly property bool busy: logs.busy
            LogsModel {
                id: logs
                engine: root.engine
                thingId: root.thing.id
                typeIds: [String(root.stateType.id)]
                sourceFilter: LogsModel.SourceStates
                live: true
                viewStartTime: root.windowStart
            }
            BoolSeriesAdapter {
                logsModel: logs
                xySeries: curve
            }
        }
    }

    Loader {
        id: newerFeed
        active: root.engine !== null && root.thing !== null && root.stateType !== null && root.newerLog
        sourceComponent: NewerStateFeed {
            engine: root.engine
            source: Sources.state(root.thing, root.stateType.name)
            valueName: root.stateType.name
            windowStart: root.windowStart
            windowEnd: root.windowEnd
            sampleRate: root.sampleRate
            property real lastLevel: -1
            onReset: {
                curve.clear()
                lastLevel = -1
            }
            // Oldest first: a change stands upright just before its moment.
            onAdded: function(msecs, value) {
                var level = value ? 1 : 0
                if (lastLevel >= 0 && level !== lastLevel)
                    curve.append(msecs - 1, lastLevel)
                curve.append(msecs, level)
                lastLevel = level
            }
        }
    }

    onWindowStartChanged: Qt.callLater(function() {
        if (newerFeed.item)
            newerFeed.item.refresh()
    })
}
