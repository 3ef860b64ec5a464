import QtQuick
import Zintu 1.0

// A call of a method that the manager does not have.
Item {
    property Engine engine

    function remove() {
        // expects: Property "removeEverything" not found on type "ThingManager"
        engine.thingManager.removeEverything()
    }
}
