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
    // The style's buttons draw their background inset from their edges,
    // which would put the outline through the text.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    font.pixelSize: Style.fontSizeBody
    background: Rectangle {
        radius: height / 2
        color: chip.checked ? Style.accentColor : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: Style.secondaryColor
    }
    FocusRing {
        radius: height / 2
    }
    contentItem: Label {
        text: chip.text
        font: chip.font
        color: chip.checked ? Style.backgroundColor : Style.foregroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
