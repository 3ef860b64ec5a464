import QtQuick
import QtCharts
import Zintu 1.0
import "Sources.js" as Sources

// The history of one numeric state as a line over the page's window,
// shaded where the thing was not connected. Below protocol 8.0 two graph
// models draw it live (the value axis from the bounds of what they drew);
// from 8.0 the window comes resampled and the live entries follow it.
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
    // The thing's "connected" state, when it has one.
    readonly property StateType connectedType: thing ? thing.thingClass.stateTypes.findByName("connected") : null
    readonly property string unitText: stateType ? Types.toUiUnit(stateType.unit) : ""
    readonly property alias pointCount: valueLine.count
    readonly property alias chart: chart

    // What the newer log's samples span, in the user's units.
    property real drawnMin: NaN
    property real drawnMax: NaN

    implicitHeight: chart.implicitHeight

    function widen(value) {
        if (isNaN(drawnMin) || value < drawnMin)
            drawnMin = value
        if (isNaN(drawnMax) || value > drawnMax)
            drawnMax = value
    }

    readonly property real lowest: newerLog ? drawnMin
                                            : (olderFeed.item && olderFeed.item.minValue !== undefined ? olderFeed.item.minValue : NaN)
    readonly property real highest: newerLog ? drawnMax
                                             : (olderFeed.item && olderFeed.item.maxValue !== undefined ? olderFeed.item.maxValue : NaN)

    // The bounds arrive one by one; the axis waits for both.
    readonly property bool bounded: isFinite(lowest) && isFinite(highest)

    // Round ticks. The unit stays in the heading: the chart prints the
    // labels through a format that takes only plain ASCII ("°C" would not
    // survive it).
    NiceTicks {
        id: valueTicks
        minimum: root.bounded ? root.lowest : 0
        maximum: root.bounded ? root.highest : 1
        maxTickCount: 5
    }

    HistoryChartView {
        id: chart
        objectName: "numericChart_" + (root.stateType ? root.stateType.name : "")
        anchors.fill: parent
        windowStart: root.windowStart
        windowEnd: root.windowEnd
        pointCount: valueLine.count
        loading: (olderFeed.item !== null && olderFeed.item.busy) || (newerFeed.item !== null && newerFeed.item.busy)
        heading: root.stateType ? (root.unitText.length > 0 ? root.stateType.displayName + " (" + root.unitText + ")"
                                                          : root.stateType.displayName) : ""
        valueAxis.min: valueTicks.niceMinimum
        valueAxis.max: valueTicks.niceMaximum
        valueAxis.tickCount: valueTicks.tickCount
        valueAxis.labelFormat: valueTicks.labelFormat

        // The upper edge lies on 1 across the whole chart, the lower one
        // follows the connected state: the area between them is the time
        // without connection. Both run from the newest moment to the oldest,
        // as the graph model draws.
        ValueAxis {
            id: shadeAxis
            min: 0
            max: 1
            visible: false
        }
        AreaSeries {
            id: shade
            axisX: chart.timeAxis
            axisY: shadeAxis
            color: Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.18)
            borderWidth: 0
            borderColor: "transparent"
            upperSeries: LineSeries {
                id: connectedTop
            }
            lowerSeries: LineSeries {
                id: connectedLine
            }
        }
        LineSeries {
            id: valueLine
            axisX: chart.timeAxis
            axisY: chart.valueAxis
            color: Style.accentColor
            width: 2
        }
    }

    function spanShade() {
        var far = 366 * 24 * 3600 * 1000
        connectedTop.clear()
        if (newerLog) {
            connectedTop.append(windowStart.getTime() - far, 1)
            connectedTop.append(windowEnd.getTime() + far, 1)
        } else {
            connectedTop.append(windowEnd.getTime() + far, 1)
            connectedTop.append(windowStart.getTime() - far, 1)
        }
    }
    Component.onCompleted: spanShade()

    ChartNoData {
        chart: chart
        fetches: olderFeed.item !== null ? olderFeed.item : newerFeed.item
    }

    TimeTicks {
        anchors.fill: chart
        ticks: root.ticks
        area: chart.plotArea
    }

    Loader {
        id: olderFeed
        active: root.engine !== null && root.thing !== null && root.stateType !== null && !root.newerLog
        sourceComponent: LogsModelNg {
            engine: root.engine
            thingId: root.thing.id
            typeIds: [String(root.stateType.id)]
            live: true
            graphSeries: valueLine
            viewStartTime: root.windowStart
        }
    }

    Loader {
        active: olderFeed.active && root.connectedType !== null
        sourceComponent: LogsModelNg {
            engine: root.engine
            thingId: root.thing.id
            typeIds: [String(root.connectedType.id)]
            live: true
            graphSeries: connectedLine
            viewStartTime: root.windowStart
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
            onReset: {
                valueLine.clear()
                root.drawnMin = NaN
                root.drawnMax = NaN
            }
            onAdded: function(msecs, value) {
                var uiValue = Number(Types.toUiValue(value, root.stateType.unit))
                valueLine.append(msecs, uiValue)
                root.widen(uiValue)
            }
        }
    }

    Loader {
        id: newerShadeFeed
        active: newerFeed.active && root.connectedType !== null
        sourceComponent: NewerStateFeed {
            engine: root.engine
            source: Sources.state(root.thing, "connected")
            valueName: "connected"
            windowStart: root.windowStart
            windowEnd: root.windowEnd
            sampleRate: root.sampleRate
            property bool lastConnected: true
            onReset: {
                connectedLine.clear()
                lastConnected = true
            }
            onAdded: function(msecs, value) {
                var connected = value ? 1 : 0
                if (connectedLine.count > 0 && connected !== (lastConnected ? 1 : 0))
                    connectedLine.append(msecs - 1, lastConnected ? 1 : 0)
                connectedLine.append(msecs, connected)
                lastConnected = connected === 1
            }
        }
    }

    // A new window: the shade spans it, and the newer log's samples are
    // asked for anew.
    function windowMoved() {
        spanShade()
        if (newerFeed.item)
            newerFeed.item.refresh()
        if (newerShadeFeed.item)
            newerShadeFeed.item.refresh()
    }
    onWindowStartChanged: Qt.callLater(windowMoved)
}
