import QtQuick
import QtQuick.Controls
import QtCharts
import Zintu 1.0
import "Sources.js" as Sources

// The history of one bool state as a step curve of on and off over the
// page's window. Below protocol 8.0 a bool series adapter draws it from logs
// models: while the window ends now, live from one that pages back to the
// window's start; a window past is asked for alone, with the one entry in
// force when it opens, so that the curve's stop at 2000 points is spent on
// that window; a window of more changes than that begins where the kept
// ones do, and says so, and while it ends now each new change still shows,
// the oldest kept ones giving way. From 8.0 the window comes resampled and
// the live entries follow it.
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
    // Whether the window ends now, so that new entries belong in it.
    property bool live: true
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
        fetches: olderFeed.item !== null ? olderFeed.item : newerFeed.item
    }

    // The curve begins where what the stop left out stops mattering; the
    // stretch before it has no line, and this says why, at its start and
    // between the levels. Its ground keeps it legible where the stretch is
    // narrower than the words.
    ChartNote {
        objectName: "boolChartUnknown"
        chart: chart
        verticalPlace: 0.5
        text: olderFeed.item !== null ? olderFeed.item.unknownText : ""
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
            id: olderLogs
            // The models of the window shown, made anew by refresh() when
            // they no longer serve it.
            property LogsModel logs: null
            property LogsModel opening: null
            // What they were asked for.
            property var asked: ({})
            readonly property bool busy: (logs !== null && logs.busy) || (opening !== null && opening.busy)
            readonly property string unknownText: adapter.unknownText
            // Why the window's entries, or the state before it, could not be
            // loaded.
            readonly property var loadFailures: opening !== null && opening.loadFailures.logs !== undefined
                                                ? opening.loadFailures
                                                : logs !== null ? logs.loadFailures : ({})

            // How the window's entries, and the state before it, stand.
            readonly property var listStates: {
                var states = {"logs": logs !== null ? logs.listStates.logs : ListState.Unasked}
                if (opening !== null)
                    states["opening"] = opening.listStates.logs
                return states
            }

            function fetchAgain() {
                if (logs !== null)
                    logs.fetchAgain()
                if (opening !== null)
                    opening.fetchAgain()
            }

            BoolSeriesAdapter {
                id: adapter
                xySeries: curve
            }
            Component {
                id: stateLogs
                LogsModel {
                    sourceFilter: LogsModel.SourceStates
                }
            }

            function stateLogsOf(properties) {
                properties.engine = root.engine
                properties.thingId = root.thing.id
                properties.typeIds = [String(root.stateType.id)]
                return stateLogs.createObject(olderLogs, properties)
            }

            // While the window ends now, its log pages back as far as the
            // window reaches; a window past is asked for anew whenever it
            // moves, and the adapter walks it back to its start.
            function refresh() {
                var same = logs !== null && asked.engine === root.engine && asked.thingId === String(root.thing.id)
                        && asked.typeId === String(root.stateType.id) && asked.live === root.live
                if (same && root.live) {
                    logs.viewStartTime = root.windowStart
                    return
                }
                if (same && asked.start === root.windowStart.getTime() && asked.end === root.windowEnd.getTime())
                    return
                var old = [logs, opening]
                asked = {
                    "engine": root.engine,
                    "thingId": String(root.thing.id),
                    "typeId": String(root.stateType.id),
                    "live": root.live,
                    "start": root.windowStart.getTime(),
                    "end": root.windowEnd.getTime()
                }
                if (root.live) {
                    logs = stateLogsOf({"live": true, "viewStartTime": root.windowStart})
                    opening = null
                } else {
                    logs = stateLogsOf({"startTime": root.windowStart, "endTime": root.windowEnd})
                    // The newest entry before the window: the state then.
                    opening = stateLogsOf({"fetchBlockSize": 1, "startTime": new Date(0),
                                           "endTime": new Date(root.windowStart.getTime() - 1000)})
                }
                adapter.logsModel = logs
                adapter.openingModel = opening
                for (var i = 0; i < old.length; ++i) {
                    if (old[i])
                        old[i].destroy()
                }
            }

            Component.onCompleted: refresh()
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

    function windowMoved() {
        if (newerFeed.item)
            newerFeed.item.refresh()
    }
    function refreshOlder() {
        if (olderFeed.item)
            olderFeed.item.refresh()
    }
    onWindowStartChanged: {
        Qt.callLater(windowMoved)
        Qt.callLater(refreshOlder)
    }
    onWindowEndChanged: Qt.callLater(refreshOlder)
    onLiveChanged: Qt.callLater(refreshOlder)
    onEngineChanged: Qt.callLater(refreshOlder)
    onThingChanged: Qt.callLater(refreshOlder)
    onStateTypeChanged: Qt.callLater(refreshOlder)
}
