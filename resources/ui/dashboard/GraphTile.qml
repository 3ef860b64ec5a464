import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../logs"

// One state's values over the last day, sampled every 15 minutes, as a
// plain line. Drawn on a canvas: a chart view cannot live in every
// application object the interface runs in.
TileContent {
    id: content
    objectName: "graphTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null
    readonly property StateType stateType: thing ? thing.thingClass.stateTypes.getStateType(tile.stateTypeId) : null
    readonly property State state: thing ? thing.states.getState(tile.stateTypeId) : null
    property var points: []
    readonly property int pointCount: points.length

    ValueFormatter { id: formatter }

    NewerStateFeed {
        id: feed
        engine: content.thing && content.stateType ? content.engine : null
        source: content.thing && content.stateType ? "state-" + String(content.thing.id).replace(/[{}]/g, "") + "-" + content.stateType.name : ""
        valueName: content.stateType ? content.stateType.name : ""
        windowStart: new Date(Date.now() - 24 * 3600 * 1000)
        windowEnd: new Date()
        sampleRate: NewLogsModel.SampleRate15Mins
        // The engine and the thing come after the tile; the log model takes
        // the engine through its own binding first.
        onEngineChanged: if (engine) Qt.callLater(refresh)
        onReset: { content.points = []; canvas.requestPaint() }
        onAdded: function(msecs, value) {
            var number = Number(value)
            if (isNaN(number))
                return
            var points = content.points
            points.push({"t": msecs, "v": number})
            content.points = points
            canvas.requestPaint()
        }
    }

    onClicked: openThing(thing)

    contentItem: ColumnLayout {
        spacing: 2
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            text: content.thing && content.stateType ? content.thing.name + " · " + content.stateType.displayName
                                                     : qsTr("State not found")
        }
        Label {
            objectName: "graphValue"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.secondaryColor
            text: content.state ? formatter.stateText(content.stateType, content.state.value) : "—"
        }
        Canvas {
            id: canvas
            objectName: "graphCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var points = content.points
                if (points.length < 2)
                    return
                var minT = points[0].t, maxT = points[0].t, minV = points[0].v, maxV = points[0].v
                for (var i = 1; i < points.length; ++i) {
                    minT = Math.min(minT, points[i].t); maxT = Math.max(maxT, points[i].t)
                    minV = Math.min(minV, points[i].v); maxV = Math.max(maxV, points[i].v)
                }
                var spanT = Math.max(1, maxT - minT)
                var spanV = maxV - minV > 0 ? maxV - minV : 1
                ctx.strokeStyle = Style.accentColor
                ctx.lineWidth = 2
                ctx.beginPath()
                for (var j = 0; j < points.length; ++j) {
                    var x = (points[j].t - minT) / spanT * (width - 2) + 1
                    var y = height - 1 - (points[j].v - minV) / spanV * (height - 2)
                    if (j === 0)
                        ctx.moveTo(x, y)
                    else
                        ctx.lineTo(x, y)
                }
                ctx.stroke()
            }
        }
    }
}
