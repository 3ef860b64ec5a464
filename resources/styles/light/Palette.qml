import QtQuick

// Colours and font of the light style.
QtObject {
    readonly property bool dark: false
    readonly property color backgroundColor: "#fafafa"
    readonly property color foregroundColor: "#212121"
    readonly property color accentColor: "#2e7d32"
    readonly property color tileColor: "#ffffff"
    readonly property color secondaryColor: "#5f6b73"
    // What modal dialogs and the drawer lay over the page.
    readonly property color dimColor: "#52000000"
    readonly property color errorColor: "#c62828"
    readonly property string fontFamily: "DejaVu Sans"
}
