import QtQuick
import Zintu 1.0

// Turns `reached` true once the server's first fetch is in and the window
// has drawn it. That takes two frames: the server's sections reach the
// screen through a picture of them, which follows them a frame later. What
// the screen does not need yet is made then, neither while the fetch comes
// in nor before its list is seen. A window that draws nothing never gets
// there; what waits for this is made when asked for as well.
QtObject {
    id: watch

    property Engine engine: null
    property QtObject window: null
    property bool reached: false

    property int framesDrawn: 0
    readonly property Connections frames: Connections {
        target: !watch.reached && watch.engine !== null && !watch.engine.thingManager.fetchingData ? watch.window : null
        function onFrameSwapped() {
            watch.framesDrawn++
            if (watch.framesDrawn >= 2)
                watch.reached = true
        }
    }
}
