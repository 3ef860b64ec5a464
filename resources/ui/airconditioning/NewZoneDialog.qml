import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// A new zone: its name and the things it starts with.
ModalDialog {
    id: dialog
    objectName: "newZoneDialog"

    property AirConditioningManager manager: null
    property Things things: null

    // The things picked for each role, kept in C++.
    ZoneThingsDraft {
        id: draft
    }

    signal requested(int commandId, string name)

    title: qsTr("New zone")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "newZoneCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "newZoneOkButton"
            text: qsTr("Create")
            flat: true
            enabled: nameField.text.trim().length > 0
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    // As tall as the form, within the window.
    height: parent ? Math.min(implicitHeight, parent.height - 2 * Style.spacingLarge) : implicitHeight

    onAboutToShow: {
        nameField.text = ""
        draft.clear()
    }
    onAccepted: dialog.requested(manager.addZone(nameField.text.trim(), draft.thermostats, draft.valves,
                                                 draft.windowSensors, draft.indoorSensors, draft.outdoorSensors),
                                 nameField.text.trim())

    Flickable {
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Style.spacingMedium

            TextField {
                id: nameField
                objectName: "newZoneName"
                Layout.fillWidth: true
                placeholderText: qsTr("Name of the zone")
                selectByMouse: true
            }

            ThingRoleEditor {
                objectName: "newZoneRole_thermostats"
                Layout.fillWidth: true
                role: "thermostats"
                title: qsTr("Thermostats")
                things: dialog.things
                assigned: draft.thermostats
                onAddRequested: function(thingId) { draft.add(ZoneThingsDraft.RoleThermostats, thingId) }
                onRemoveRequested: function(thingId) { draft.remove(ZoneThingsDraft.RoleThermostats, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_valves"
                Layout.fillWidth: true
                role: "valves"
                visible: dialog.manager && dialog.manager.valvesSupported
                title: qsTr("Valves")
                things: dialog.things
                assigned: draft.valves
                onAddRequested: function(thingId) { draft.add(ZoneThingsDraft.RoleValves, thingId) }
                onRemoveRequested: function(thingId) { draft.remove(ZoneThingsDraft.RoleValves, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_windowSensors"
                Layout.fillWidth: true
                role: "windowSensors"
                title: qsTr("Window sensors")
                things: dialog.things
                assigned: draft.windowSensors
                onAddRequested: function(thingId) { draft.add(ZoneThingsDraft.RoleWindowSensors, thingId) }
                onRemoveRequested: function(thingId) { draft.remove(ZoneThingsDraft.RoleWindowSensors, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_indoorSensors"
                Layout.fillWidth: true
                role: "indoorSensors"
                title: qsTr("Indoor sensors")
                things: dialog.things
                assigned: draft.indoorSensors
                onAddRequested: function(thingId) { draft.add(ZoneThingsDraft.RoleIndoorSensors, thingId) }
                onRemoveRequested: function(thingId) { draft.remove(ZoneThingsDraft.RoleIndoorSensors, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_outdoorSensors"
                Layout.fillWidth: true
                role: "outdoorSensors"
                title: qsTr("Outdoor sensors")
                things: dialog.things
                assigned: draft.outdoorSensors
                onAddRequested: function(thingId) { draft.add(ZoneThingsDraft.RoleOutdoorSensors, thingId) }
                onRemoveRequested: function(thingId) { draft.remove(ZoneThingsDraft.RoleOutdoorSensors, thingId) }
            }
        }
    }
}
