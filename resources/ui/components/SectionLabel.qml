import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The heading of a part of a list or a page, in the accent colour.
Label {
    topPadding: Style.spacingLarge
    bottomPadding: Style.spacingSmall
    leftPadding: Style.spacingLarge
    font.bold: true
    font.pixelSize: Style.fontSizeBody
    color: Style.accentColor
}
