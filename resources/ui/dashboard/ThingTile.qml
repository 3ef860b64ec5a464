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
    // Counts the thing's state changes: the value is read again on each.
    property int revision: 0
    Connections {
        target: content.thing ? content.thing.states : null
        function onDataChanged() { content.revision++ }
    }

    detail: revision >= 0 ? formatter.mainValueText(thing) : ""
    onClicked: openThing(thing)
}
