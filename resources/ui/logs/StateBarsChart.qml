import QtQuick
import QtCharts
import Zintu 1.0
import "Sources.js" as Sources

// One numeric state as bars per minute, hour or day: the mean of each slot
// over the last slots up to the current one. Below protocol 8.0 a bar series
// adapter counts the entries of a logs model of that window, live; a new
// interval, state or slot makes a new model. From 8.0 the window comes
// resampled at the interval.
Item {
    id: root

    property Engine engine: null
    property Thing thing: null
    property StateType stateType: null
    property bool newerLog: false
    property int interval: BarSeriesAdapter.IntervalHours
    // The moment the window ends in; the page moves it on.
    property date now: new Date()
    readonly property alias slotCount: slots.slotCount
    readonly property alias currentSlot: slots.currentSlot
    readonly property alias windowStart: slots.windowStart
    readonly property alias categories: slots.categories
    readonly property alias chart: chart
    readonly property alias series: bars
    // The models made for each window; the current one is last.
    property LogsModel logsModel: null

    implicitHeight: 240

    BarSlots {
        id: slots
        interval: root.interval
        now: root.now
    }

    HistoryChartView {
        id: chart
        objectName: "barsChart"
        anchors.fill: parent
        heading: root.stateType ? root.stateType.displayName : ""
        pointCount: bars.count

        BarSeries {
            id: bars
            name: root.stateType ? root.stateType.displayName : ""
            axisX: BarCategoryAxis {
                categories: root.categories
                labelsColor: Style.secondaryColor
                gridVisible: false
                color: Style.secondaryColor
                labelsFont.pixelSize: root.interval === BarSeriesAdapter.IntervalMinutes ? Style.fontSizeCaption - Style.spacingTiny
                                                                                   : Style.fontSizeCaption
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

    Connections {
        target: root.logsModel
        function onLogEntryAdded(entry) { slots.reach(entry.value) }
    }

    BarSeriesAdapter {
        id: adapter
        barSeries: root.newerLog ? null : bars
        color: Style.accentColor
    }

    Component {
        id: windowLogs
        LogsModel {
            live: true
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
        adapter.interval = interval
        logsModel = windowLogs.createObject(root, {
            "engine": engine,
            "thingId": thing.id,
            "typeIds": [String(stateType.id)],
            "startTime": windowStart,
            "endTime": new Date(slots.windowEnd.getTime() - 1000)
        })
        adapter.logsModel = logsModel
        if (old)
            old.destroy()
    }

    onIntervalChanged: Qt.callLater(renew)
    onStateTypeChanged: Qt.callLater(renew)
    onCurrentSlotChanged: Qt.callLater(renew)
    onEngineChanged: Qt.callLater(renew)
    Component.onCompleted: renew()

    // From 8.0: one resampled value per slot.
    function placeNewer(msecs, value) {
        if (slots.place(msecs, Number(Types.toUiValue(value, stateType.unit))))
            Qt.callLater(showNewer)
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
            windowStart: root.windowStart
            windowEnd: slots.windowEnd
            sampleRate: root.interval === BarSeriesAdapter.IntervalMinutes ? NewLogsModel.SampleRate1Min
                      : root.interval === BarSeriesAdapter.IntervalHours ? NewLogsModel.SampleRate1Hour
                      : NewLogsModel.SampleRate1Day
            onReset: slots.reset()
            onAdded: function(msecs, value) { root.placeNewer(msecs, value) }
        }
    }
}
