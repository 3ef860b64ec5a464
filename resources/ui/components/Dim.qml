import QtQuick
import Zintu 1.0

// What a modal popup lays over the page.
Rectangle {
    objectName: "modalDim"
    color: Style.dimColor
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
