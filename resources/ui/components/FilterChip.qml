import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A rounded chip that stays filled while its filter holds.
Button {
    id: chip
    checkable: true
    focusPolicy: Qt.TabFocus
    leftPadding: Style.spacingMedium
    rightPadding: Style.spacingMedium
    topPadding: Style.spacingSmall
    bottomPadding: Style.spacingSmall
    font.pixelSize: Style.fontSizeBody
    background: Rectangle {
        radius: height / 2
        color: chip.checked ? Style.accentColor : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: chip.visualFocus ? Style.accentColor : Style.secondaryColor
    }
    contentItem: Label {
        text: chip.text
        font: chip.font
        color: chip.checked ? Style.backgroundColor : Style.foregroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
