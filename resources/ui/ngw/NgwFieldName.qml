import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The name of one fact of the network's layout, left of its value.
Label {
    color: Style.secondaryColor
}
