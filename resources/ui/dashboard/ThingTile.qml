import QtQuick
import Zintu 1.0

// A thing: its name and its main value; a click opens its page.
TileContent {
    id: content
    objectName: "thingTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null

    ValueFormatter { id: formatter }

    iconSource: "qrc:/ui/icons/things.svg"
    heading: thing ? thing.name : qsTr("Thing not found")
    detail: {
        if (!thing)
            return ""
        var types = formatter.summaryStateTypes(thing)
        if (types.length === 0)
            return ""
        var state = thing.states.getState(types[0].id)
        return formatter.stateText(types[0], state ? state.value : undefined)
    }
    onClicked: openThing(thing)
}
