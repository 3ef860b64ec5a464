import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zintu 1.0
import "../components"

// The completion candidates under the editor's cursor. It never takes the
// keyboard: the editor keeps typing into the text, and moves through the
// rows with the arrow keys while the box is open.
Popup {
    id: box
    objectName: "completionBox"

    property CodeCompletion completion: null
    readonly property int currentIndex: list.currentIndex
    readonly property int count: list.count

    // A row was clicked.
    signal chosen(int row)

    function up() { list.decrementCurrentIndex() }
    function down() { list.incrementCurrentIndex() }

    // Things by the interfaces of their class; the script's own words by a
    // letter.
    function iconOf(decoration, interfaces) {
        switch (decoration) {
        case "stateType": return "qrc:/ui/icons/tune.svg"
        case "actionType": return "qrc:/ui/icons/action.svg"
        case "eventType": return "qrc:/ui/icons/event.svg"
        case "interface": return "qrc:/ui/icons/hub.svg"
        case "thing": break
        default: return ""
        }
        var names = interfaces.split(",")
        function has(name) { return names.indexOf(name) >= 0 }
        if (has("evcharger"))
            return "qrc:/ui/icons/charger.svg"
        if (has("light") || has("dimmablelight") || has("colorlight"))
            return "qrc:/ui/icons/light.svg"
        if (has("thermostat") || has("temperaturesensor") || has("heating") || has("airconditioner"))
            return "qrc:/ui/icons/thermostat.svg"
        if (has("energymeter") || has("smartmeterproducer") || has("energystorage") || has("solarinverter"))
            return "qrc:/ui/icons/power.svg"
        return "qrc:/ui/icons/things.svg"
    }

    function markerOf(decoration) {
        switch (decoration) {
        case "property": return "P"
        case "method": return "M"
        case "event": return "E"
        case "type": return "T"
        case "attachedProperty": return "A"
        case "keyword": return "K"
        case "id": return "#"
        }
        return "·"
    }

    padding: 1
    focus: false
    closePolicy: Popup.CloseOnPressOutside
    // Kept inside the window.
    margins: Style.spacing
    width: 340
    height: Math.min(list.contentHeight, 8 * 30) + topPadding + bottomPadding

    background: Rectangle {
        color: Style.tileColor
        border.color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.5)
        radius: Style.radiusSmall
    }

    ListView {
        id: list
        objectName: "completionList"
        anchors.fill: parent
        clip: true
        model: box.completion ? box.completion.model : null
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Every new set of candidates starts at its first row.
        Connections {
            target: list.model
            function onCountChanged() { list.currentIndex = 0; list.positionViewAtBeginning() }
        }

        delegate: ItemDelegate {
            id: row
            objectName: "completionRow_" + model.displayText
            readonly property string iconSource: box.iconOf(model.decoration, model.decorationProperty)
            width: ListView.view.width
            height: 30
            padding: 0
            leftPadding: Style.spacing
            rightPadding: Style.spacing
            focusPolicy: Qt.NoFocus
            highlighted: ListView.isCurrentItem
            onClicked: box.chosen(index)

            contentItem: Row {
                spacing: Style.spacing

                Item {
                    width: Style.iconSize
                    height: Style.iconSize
                    anchors.verticalCenter: parent.verticalCenter

                    TintedIcon {
                        objectName: "completionIcon"
                        anchors.centerIn: parent
                        visible: row.iconSource.length > 0
                        source: row.iconSource
                        size: 18
                        color: Style.accentColor
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: row.iconSource.length === 0
                        radius: Style.radiusSmall
                        color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                        Label {
                            objectName: "completionMarker"
                            anchors.centerIn: parent
                            text: box.markerOf(model.decoration)
                            font.pixelSize: Style.fontSizeCaption
                            font.bold: true
                            color: Style.foregroundColor
                        }
                    }
                }
                Label {
                    objectName: "completionText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.availableWidth - 28
                    text: model.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Style.fontSizeBody
                    color: Style.foregroundColor
                }
            }
        }
    }
}
