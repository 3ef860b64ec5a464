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
    readonly property int slotCount: interval === BarSeriesAdapter.IntervalMinutes ? 20
                                   : interval === BarSeriesAdapter.IntervalHours ? 24 : 7
    readonly property date currentSlot: slotStart(now)
    readonly property date windowStart: slotAfter(currentSlot, -slotCount + 1)
    readonly property var categories: labels(windowStart, slotCount)
    readonly property alias chart: chart
    readonly property alias series: bars
    // The models made for each window; the current one is last.
    property LogsModel logsModel: null

    implicitHeight: 240

    function slotStart(moment) {
        var start = new Date(moment.getTime())
        if (interval === BarSeriesAdapter.IntervalMinutes)
            start.setSeconds(0, 0)
        else if (interval === BarSeriesAdapter.IntervalHours)
            start.setMinutes(0, 0, 0)
        else
            start.setHours(0, 0, 0, 0)
        return start
    }

    // Days are calendar days, 23 or 25 hours long where the clock changes.
    function slotAfter(start, slots) {
        if (interval === BarSeriesAdapter.IntervalDays) {
            var day = new Date(start.getTime())
            day.setDate(day.getDate() + slots)
            return day
        }
        return new Date(start.getTime() + slots * interval * 1000)
    }

    function labels(first, count) {
        var format = interval === BarSeriesAdapter.IntervalMinutes ? "hh:mm"
                   : interval === BarSeriesAdapter.IntervalHours ? "hh" : "dd.MM."
        var texts = []
        for (var i = 0; i < count; ++i)
            texts.push(Qt.formatDateTime(slotAfter(first, i), format))
        return texts
    }

    HistoryChartView {
        id: chart
        objectName: "barsChart"
        anchors.fill: parent
        title: root.stateType ? root.stateType.displayName : ""
        pointCount: bars.count

        BarSeries {
            id: bars
            name: root.stateType ? root.stateType.displayName : ""
            axisX: BarCategoryAxis {
                categories: root.categories
                labelsColor: Style.secondaryColor
                gridVisible: false
                color: Style.secondaryColor
                labelsFont.pixelSize: root.interval === BarSeriesAdapter.IntervalMinutes ? 9 : 11
            }
            axisY: ValueAxis {
                id: barValues
                min: 0
                tickCount: 5
                labelFormat: "%.1f"
                labelsColor: Style.secondaryColor
                gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                color: Style.secondaryColor
                labelsFont.pixelSize: 11
            }
            // The adapter's sets are no QML bar sets, which at() returns;
            // this signal hands over both kinds.
            onBarsetsAdded: function(sets) {
                for (var i = 0; i < sets.length; ++i) {
                    sets[i].color = Style.accentColor
                    sets[i].borderColor = Style.accentColor
                }
            }
        }
    }

    // No bar is higher than the highest value counted into it; the value
    // axis reaches over that.
    property real highest: 0
    function reach(value) {
        var number = Number(value)
        if (isFinite(number) && number > highest)
            highest = number
    }
    Binding {
        target: barValues
        property: "max"
        value: root.niceTop(root.highest * 1.1)
    }
    // Four even steps up to the top, each a round number.
    function niceTop(reach) {
        if (!(reach > 0))
            return 1
        var raw = reach / 4
        var magnitude = Math.pow(10, Math.floor(Math.log(raw) / Math.LN10))
        var factors = [1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10]
        for (var i = 0; i < factors.length; ++i) {
            if (factors[i] * magnitude >= raw)
                return 4 * factors[i] * magnitude
        }
        return 40 * magnitude
    }

    Connections {
        target: root.logsModel
        function onLogEntryAdded(entry) { root.reach(entry.value) }
    }

    BarSeriesAdapter {
        id: adapter
        barSeries: root.newerLog ? null : bars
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
        highest = 0
        adapter.interval = interval
        logsModel = windowLogs.createObject(root, {
            "engine": engine,
            "thingId": thing.id,
            "typeIds": [String(stateType.id)],
            "startTime": windowStart,
            "endTime": new Date(slotAfter(currentSlot, 1).getTime() - 1000)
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
    property var newerValues: []
    function placeNewer(msecs, value) {
        var start = windowStart.getTime()
        var index = interval === BarSeriesAdapter.IntervalDays
                ? Math.round((slotStart(new Date(msecs)).getTime() - start) / (86400 * 1000))
                : Math.floor((msecs - start) / (interval * 1000))
        if (index < 0 || index >= slotCount)
            return
        newerValues[index] = Number(Types.toUiValue(value, stateType.unit))
        reach(newerValues[index])
        Qt.callLater(showNewer)
    }
    function showNewer() {
        if (bars.count === 0)
            bars.append(stateType ? stateType.displayName : "", newerValues)
        else
            bars.at(0).values = newerValues
    }

    Loader {
        id: newerFeed
        active: root.engine !== null && root.thing !== null && root.stateType !== null && root.newerLog
        sourceComponent: NewerStateFeed {
            engine: root.engine
            source: Sources.state(root.thing, root.stateType.name)
            valueName: root.stateType.name
            windowStart: root.windowStart
            windowEnd: root.slotAfter(root.currentSlot, 1)
            sampleRate: root.interval === BarSeriesAdapter.IntervalMinutes ? NewLogsModel.SampleRate1Min
                      : root.interval === BarSeriesAdapter.IntervalHours ? NewLogsModel.SampleRate1Hour
                      : NewLogsModel.SampleRate1Day
            onReset: {
                root.highest = 0
                var zeros = []
                for (var i = 0; i < root.slotCount; ++i)
                    zeros.push(0)
                root.newerValues = zeros
            }
            onAdded: function(msecs, value) { root.placeNewer(msecs, value) }
        }
    }
}
