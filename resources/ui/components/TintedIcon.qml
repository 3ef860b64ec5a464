import QtQuick
import QtQuick.Controls.impl

// One of the program's monochrome icons in a colour, the way the controls
// draw theirs; it takes no input.
IconImage {
    property int size: 24
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: "black"
}
