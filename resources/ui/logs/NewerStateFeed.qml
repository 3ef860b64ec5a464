import QtQuick
import Zintu 1.0

// The values of one source of the newer log format for a chart: the page's
// window resampled at a rate that fits it, asked for anew with refresh(),
// and then each live entry of the source. A chart draws what added() hands
// it, oldest first, and starts over at reset().
Item {
    id: feed

    property Engine engine: null
    property string source: ""
    // The key of the values that a sample carries; without it, the first.
    property string valueName: ""
    property date windowStart
    property date windowEnd
    property int sampleRate: NewLogsModel.SampleRate15Mins
    readonly property bool busy: samples.busy
    // Why the window's samples could not be loaded, and how they stand (see
    // NewLogsModel).
    readonly property var loadFailures: samples.loadFailures
    readonly property var listStates: samples.listStates

    function fetchAgain() {
        refresh()
    }

    signal reset()
    signal added(real msecs, var value)

    // Hands the entries of both models on, one at a time.
    LogValueFeed {
        id: values
        valueName: feed.valueName
        onAdded: function(msecs, value) { feed.added(msecs, value) }
    }

    function refresh() {
        samples.clear()
        samples.fetchLogs()
    }

    NewLogsModel {
        id: samples
        engine: feed.engine
        source: feed.source
        sampleRate: feed.sampleRate
        startTime: feed.windowStart
        endTime: feed.windowEnd
        live: false
        onEntriesRemoved: feed.reset()
        Component.onCompleted: values.watch(this)
    }

    // Takes the source's live entries only; it is never asked for a page.
    NewLogsModel {
        engine: feed.engine
        source: feed.source
        live: true
        Component.onCompleted: values.watch(this)
    }

    Component.onCompleted: refresh()
}
