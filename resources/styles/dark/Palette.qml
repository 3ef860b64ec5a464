import QtQuick

// Colours and font of the dark style.
QtObject {
    readonly property bool dark: true
    readonly property color backgroundColor: "#1d2127"
    readonly property color foregroundColor: "#eceff1"
    readonly property color accentColor: "#66bb6a"
    readonly property color tileColor: "#262b33"
    readonly property color secondaryColor: "#9aa4ad"
    // What modal dialogs and the drawer lay over the page.
    readonly property color dimColor: "#a6000000"
    readonly property color errorColor: "#ef9a9a"
    readonly property string fontFamily: "DejaVu Sans Condensed"
}
