import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The buttons of every dialog, in one order on every platform: the safe
// button (the one with the reject role: Cancel, Don't connect) at the left
// end, the others at the right end with the dialog's action last, all of one
// width. No button moves with its words, and the safe button is never where
// another dialog's action was.
//
// A narrow dialog never cuts a button's words: when one width for all does
// not fit, each button takes its own; when even that does not fit, the
// others stand one under the other at the right end and the safe button
// below them at the left end.
//
// A button of the reject role rejects the dialog, one of the accept role
// accepts it; any other runs only its own onClicked (a form that waits for
// the server).
Control {
    id: bar

    // The dialog whose reject() and accept() the roles call.
    property var dialog: null
    default property list<Item> buttons

    function isSafe(button) {
        return button.DialogButtonBox.buttonRole === DialogButtonBox.RejectRole
    }

    readonly property real rowHeight: {
        var tallest = 0
        for (var i = 0; i < buttons.length; ++i)
            tallest = Math.max(tallest, buttons[i].implicitHeight)
        return tallest
    }

    // Where each button stands, in the order of buttons: {x, y, width}.
    // A hidden button (one the dialog does not offer now) takes no room.
    readonly property var places: {
        var room = availableWidth
        var shown = []
        var widest = Style.dialogButtonWidth
        var natural = 0
        for (var i = 0; i < buttons.length; ++i) {
            if (!buttons[i].visible)
                continue
            shown.push(i)
            widest = Math.max(widest, buttons[i].implicitWidth)
            natural += buttons[i].implicitWidth
        }
        var gaps = Math.max(0, shown.length - 1) * Style.spacing
        var sameWidth = widest * shown.length + gaps <= room
        var oneRow = sameWidth || natural + gaps <= room
        var result = []
        for (var k = 0; k < buttons.length; ++k)
            result.push({ x: 0, y: 0, width: 0 })

        var left = 0
        var right = room
        var y = 0
        // The others from the right end inwards, so that the last stands at
        // the end.
        for (var j = shown.length - 1; j >= 0; --j) {
            var other = buttons[shown[j]]
            if (isSafe(other))
                continue
            var otherWidth = Math.min(sameWidth ? widest : other.implicitWidth, room)
            if (oneRow) {
                right -= otherWidth
                result[shown[j]] = { x: right, y: 0, width: otherWidth }
                right -= Style.spacing
            } else {
                result[shown[j]] = { x: room - otherWidth, y: 0, width: otherWidth }
            }
        }
        if (!oneRow) {
            // One under the other, in their order: the action lowest, just
            // above the safe button's row.
            for (var m = 0; m < shown.length; ++m) {
                if (isSafe(buttons[shown[m]]))
                    continue
                result[shown[m]].y = y
                y += rowHeight + Style.spacing
            }
        }
        for (var n = 0; n < shown.length; ++n) {
            var safe = buttons[shown[n]]
            if (!isSafe(safe))
                continue
            var safeWidth = Math.min(sameWidth ? widest : safe.implicitWidth, room)
            result[shown[n]] = { x: left, y: y, width: safeWidth }
            left += safeWidth + Style.spacing
        }
        return result
    }

    readonly property real contentHeight: {
        var lowest = 0
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].visible)
                lowest = Math.max(lowest, places[i].y + rowHeight)
        }
        return lowest
    }

    Component.onCompleted: {
        // Children in the order shown, so that Tab goes from left to right.
        for (var s = 0; s < buttons.length; ++s) {
            if (isSafe(buttons[s]))
                buttons[s].parent = area
        }
        for (var i = 0; i < buttons.length; ++i) {
            var button = buttons[i]
            button.parent = area
            place(button, i)
            var role = button.DialogButtonBox.buttonRole
            if (role === DialogButtonBox.RejectRole)
                button.clicked.connect(function() { if (bar.dialog) bar.dialog.reject() })
            else if (role === DialogButtonBox.AcceptRole)
                button.clicked.connect(function() { if (bar.dialog) bar.dialog.accept() })
        }
    }

    function place(button, index) {
        button.x = Qt.binding(function() { return bar.places[index].x })
        button.y = Qt.binding(function() { return bar.places[index].y })
        button.width = Qt.binding(function() { return bar.places[index].width })
        button.height = Qt.binding(function() { return bar.rowHeight })
    }

    contentItem: Item {
        id: area
        implicitHeight: bar.contentHeight
    }
}
