import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The focus ring of every control that the keyboard reaches, on every page
// and dialog: one ring over the window that follows the focus, so that no
// page has to give each of its controls one. It rings the control that
// holds the focus (a spin box, not the text inside it) when the focus came
// by keyboard; a control with a ring of its own keeps that one.
Item {
    id: mark
    objectName: "focusMark"

    // Over the pages and over the popups.
    parent: Overlay.overlay
    z: 1000000

    readonly property Item focused: Window.activeFocusItem
    // The control around the focused item, and whether the keyboard put the
    // focus there.
    readonly property Item target: controlOf(focused)
    readonly property bool shown: target !== null && (rowOf(focused) !== null || keyboardFocus(target))
                                  && !ownRing(target)

    // The current row of a list that Tab stops at and the arrows move
    // through: the list holds the focus (its current row has it within the
    // list), its rows take none of their own, and the row is what Enter
    // opens. Only the keyboard gives such a list the focus.
    function rowOf(item) {
        for (var candidate = item; candidate; candidate = candidate.parent) {
            // A control of its own within a row is ringed itself.
            if (candidate.focusPolicy !== undefined && candidate.focusPolicy !== Qt.NoFocus)
                return null
            if (candidate.activeFocusOnTab === true && candidate.currentItem !== undefined) {
                var row = candidate.currentItem
                return row && row.focusPolicy === Qt.NoFocus ? row : null
            }
        }
        return null
    }

    // A control that takes the focus itself: pages and panes around a
    // focused list take none.
    function controlOf(item) {
        var row = rowOf(item)
        if (row)
            return row
        for (var candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.focusPolicy !== undefined && candidate.focusPolicy !== Qt.NoFocus)
                return candidate
        }
        return null
    }
    function keyboardFocus(control) {
        if (control.visualFocus !== undefined)
            return control.visualFocus
        // Text fields say how the focus came, not whether to show it.
        return control.activeFocus && (control.focusReason === Qt.TabFocusReason
                                       || control.focusReason === Qt.BacktabFocusReason
                                       || control.focusReason === Qt.ShortcutFocusReason)
    }
    function ownRing(control) {
        for (var i = 0; i < control.children.length; ++i) {
            if (control.children[i].objectName === "focusRing")
                return true
        }
        return false
    }

    // Follows the control as its page scrolls or slides.
    function place() {
        if (!target || !shown || !parent)
            return
        var area = target.mapToItem(parent, 0, 0, target.width, target.height)
        x = area.x
        y = area.y
        width = area.width
        height = area.height
    }
    onTargetChanged: place()
    onShownChanged: place()
    Connections {
        target: mark.Window.window
        function onAfterAnimating() { mark.place() }
    }

    visible: shown

    FocusRing {
        control: mark.target
        visible: mark.shown
        // Rows of a list and tabs of a bar are clipped at their edges.
        inside: mark.target !== null && (mark.target instanceof ItemDelegate || mark.target instanceof TabButton)
    }
}
