import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// What every tile's content knows: its tile, the engine and the stack its
// pages open on. A click anywhere runs activated().
ItemDelegate {
    id: content

    property DashboardItem tile: null
    property Engine engine: null
    property StackView stack: null
    property string iconSource: ""
    property color iconColor: Style.accentColor
    property string heading: ""
    // A web address under the heading, wrapped anywhere and whole as far
    // as the tile's height lets it.
    property string address: ""
    property string detail: ""
    // The icon small beside the heading instead of large above it, so that
    // longer words below keep their room in a small tile.
    property bool smallIcon: false

    // The thing of an id, again when the things are fetched anew.
    function findThing(thingId) {
        return engine && engine.thingManager.things.count >= 0 ? engine.thingManager.things.getThing(thingId) : null
    }

    function openThing(thing) {
        if (thing)
            stack.push(Qt.resolvedUrl("../things/ThingPage.qml"), {"thing": thing, "engine": engine})
    }

    padding: Style.spacingMedium
    // A tint while pressed, hovered or focused, drawn in the scene's own
    // pass: the style's own background keeps a ripple of its own for every
    // tile, about 0.2 MB each on a page of a few hundred.
    background: Rectangle {
        color: Qt.rgba(Style.foregroundColor.r, Style.foregroundColor.g, Style.foregroundColor.b,
                       content.down ? 0.16 : content.visualFocus || content.hovered ? 0.08 : 0)
    }
    focusPolicy: Qt.StrongFocus

    contentItem: ColumnLayout {
        spacing: Style.spacingSmall
        TintedIcon {
            Layout.alignment: Qt.AlignHCenter
            visible: content.iconSource.length > 0 && !content.smallIcon
            // Smaller above an address, which takes two lines of its own.
            size: Math.min(content.address.length > 0 ? 32 : 48, content.height / 3)
            source: content.iconSource
            color: content.iconColor
        }
        Label {
            id: headingLabel
            objectName: "tileHeading"
            Layout.fillWidth: true
            leftPadding: smallIconItem.visible ? smallIconItem.width + Style.spacingSmall : 0
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.bold: true
            text: content.heading
            TintedIcon {
                id: smallIconItem
                visible: content.iconSource.length > 0 && content.smallIcon
                // Just before the centred words.
                readonly property real room: headingLabel.width - headingLabel.leftPadding - headingLabel.rightPadding
                readonly property real words: Math.min(room, headingLabel.implicitWidth - headingLabel.leftPadding
                                                             - headingLabel.rightPadding)
                x: headingLabel.leftPadding - width - Style.spacingSmall + Math.max(0, (room - words) / 2)
                // Beside the first line.
                y: headingLabel.topPadding
                   + Math.max(0, (headingLabel.contentHeight / Math.max(1, headingLabel.lineCount) - height) / 2)
                source: content.iconSource
                color: content.iconColor
            }
        }
        Label {
            objectName: "tileAddress"
            Layout.fillWidth: true
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Style.fontSizeSmall
            text: content.address
        }
        Label {
            objectName: "tileDetail"
            Layout.fillWidth: true
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: content.smallIcon ? 5 : 3
            elide: Text.ElideRight
            color: Style.secondaryColor
            text: content.detail
        }
    }
}
