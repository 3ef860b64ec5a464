pragma Singleton
import QtQuick

// Colours and fonts of the dark style.
QtObject {
    readonly property bool dark: true
    readonly property color backgroundColor: "#1d2127"
    readonly property color foregroundColor: "#eceff1"
    readonly property color accentColor: "#66bb6a"
    readonly property string fontFamily: "DejaVu Sans Condensed"
}
