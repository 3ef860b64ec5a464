import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A thing in a list: whether it is reachable, its name and its most telling
// values, which follow their states live. A right click or a long press asks
// for the thing's menu.
ItemDelegate {
    id: row

    property Thing thing: null
    // Narrow lists show fewer values, so that neither the name nor a caption
    // is cut.
    property int summaryCount: 3
    // What goes before the name, such as a drag handle.
    property Component leading: null

    signal menuRequested()

    readonly property var summaryTypes: formatter.summaryStateTypes(thing).slice(0, summaryCount)
    readonly property bool online: {
        if (!thing)
            return false
        var connected = thing.stateByName("connected")
        return !connected || connected.value === true
    }

    ValueFormatter {
        id: formatter
    }

    onPressAndHold: menuRequested()

    background: RowBackground {
        control: row
    }

    // Takes the right button only, so that a right click does not also open
    // the thing; the left one goes on to the row.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: row.menuRequested()
    }

    contentItem: RowLayout {
        spacing: Style.spacingMedium
        Loader {
            active: row.leading !== null
            visible: active
            sourceComponent: row.leading
        }
        Rectangle {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            radius: Style.radius
            color: row.online ? Style.accentColor : Style.errorColor
        }
        Label {
            objectName: "thingName"
            Layout.fillWidth: true
            text: row.thing ? row.thing.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Style.fontSizeLarge
        }
        Repeater {
            model: row.summaryTypes
            delegate: ColumnLayout {
                id: summary
                readonly property State state: row.thing ? row.thing.state(modelData.id) : null
                spacing: 0
                Layout.minimumWidth: 72
                Label {
                    objectName: "summaryValue_" + modelData.name
                    Layout.alignment: Qt.AlignRight
                    text: formatter.stateText(modelData, summary.state ? summary.state.value : undefined)
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSizeLarge
                }
                Label {
                    objectName: "summaryCaption_" + modelData.name
                    Layout.alignment: Qt.AlignRight
                    text: modelData.displayName
                    textFormat: Text.PlainText
                    color: Style.secondaryColor
                    font.pixelSize: Style.fontSizeCaption
                }
            }
        }
    }
}
