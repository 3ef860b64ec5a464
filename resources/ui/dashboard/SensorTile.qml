import QtQuick
import Zintu 1.0

// A sensor thing with the values of its sensor interfaces, one a line.
TileContent {
    id: content
    objectName: "sensorTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null

    ValueFormatter { id: formatter }

    heading: thing ? thing.name : qsTr("Sensor not found")
    detail: {
        if (!thing)
            return ""
        var lines = []
        var types = formatter.summaryStateTypes(thing)
        for (var i = 0; i < types.length; ++i) {
            var state = thing.states.getState(types[i].id)
            lines.push(types[i].displayName + ": " + formatter.stateText(types[i], state ? state.value : undefined))
        }
        return lines.join("\n")
    }
    onClicked: openThing(thing)
}
