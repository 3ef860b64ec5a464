import QtQuick
import Zintu 1.0

// A sensor thing with the values of its sensor interfaces, one a line.
TileContent {
    id: content
    objectName: "sensorTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null

    ValueFormatter { id: formatter }

    heading: thing ? thing.name : qsTr("Sensor not found")
    // Counts the thing's state changes: the values are read again on each.
    property int revision: 0
    Connections {
        target: content.thing ? content.thing.states : null
        function onDataChanged() { content.revision++ }
    }

    detail: revision >= 0 ? formatter.summaryText(thing) : ""
    onClicked: openThing(thing)
}
