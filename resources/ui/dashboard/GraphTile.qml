import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Zintu 1.0
import "../logs"
import "../logs/Sources.js" as Sources

// One state's values over the last day, sampled every 15 minutes, as a
// plain line. Drawn on a canvas: a chart view cannot live in every
// application object the interface runs in.
TileContent {
    id: content
    objectName: "graphTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null
    readonly property StateType stateType: thing ? thing.thingClass.stateTypes.getStateType(tile.stateTypeId) : null
    readonly property State state: thing ? thing.states.getState(tile.stateTypeId) : null
    readonly property alias pointCount: line.count

    Sparkline {
        id: line
    }

    ValueFormatter { id: formatter }

    NewerStateFeed {
        id: feed
        engine: content.thing && content.stateType ? content.engine : null
        source: content.thing && content.stateType ? Sources.state(content.thing, content.stateType.name) : ""
        valueName: content.stateType ? content.stateType.name : ""
        windowStart: new Date(Date.now() - 24 * 3600 * 1000)
        windowEnd: new Date()
        sampleRate: NewLogsModel.SampleRate15Mins
        // The engine and the thing come after the tile; the log model takes
        // the engine through its own binding first.
        onEngineChanged: if (engine) Qt.callLater(refresh)
        onReset: line.clear()
        onAdded: function(msecs, value) { line.add(msecs, value) }
    }

    onClicked: openThing(thing)

    contentItem: ColumnLayout {
        spacing: Style.spacingTiny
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
        Shape {
            id: canvas
            objectName: "graphCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            ShapePath {
                strokeColor: Style.accentColor
                strokeWidth: 2
                fillColor: "transparent"
                PathPolyline {
                    path: line.count >= 0 ? line.path(canvas.width, canvas.height) : []
                }
            }
        }
    }
}
