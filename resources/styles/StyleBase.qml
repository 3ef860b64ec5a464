import QtQuick

// What both styles share: the sizes the pages are laid out with. A style
// adds its colours and font on top. Pages take spacing, heights, radii and
// font sizes from here instead of writing numbers, so the scale changes in
// one place.
//
// The colours and font come from the palette of the style shown: the one
// the program started in, then whichever the person chooses in the menu.
// The choice applies at once, so the page, what was typed on it and the
// connection all stay as they are.
QtObject {
    id: style

    // The style the program started in (each style's Style.qml sets it).
    property string startStyle: ""
    readonly property string shownStyle: typeof styleController !== "undefined" && styleController
                                         ? styleController.currentStyle : startStyle

    property var colours: null
    function takeStyle(name) {
        var component = Qt.createComponent(Qt.resolvedUrl(name + "/Palette.qml"))
        if (component.status !== Component.Ready) {
            console.warn("No palette for the style", name, component.errorString())
            return
        }
        var previous = colours
        colours = component.createObject(style)
        if (previous)
            previous.destroy()
    }
    onShownStyleChanged: takeStyle(shownStyle)
    Component.onCompleted: if (!colours) takeStyle(shownStyle)

    readonly property bool dark: colours ? colours.dark : false
    readonly property color backgroundColor: colours ? colours.backgroundColor : "#fafafa"
    readonly property color foregroundColor: colours ? colours.foregroundColor : "#212121"
    readonly property color accentColor: colours ? colours.accentColor : "#2e7d32"
    readonly property color tileColor: colours ? colours.tileColor : "#ffffff"
    readonly property color secondaryColor: colours ? colours.secondaryColor : "#5f6b73"
    // What modal dialogs and the drawer lay over the page.
    readonly property color dimColor: colours ? colours.dimColor : "#52000000"
    readonly property color errorColor: colours ? colours.errorColor : "#c62828"
    readonly property string fontFamily: colours ? colours.fontFamily : ""

    // Gaps between items and around groups, smallest to largest.
    readonly property int spacingTiny: 2
    readonly property int spacingSmall: 4
    readonly property int spacing: 8
    readonly property int spacingMedium: 12
    readonly property int spacingLarge: 16
    readonly property int spacingHuge: 24
    // The margin of a page's content within the window.
    readonly property int pageMargin: 12

    // Corners of rows, answers and chips; of cards and tiles.
    readonly property int radiusSmall: 4
    readonly property int radius: 6
    readonly property int radiusLarge: 8

    // A control a finger can hit; a compact tool button; a list row.
    readonly property int controlHeight: 40
    readonly property int smallControlHeight: 36
    readonly property int rowHeight: 56
    readonly property int iconSize: 24
    readonly property int smallIconSize: 16

    // Widths that keep forms and text readable in a wide window.
    readonly property int contentWidth: 720
    readonly property int dialogWidth: 420
    // The least width of a dialog's buttons: short words keep one place.
    readonly property int dialogButtonWidth: 128

    // The type scale, in pixels.
    readonly property int fontSizeCaption: 11
    readonly property int fontSizeSmall: 12
    readonly property int fontSizeBody: 14
    readonly property int fontSizeLarge: 16
    readonly property int fontSizeSubtitle: 18
    readonly property int fontSizeTitle: 20
    readonly property int fontSizeHeadline: 24
    readonly property int fontSizeDisplay: 28
}
