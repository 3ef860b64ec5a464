import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The buttons of every dialog, in one order on every platform: the safe
// button (the one with the reject role: Cancel, Don't connect) at the left
// end, the others after a gap with the dialog's action at the right end,
// all of one width. No button moves with its words, and the safe button is
// never where another dialog's action was.
//
// A button of the reject role rejects the dialog, one of the accept role
// accepts it; any other runs only its own onClicked (a form that waits for
// the server).
Control {
    id: bar

    // The dialog whose reject() and accept() the roles call.
    property var dialog: null
    default property list<Item> buttons
    // Between the safe button and the others.
    property Item gap: Item {
        Layout.fillWidth: true
    }

    readonly property int buttonWidth: {
        var widest = Style.dialogButtonWidth
        for (var i = 0; i < buttons.length; ++i)
            widest = Math.max(widest, buttons[i].implicitWidth)
        var room = (availableWidth - Math.max(0, buttons.length - 1) * Style.spacing) / Math.max(1, buttons.length)
        return Math.min(widest, Math.max(0, room))
    }

    function isSafe(button) {
        return button.DialogButtonBox.buttonRole === DialogButtonBox.RejectRole
    }

    function place() {
        var safe = []
        var others = []
        for (var i = 0; i < buttons.length; ++i)
            (isSafe(buttons[i]) ? safe : others).push(buttons[i])
        var ordered = safe.concat([bar.gap]).concat(others)
        for (var j = 0; j < ordered.length; ++j)
            ordered[j].parent = row
    }

    Component.onCompleted: {
        place()
        for (var i = 0; i < buttons.length; ++i) {
            var button = buttons[i]
            button.Layout.preferredWidth = Qt.binding(function() { return bar.buttonWidth })
            var role = button.DialogButtonBox.buttonRole
            if (role === DialogButtonBox.RejectRole)
                button.clicked.connect(function() { if (bar.dialog) bar.dialog.reject() })
            else if (role === DialogButtonBox.AcceptRole)
                button.clicked.connect(function() { if (bar.dialog) bar.dialog.accept() })
        }
    }

    contentItem: RowLayout {
        id: row
        spacing: Style.spacing
    }
}
