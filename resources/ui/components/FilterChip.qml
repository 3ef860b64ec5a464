import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A rounded chip that stays filled while its filter holds.
Button {
    id: chip
    checkable: true
    focusPolicy: Qt.TabFocus
    leftPadding: 14
    rightPadding: 14
    topPadding: 6
    bottomPadding: 6
    font.pixelSize: 13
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
