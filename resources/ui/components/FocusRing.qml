import QtQuick
import Zintu 1.0

// The one mark of the keyboard's focus: a ring in the accent colour around
// the control that Tab or the arrows reached. A control's own tint for focus
// is too faint to follow by eye. FocusMark carries one to whichever control
// has the focus; a control drawn in a shape of its own (a round chip) or an
// item that takes the focus by itself puts one inside. It draws just
// outside the edges, or just inside them where a list clips its rows.
Rectangle {
    id: ring
    objectName: "focusRing"

    property var control: parent
    // Controls say whether the focus came by keyboard; a plain item that
    // takes the focus, or a control given it where a person will press Enter
    // next (a dialog's one button), shows it whenever it has it.
    property bool anyFocus: control !== null && control.visualFocus === undefined
    readonly property bool shown: control !== null && (anyFocus ? control.activeFocus : control.visualFocus)
    property bool inside: false

    anchors.fill: parent
    anchors.margins: inside ? Style.spacingTiny : -Style.spacingTiny - border.width
    visible: shown
    z: 100
    color: "transparent"
    radius: Style.radius
    border.width: 2
    border.color: Style.accentColor
}
