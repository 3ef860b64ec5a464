import QtQuick
import Zintu 1.0

// A colour that the style does not define.
Rectangle {
    // expects: Property "noSuchColor" not found
    color: Style.noSuchColor
}
