import QtQuick
import Zintu 1.0

Rectangle {
    color: Style.backgroundColor
}
