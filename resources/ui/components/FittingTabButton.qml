import QtQuick
import QtQuick.Controls

// A tab whose name may be cut where the bar leaves too little room (a long
// word in another language, a phone's width): the whole name then shows
// while the tab is hovered or held, and it is what assistive tools read.
TabButton {
    id: tab

    // The width of the whole name in the tab's font.
    readonly property real nameWidth: nameMetrics.advanceWidth
    readonly property bool nameHidden: display === AbstractButton.IconOnly
    readonly property real nameRoom: display === AbstractButton.TextBesideIcon && icon.source.toString().length > 0
                                     ? availableWidth - icon.width - spacing : availableWidth
    readonly property bool cut: !nameHidden && nameWidth > nameRoom + 0.5

    Accessible.name: text
    ToolTip.text: text
    ToolTip.visible: (cut || nameHidden) && (hovered || pressed)
    ToolTip.delay: pressed ? 0 : Qt.styleHints.mousePressAndHoldInterval

    // Enter presses a tab as Space does.
    Keys.onReturnPressed: TabBar.tabBar.currentIndex = TabBar.index
    Keys.onEnterPressed: TabBar.tabBar.currentIndex = TabBar.index

    FocusRing {
        inside: true
    }

    TextMetrics {
        id: nameMetrics
        font: tab.font
        text: tab.text
    }
}
