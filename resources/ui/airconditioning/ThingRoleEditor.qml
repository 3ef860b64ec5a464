import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// The things of one role of a zone: those assigned, each with a way to
// remove it, and a choice among the server's things not yet assigned that
// can serve the role.
ColumnLayout {
    id: editor

    property string title: ""
    // The zone's list this editor fills ("thermostats", "windowSensors"…).
    property string role: ""
    property Things things: null
    // Uuids of the things assigned.
    property var assigned: []

    signal addRequested(var thingId)
    signal removeRequested(var thingId)

    spacing: Style.spacingSmall

    Label {
        text: editor.title
        textFormat: Text.PlainText
        font.bold: true
    }

    Repeater {
        model: editor.assigned
        delegate: RowLayout {
            id: assignedRow
            readonly property Thing thing: editor.things ? editor.things.getThing(modelData) : null
            objectName: "assignedThing_" + (thing ? thing.name : String(modelData))
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                leftPadding: Style.spacing
                text: assignedRow.thing ? assignedRow.thing.name : qsTr("A thing this server does not list")
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "removeThingButton"
                icon.source: "qrc:/ui/icons/delete.svg"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Remove from the zone")
                onClicked: editor.removeRequested(modelData)
            }
        }
    }

    Label {
        visible: editor.assigned.length === 0
        leftPadding: Style.spacing
        text: qsTr("None")
        color: Style.secondaryColor
    }

    RowLayout {
        Layout.fillWidth: true

        // Thing names are the server's text: plain rows.
        PlainComboBox {
            id: choice
            objectName: "thingChoice"
            Layout.fillWidth: true
            model: ZoneThingsProxy {
                id: candidates
                things: editor.things
                excludedThingIds: editor.assigned
                role: editor.role
            }
            textRole: "name"
            enabled: candidates.count > 0
            // A list that filled or emptied after the box was made leaves no
            // choice behind; the first thing is one.
            onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
            displayText: candidates.count > 0 ? currentText : qsTr("No other thing fits")
        }
        Button {
            objectName: "addThingButton"
            text: qsTr("Add")
            enabled: candidates.count > 0 && choice.currentIndex >= 0
            onClicked: editor.addRequested(candidates.get(choice.currentIndex).id)
        }
    }
}
