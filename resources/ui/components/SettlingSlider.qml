import QtQuick
import QtQuick.Controls

// A slider that hands its value on once the person settles on one: when
// its handle is let go after a drag, or when an arrow key is let go. A
// click on the track does nothing; it would jump the value to wherever the
// click landed and send it at once. Alt with an arrow key belongs to the
// page (back navigation) and never moves the slider.
Slider {
    id: slider

    signal settled(real value)

    property real valueAtPress: 0
    property bool keyMoving: false
    property real valueAtKey: 0

    onPressedChanged: {
        if (pressed)
            valueAtPress = value
        else if (value !== valueAtPress)
            settled(value)
    }

    Keys.onPressed: function(event) {
        if (event.modifiers & Qt.AltModifier) {
            event.accepted = true
            return
        }
        if (!keyMoving) {
            keyMoving = true
            valueAtKey = value
        }
        event.accepted = false
    }
    Keys.onReleased: function(event) {
        if (event.isAutoRepeat || !keyMoving)
            return
        keyMoving = false
        if (value !== valueAtKey)
            settled(value)
    }

    // Presses away from the handle end here; those on it reach the slider.
    MouseArea {
        anchors.fill: parent
        onPressed: function(mouse) {
            var handle = slider.handle
            var point = mapToItem(handle, mouse.x, mouse.y)
            var margin = 8
            mouse.accepted = !(point.x >= -margin && point.x <= handle.width + margin
                               && point.y >= -margin && point.y <= handle.height + margin)
        }
    }
}
