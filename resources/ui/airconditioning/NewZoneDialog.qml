import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// A new zone: its name and the things it starts with.
Dialog {
    id: dialog
    objectName: "newZoneDialog"

    property AirConditioningManager manager: null
    property Things things: null

    property var thermostats: []
    property var valves: []
    property var windowSensors: []
    property var indoorSensors: []
    property var outdoorSensors: []

    signal requested(int commandId, string name)

    title: qsTr("New zone")
    modal: true
    Overlay.modal: Dim {}
    standardButtons: Dialog.Ok | Dialog.Cancel
    width: Math.min(parent ? parent.width - 32 : 480, 480)
    height: Math.min(parent ? parent.height - 32 : 640, 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    function reset() {
        nameField.text = ""
        thermostats = []
        valves = []
        windowSensors = []
        indoorSensors = []
        outdoorSensors = []
    }

    function added(list, thingId) { return list.concat([thingId]) }
    function removed(list, thingId) { return list.filter(function(id) { return id != thingId }) }

    onAboutToShow: reset()
    onAccepted: dialog.requested(manager.addZone(nameField.text.trim(), thermostats, valves, windowSensors,
                                                 indoorSensors, outdoorSensors), nameField.text.trim())

    Component.onCompleted: {
        var ok = standardButton(Dialog.Ok)
        ok.objectName = "newZoneOkButton"
        ok.enabled = Qt.binding(function() { return nameField.text.trim().length > 0 })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12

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
                title: qsTr("Thermostats")
                things: dialog.things
                assigned: dialog.thermostats
                onAddRequested: function(thingId) { dialog.thermostats = dialog.added(dialog.thermostats, thingId) }
                onRemoveRequested: function(thingId) { dialog.thermostats = dialog.removed(dialog.thermostats, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_valves"
                Layout.fillWidth: true
                visible: dialog.manager && dialog.manager.valvesSupported
                title: qsTr("Valves")
                things: dialog.things
                assigned: dialog.valves
                onAddRequested: function(thingId) { dialog.valves = dialog.added(dialog.valves, thingId) }
                onRemoveRequested: function(thingId) { dialog.valves = dialog.removed(dialog.valves, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_windowSensors"
                Layout.fillWidth: true
                title: qsTr("Window sensors")
                things: dialog.things
                assigned: dialog.windowSensors
                onAddRequested: function(thingId) { dialog.windowSensors = dialog.added(dialog.windowSensors, thingId) }
                onRemoveRequested: function(thingId) { dialog.windowSensors = dialog.removed(dialog.windowSensors, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_indoorSensors"
                Layout.fillWidth: true
                title: qsTr("Indoor sensors")
                things: dialog.things
                assigned: dialog.indoorSensors
                onAddRequested: function(thingId) { dialog.indoorSensors = dialog.added(dialog.indoorSensors, thingId) }
                onRemoveRequested: function(thingId) { dialog.indoorSensors = dialog.removed(dialog.indoorSensors, thingId) }
            }
            ThingRoleEditor {
                objectName: "newZoneRole_outdoorSensors"
                Layout.fillWidth: true
                title: qsTr("Outdoor sensors")
                things: dialog.things
                assigned: dialog.outdoorSensors
                onAddRequested: function(thingId) { dialog.outdoorSensors = dialog.added(dialog.outdoorSensors, thingId) }
                onRemoveRequested: function(thingId) { dialog.outdoorSensors = dialog.removed(dialog.outdoorSensors, thingId) }
            }
        }
    }
}
