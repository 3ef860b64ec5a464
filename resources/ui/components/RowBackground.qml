import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T

// The background of a row in a long list: a plain tint when the row is
// highlighted, pressed, hovered or focused, instead of the style's ripple.
// The ripple costs every row a large painted circle when it first shows on
// software rendering, and lists make many rows.
Rectangle {
    required property T.ItemDelegate control

    implicitHeight: control.Material.delegateHeight
    color: control.highlighted ? control.Material.listHighlightColor
         : control.down ? control.Material.rippleColor
         : control.hovered || control.visualFocus ? Qt.rgba(control.Material.rippleColor.r,
                                                            control.Material.rippleColor.g,
                                                            control.Material.rippleColor.b,
                                                            control.Material.rippleColor.a / 2)
         : "transparent"
}
