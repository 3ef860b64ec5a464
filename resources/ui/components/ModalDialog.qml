import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A dialog in the middle of the window that dims the page in the style's
// own colour (the control set's dim is light grey even in a dark window).
Dialog {
    property int preferredWidth: 420

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : preferredWidth, preferredWidth)
    modal: true
    focus: true

    Overlay.modal: Dim {}
}
