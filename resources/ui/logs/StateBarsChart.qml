import QtQuick
import QtCharts
import Zintu 1.0
import "Sources.js" as Sources

// One numeric state as bars over the page's period: the mean of each
// minute, hour or day, whichever cuts the period into a readable number of
// slots. Below protocol 8.0 a bar series adapter counts the entries of a
// logs model of that window, live while the period ends now; a new window or
// state makes a new model. A past window is fetched back to its start, and
// where a page of it did not come the chart says so. From 8.0 the window
// comes resampled at the slots' width.
Item {
    id: root

    property Engine engine: null
    property Thing thing: null
    property StateType stateType: null
    property bool newerLog: false
    property date periodStart
    property date periodEnd
    // Whether the period ends now, so that new entries belong in it.
    property bool live: true
    readonly property alias interval: slots.interval
    readonly property alias slotCount: slots.slotCount
    readonly property alias windowStart: slots.windowStart
    readonly property alias windowEnd: slots.windowEnd
    readonly property alias categories: slots.categories
    readonly property alias chart: chart
    readonly property alias series: bars
    // The models made for each window; the current one is last.
    property LogsModel logsModel: null

    implicitHeight: 240

    BarSlots {
        id: slots
        objectName: "barSlots"
        periodStart: root.periodStart
        periodEnd: root.periodEnd
    }

    HistoryChartView {
        id: chart
        objectName: "barsChart"
        anchors.fill: parent
        heading: root.stateType ? root.stateType.displayName : ""
        pointCount: bars.count

        BarSeries {
            id: bars
            // A slot without its values would read as a measured 0.
            visible: barsWords.isIn
            name: root.stateType ? root.stateType.displayName : ""
            // The names only tell the slots apart; TimeTicks below labels
            // round moments, and the transparent labels keep its room.
            axisX: BarCategoryAxis {
                categories: root.categories
                labelsColor: "transparent"
                gridVisible: false
                color: Style.secondaryColor
                labelsFont.pixelSize: Style.fontSizeCaption
            }
            axisY: ValueAxis {
                id: barValues
                min: 0
                tickCount: 5
                labelFormat: "%.1f"
                labelsColor: Style.secondaryColor
                gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                color: Style.secondaryColor
                labelsFont.pixelSize: Style.fontSizeCaption
            }
        }
    }

    // No bar is higher than the highest value counted into it; the value
    // axis reaches over that.
    Binding {
        target: barValues
        property: "max"
        value: slots.axisTop
    }

    // While the window's values are on their way, or where they could not
    // be loaded, no bar stands for them, and this says why.
    ChartNoData {
        id: barsWords
        objectName: "barsChartNoData"
        chart: chart
        count: 1
        loadingText: qsTr("Loading…")
        emptyText: ""
        fetches: root.newerLog ? newerFeed.item : root.logsModel
    }

    TimeTicks {
        anchors.fill: chart
        ticks: slots.ticks
        area: chart.plotArea
        linesVisible: false
    }

    // Where a page of a past window did not come, the bars before its
    // oldest value miss values, and a slot of none reads as a measured 0:
    // this says so above the oldest bars, on a ground that keeps it legible
    // over them.
    ChartNote {
        objectName: "barsChartUnknown"
        chart: chart
        text: root.newerLog ? "" : adapter.unknownText
    }

    BarSeriesAdapter {
        id: adapter
        barSeries: root.newerLog ? null : bars
        color: Style.accentColor
        // In the user's units, as the bars count it.
        onValueCounted: function(value) { slots.reach(value) }
    }

    Component {
        id: windowLogs
        LogsModel {
            sourceFilter: LogsModel.SourceStates
        }
    }

    // The adapter holds the new model before its first page arrives: the
    // page asks when the model completes, and the answer comes later.
    function renew() {
        if (!engine || !thing || !stateType)
            return
        if (newerLog) {
            if (newerFeed.item)
                newerFeed.item.refresh()
            return
        }
        var old = logsModel
        slots.reset()
        adapter.interval = slots.interval
        logsModel = windowLogs.createObject(root, {
            "engine": engine,
            "live": live,
            "thingId": thing.id,
            "typeIds": [String(stateType.id)],
            "startTime": slots.windowStart,
            "endTime": new Date(slots.windowEnd.getTime() - 1000)
        })
        adapter.logsModel = logsModel
        if (old)
            old.destroy()
    }

    onStateTypeChanged: Qt.callLater(renew)
    onWindowStartChanged: Qt.callLater(renew)
    onWindowEndChanged: Qt.callLater(renew)
    onEngineChanged: Qt.callLater(renew)
    Component.onCompleted: renew()

    // From 8.0: one resampled value per slot.
    function placeNewer(msecs, value) {
        slots.place(msecs, Number(Types.toUiValue(value, stateType.unit)))
    }
    Connections {
        target: slots
        enabled: root.newerLog
        function onValuesChanged() { Qt.callLater(root.showNewer) }
    }
    function showNewer() {
        if (bars.count === 0) {
            var set = bars.append(stateType ? stateType.displayName : "", slots.values)
            set.color = Style.accentColor
            set.borderColor = Style.accentColor
        } else
            bars.at(0).values = slots.values
    }

    Loader {
        id: newerFeed
        active: root.engine !== null && root.thing !== null && root.stateType !== null && root.newerLog
        sourceComponent: NewerStateFeed {
            engine: root.engine
            source: Sources.state(root.thing, root.stateType.name)
            valueName: root.stateType.name
            windowStart: slots.windowStart
            windowEnd: slots.windowEnd
            sampleRate: slots.sampleRate
            onReset: slots.reset()
            onAdded: function(msecs, value) { root.placeNewer(msecs, value) }
        }
    }
}
