import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// A wheel of the time of day, its values in two digits: the mouse wheel and
// the touchpad turn it a value per notch, and a click on a value beside the
// middle takes it.
Tumbler {
    id: wheel

    // Touchpads scroll in small steps; they add up to notches.
    property real pendingDelta: 0

    Layout.preferredHeight: 120
    Layout.preferredWidth: 56
    visibleItemCount: 3
    activeFocusOnTab: true

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: function(event) {
            wheel.pendingDelta += event.angleDelta.y
            var notches = Math.trunc(wheel.pendingDelta / 120)
            if (notches === 0)
                return
            wheel.pendingDelta -= notches * 120
            // Turning the wheel away brings the earlier values, as
            // scrolling a list up does.
            wheel.currentIndex = ((wheel.currentIndex - notches) % wheel.count + wheel.count) % wheel.count
        }
    }

    delegate: Component {
        Label {
            required property int index
            required property var modelData
            text: modelData < 10 ? "0" + modelData : String(modelData)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Style.fontSizeTitle
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
            color: Tumbler.tumbler.activeFocus && Tumbler.displacement === 0 ? Style.accentColor : Style.foregroundColor

            TapHandler {
                onTapped: wheel.currentIndex = index
            }
        }
    }
}
