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
    property string detail: ""

    // The thing of an id, again when the things are fetched anew.
    function findThing(thingId) {
        return engine && engine.thingManager.things.count >= 0 ? engine.thingManager.things.getThing(thingId) : null
    }

    function openThing(thing) {
        if (thing)
            stack.push(Qt.resolvedUrl("../things/ThingPage.qml"), {"thing": thing, "engine": engine})
    }

    padding: Style.spacingMedium
    focusPolicy: Qt.StrongFocus

    contentItem: ColumnLayout {
        spacing: Style.spacingSmall
        TintedIcon {
            Layout.alignment: Qt.AlignHCenter
            visible: content.iconSource.length > 0
            size: Math.min(48, content.height / 3)
            source: content.iconSource
            color: content.iconColor
        }
        Label {
            objectName: "tileHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.bold: true
            text: content.heading
        }
        Label {
            objectName: "tileDetail"
            Layout.fillWidth: true
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Style.secondaryColor
            text: content.detail
        }
    }
}
