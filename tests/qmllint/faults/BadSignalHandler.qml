import QtQuick
import Zintu 1.0

// A handler of a signal that the registered type does not emit.
Item {
    ThingsProxy {
        // expects: onNoSuchSignal
        onNoSuchSignal: console.log("never")
    }
}
