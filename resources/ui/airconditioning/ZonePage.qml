import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// One zone: its readings, the standby setpoint, an override of the setpoint
// for a while, the week schedule and the things assigned in each role.
Item {
    id: page
    objectName: "zonePage"

    property AirConditioningManager manager: null
    property ZoneInfo zone: null
    property Engine engine: null
    property StackView stack: null
    // Whether the session user may change the schedule and the things.
    property bool setupAllowed: true
    property string title: zone ? zone.name : qsTr("Removed zone")
    readonly property Things things: engine ? engine.thingManager.things : null
    // The zone is drawn, and changed, only while the zones are in.
    readonly property bool zonesIn: manager !== null && manager.listStates["zones"] === ListState.In

    ZoneTexts {
        id: texts
    }

    // The setpoints' answers show under the setpoints, the things' under
    // the things.
    RequestTracker {
        id: replies
    }
    RequestTracker {
        id: thingReplies
    }

    AirConditioningTexts {
        id: acTexts
    }

    // Ends a request of a tracker with the server's answer.
    function answer(tracker, commandId, error) {
        tracker.settle(commandId, ReplyInDelivery.outcome(error === AirConditioningManager.AirConditioningErrorNoError),
                       acTexts.errorText(error))
    }

    Connections {
        target: page.manager
        function onSetZoneStandbySetpointReply(commandId, error) { page.answer(replies, commandId, error) }
        function onSetZoneSetpointOverrideReply(commandId, error) { page.answer(replies, commandId, error) }
        function onSetZoneThingsReply(commandId, error) { page.answer(thingReplies, commandId, error) }
    }

    function thingName(thingId) {
        var thing = things ? things.getThing(thingId) : null
        return thing ? thing.name : qsTr("a thing")
    }

    // The twelve edits, by role.
    function editThings(role, add, thingId) {
        var id = zone.id
        var commandId = -1
        switch (role) {
        case "thermostats": commandId = add ? manager.addZoneThermostat(id, thingId) : manager.removeZoneThermostat(id, thingId); break
        case "valves": commandId = add ? manager.addZoneValve(id, thingId) : manager.removeZoneValve(id, thingId); break
        case "windowSensors": commandId = add ? manager.addZoneWindowSensor(id, thingId) : manager.removeZoneWindowSensor(id, thingId); break
        case "indoorSensors": commandId = add ? manager.addZoneIndoorSensor(id, thingId) : manager.removeZoneIndoorSensor(id, thingId); break
        case "outdoorSensors": commandId = add ? manager.addZoneOutdoorSensor(id, thingId) : manager.removeZoneOutdoorSensor(id, thingId); break
        case "notifications": commandId = add ? manager.addZoneNotification(id, thingId) : manager.removeZoneNotification(id, thingId); break
        }
        thingReplies.send(commandId, add ? qsTr("Add %1").arg(thingName(thingId)) : qsTr("Remove %1").arg(thingName(thingId)))
    }

    Label {
        anchors.centerIn: parent
        visible: !page.zone
        text: qsTr("The server removed this zone.")
        color: Style.secondaryColor
    }

    Flickable {
        objectName: "zonePageFlickable"
        anchors.fill: parent
        visible: page.zone !== null
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            Frame {
                Layout.fillWidth: true
                background: Rectangle { color: Style.tileColor; radius: Style.radiusLarge; border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25) }

                ZoneSummary {
                    anchors.fill: parent
                    zone: page.zone
                    known: page.zonesIn
                }
            }

            Label { text: qsTr("Setpoints"); font.bold: true; color: Style.accentColor }

            // Side by side where there is room; in a narrow window each name
            // stands above its control, so that none reaches past the edge.
            GridLayout {
                id: setpoints
                Layout.fillWidth: true
                readonly property bool narrow: column.width < 3 * Style.dialogWidth / 2
                columns: narrow ? 1 : 3
                columnSpacing: Style.spacingMedium
                rowSpacing: Style.spacing

                Label { text: qsTr("Standby") }
                TemperatureSpinBox {
                    id: standbyBox
                    objectName: "standbySetpointBox"
                    Layout.preferredWidth: Style.dialogWidth / 2
                    Component.onCompleted: if (page.zone) setTemperature(page.zone.standbySetpoint)
                    Connections {
                        target: page.zone
                        function onStandbySetpointChanged() { standbyBox.setTemperature(page.zone.standbySetpoint) }
                    }
                }
                Button {
                    objectName: "applyStandbyButton"
                    Layout.alignment: Qt.AlignLeft
                    Layout.fillWidth: false
                    enabled: page.zonesIn
                    text: qsTr("Set")
                    onClicked: replies.send(page.manager.setZoneStandbySetpoint(page.zone.id, standbyBox.temperature),
                                            qsTr("Standby %1").arg(acTexts.temperatureText(standbyBox.temperature)))
                }

                Label { text: qsTr("Override") }
                Label {
                    objectName: "overrideText"
                    Layout.columnSpan: setpoints.narrow ? 1 : 2
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: page.zone && page.zonesIn ? acTexts.overrideText(page.zone.setpointOverrideMode, page.zone.setpointOverride,
                                                           page.zone.setpointOverrideEnd)
                                    : ""
                    color: Style.secondaryColor
                }

                Label { text: qsTr("Mode") }
                ComboBox {
                    id: modeBox
                    objectName: "overrideModeBox"
                    // Alone on its row in a narrow window: all of it is the
                    // choice's, so that a long one shows whole.
                    Layout.fillWidth: setpoints.narrow
                    Layout.minimumWidth: Style.dialogWidth / 2
                    Layout.maximumWidth: setpoints.narrow ? Infinity : setpoints.width
                    implicitContentWidthPolicy: ComboBox.WidestText
                    model: [acTexts.overrideModeText(ZoneInfo.SetpointOverrideModeNone),
                            acTexts.overrideModeText(ZoneInfo.SetpointOverrideModeTimed),
                            acTexts.overrideModeText(ZoneInfo.SetpointOverrideModeUnlimited),
                            acTexts.overrideModeText(ZoneInfo.SetpointOverrideModeEventual)]
                    currentIndex: ZoneInfo.SetpointOverrideModeTimed
                }
                Item { Layout.fillWidth: true; visible: !setpoints.narrow }

                Label {
                    text: qsTr("Setpoint")
                    visible: overrideBox.visible
                }
                TemperatureSpinBox {
                    id: overrideBox
                    objectName: "overrideSetpointBox"
                    Layout.preferredWidth: Style.dialogWidth / 2
                    visible: modeBox.currentIndex !== ZoneInfo.SetpointOverrideModeNone
                    Component.onCompleted: setTemperature(page.zone ? page.zone.currentSetpoint : 21)
                }
                Item { Layout.fillWidth: true; visible: overrideBox.visible && !setpoints.narrow }

                Label {
                    text: qsTr("Minutes")
                    visible: minutesBox.visible
                }
                SpinBox {
                    id: minutesBox
                    objectName: "overrideMinutesBox"
                    Layout.preferredWidth: Style.dialogWidth / 2
                    visible: modeBox.currentIndex === ZoneInfo.SetpointOverrideModeTimed
                    from: 5
                    to: 24 * 60
                    stepSize: 15
                    value: 60
                    editable: true
                }
                Item { Layout.fillWidth: true; visible: minutesBox.visible && !setpoints.narrow }

                Item { Layout.preferredWidth: 1; visible: !setpoints.narrow }
                Button {
                    objectName: "applyOverrideButton"
                    Layout.columnSpan: setpoints.narrow ? 1 : 2
                    Layout.alignment: Qt.AlignLeft
                    enabled: page.zonesIn
                    text: modeBox.currentIndex === ZoneInfo.SetpointOverrideModeNone ? qsTr("Remove the override")
                                                                                      : qsTr("Override the setpoint")
                    onClicked: {
                        var mode = modeBox.currentIndex
                        var label = mode === ZoneInfo.SetpointOverrideModeNone
                                ? qsTr("Remove the override")
                                : qsTr("Override to %1").arg(acTexts.temperatureText(overrideBox.temperature))
                        replies.send(page.manager.setZoneSetpointOverride(page.zone.id, overrideBox.temperature, mode,
                                                                          minutesBox.value), label)
                    }
                }
            }

            Banner {
                objectName: "zoneAnswer"
                Layout.fillWidth: true
                tracker: replies
            }

            RowLayout {
                Layout.fillWidth: true
                Label { Layout.fillWidth: true; text: qsTr("Week schedule"); font.bold: true; color: Style.accentColor }
                Button {
                    objectName: "editScheduleButton"
                    visible: page.setupAllowed
                    enabled: page.zonesIn
                    text: qsTr("Edit")
                    onClicked: page.stack.push(editorComponent)
                }
            }

            Repeater {
                model: page.zone ? 7 : 0
                delegate: RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.preferredWidth: 2 * Style.controlHeight + Style.spacingLarge
                        text: texts.dayNames[index]
                        font.pixelSize: Style.fontSizeBody
                    }
                    DayScheduleBar {
                        Layout.fillWidth: true
                        implicitHeight: Style.iconSize
                        dayIndex: index
                        daySchedule: page.zone && page.zonesIn ? page.zone.weekSchedule.get(index) : null
                    }
                }
            }

            Label { text: qsTr("Things"); font.bold: true; color: Style.accentColor; visible: page.setupAllowed }

            Banner {
                objectName: "zoneThingsAnswer"
                Layout.fillWidth: true
                tracker: thingReplies
            }

            Repeater {
                model: [
                    {"role": "thermostats", "title": qsTr("Thermostats")},
                    {"role": "valves", "title": qsTr("Valves")},
                    {"role": "windowSensors", "title": qsTr("Window sensors")},
                    {"role": "indoorSensors", "title": qsTr("Indoor sensors")},
                    {"role": "outdoorSensors", "title": qsTr("Outdoor sensors")},
                    {"role": "notifications", "title": qsTr("Notifications")}
                ]
                delegate: ThingRoleEditor {
                    objectName: "thingRole_" + modelData.role
                    Layout.fillWidth: true
                    visible: page.setupAllowed && page.zonesIn
                             && (modelData.role !== "valves" || (page.manager && page.manager.valvesSupported))
                    title: modelData.title
                    role: modelData.role
                    things: page.things
                    assigned: page.zone ? page.zone[modelData.role] : []
                    onAddRequested: function(thingId) { page.editThings(modelData.role, true, thingId) }
                    onRemoveRequested: function(thingId) { page.editThings(modelData.role, false, thingId) }
                }
            }
        }
    }

    Component {
        id: editorComponent
        WeekScheduleEditor {
            manager: page.manager
            zone: page.zone
            stack: page.stack
        }
    }
}
