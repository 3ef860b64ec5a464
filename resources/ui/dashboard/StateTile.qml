import QtQuick
import Zintu 1.0

// One state of a thing with its value and unit.
TileContent {
    id: content
    objectName: "stateTileContent"

    readonly property Thing thing: tile ? findThing(tile.thingId) : null
    readonly property StateType stateType: thing ? thing.thingClass.stateTypes.getStateType(tile.stateTypeId) : null
    readonly property State state: thing ? thing.states.getState(tile.stateTypeId) : null

    ValueFormatter { id: formatter }

    heading: state ? formatter.stateText(stateType, state.value) : "—"
    detail: thing && stateType ? thing.name + " · " + stateType.displayName : qsTr("State not found")
    onClicked: openThing(thing)
}
