import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The things of one kind. Where the kind has actions, the controls on top act
// on all of them at once through a group of the thing manager; they show the
// group's aggregated values, which are invalid when no member counts.
FocusScope {
    id: page
    objectName: "interfacePage"

    property Engine engine: null
    property StackView stack: null
    // The kind of the things listed, as the things list groups them
    // ("uncategorized" for those of no kind).
    property string interfaceName: ""
    property string nameFilter: ""
    readonly property string title: formatter.groupName(interfaceName)
    readonly property Things things: engine ? engine.thingManager.things : null
    // Kept in place after a reconnect, with the thing pages opened from it:
    // the list and the group follow the engine's things, which the new
    // session fills again.
    readonly property bool keptAcrossReconnect: true

    ValueFormatter {
        id: formatter
    }

    ThingsProxy {
        id: interfaceThings
        objectName: "interfaceThings"
        engine: page.engine
        baseInterface: page.interfaceName
        nameFilter: page.nameFilter
    }

    // Lights are switched and dimmed together: the dimmable light's actions
    // cover both, and a light without brightness just skips that one.
    // The charger family's kind is named as the server's catalogue names it.
    readonly property string groupInterfaceName: interfaceName === "light" ? "dimmablelight"
                                                 : engine ? engine.interfaces.mainInterfaceName(interfaceName)
                                                 : interfaceName
    readonly property Interface groupInterface: engine ? engine.interfaces.findByName(groupInterfaceName) : null
    property Thing group: null

    property Interface groupMadeFor: null

    function makeGroup() {
        if (groupMadeFor === groupInterface && group)
            return
        groupMadeFor = groupInterface
        group = null
        if (!engine || !groupInterface || groupInterface.actionTypes.rowCount() === 0)
            return
        group = engine.thingManager.createGroup(groupInterface, interfaceThings)
    }
    onGroupInterfaceChanged: makeGroup()
    Component.onCompleted: makeGroup()

    readonly property State powerState: group ? group.stateByName("power") : null
    readonly property State brightnessState: group ? group.stateByName("brightness") : null
    // Invalid group values mean none: no counted light is on, or no
    // brightness is known.
    readonly property bool anyOn: powerState !== null && powerState.value === true
    readonly property bool brightnessKnown: brightnessState !== null && brightnessState.value !== undefined
                                            && brightnessState.value !== null

    // The answers to the group's actions, beside its controls. A success
    // shows in the values themselves.
    RequestTracker {
        id: groupReplies
        quietSuccess: true
    }

    Connections {
        target: page.group
        function onExecuteActionReply(commandId, thingError, displayMessage) {
            groupReplies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                                formatter.thingErrorText(thingError, displayMessage))
        }
    }

    // Switching chargers off stops every charge among them at once: that is
    // asked first, with how many it stops.
    readonly property bool chargers: interfaceName === "chargers" || interfaceName === "evcharger"
    ThingsProxy {
        id: switchedOnThings
        objectName: "switchedOnThings"
        engine: page.engine
        parentProxy: interfaceThings
        stateFilter: ({"power": true})
    }

    function switchPower(on) {
        var label = on ? qsTr("Switch all on") : qsTr("Switch all off")
        if (on || !chargers) {
            act("power", "power", on, label)
            return
        }
        stopChargingDialog.ask(qsTr("Stop charging?"),
                               qsTr("%n charger(s) will stop charging now. Each charges again once switched on.", "",
                                    switchedOnThings.count),
                               qsTr("Stop charging"), function() { page.act("power", "power", false, label) })
    }

    ConfirmationDialog {
        id: stopChargingDialog
        objectName: "stopChargingDialog"
    }

    function act(actionName, paramName, value, label) {
        if (!group)
            return
        groupReplies.send(group.executeAction(actionName, [{"paramName": paramName, "value": value}]), label,
                          qsTr("None of these things can do that."))
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Pane {
            objectName: "groupControls"
            Layout.fillWidth: true
            visible: page.powerState !== null || page.brightnessState !== null
            padding: Style.spacingMedium
            background: null

            ColumnLayout {
                width: parent.width
                spacing: Style.spacingSmall

                RowLayout {
                    Layout.fillWidth: true
                    visible: page.powerState !== null
                    Label {
                        objectName: "groupPowerText"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: page.anyOn ? qsTr("Some on") : qsTr("None on")
                    }
                    Switch {
                        objectName: "groupPowerSwitch"
                        checked: page.anyOn
                        // The members' states set it again, also when the
                        // action fails.
                        onToggled: {
                            page.switchPower(checked)
                            checked = Qt.binding(function() { return page.anyOn })
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: page.brightnessState !== null
                    Label {
                        text: qsTr("Brightness")
                    }
                    Slider {
                        id: brightnessSlider
                        objectName: "groupBrightnessSlider"
                        Layout.fillWidth: true
                        from: 0
                        to: 100
                        stepSize: 1
                        value: page.brightnessKnown ? Number(page.brightnessState.value) : 0
                        onMoved: page.act("brightness", "brightness", Math.round(value), qsTr("Brightness"))
                        onPressedChanged: if (!pressed) value = Qt.binding(function() {
                            return page.brightnessKnown ? Number(page.brightnessState.value) : 0
                        })
                    }
                    Label {
                        objectName: "groupBrightnessText"
                        Layout.minimumWidth: 2 * Style.iconSize
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: page.brightnessKnown ? qsTr("%1 %").arg(Math.round(Number(page.brightnessState.value))) : ""
                    }
                }

                Banner {
                    objectName: "groupFailure"
                    Layout.fillWidth: true
                    tracker: groupReplies
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            visible: interfaceList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("There are no things of this kind any more.")
        }

        ListView {
            id: interfaceList
            objectName: "interfaceThingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: interfaceThings
            ScrollBar.vertical: ScrollBar {}
            readonly property int summaryCount: width < 520 ? 1 : width < 760 ? 2 : 3
            // One stop for Tab, as the things list: the arrows move through
            // the things and Enter opens one.
            activeFocusOnTab: true
            keyNavigationWraps: false
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            Keys.onReturnPressed: if (currentItem) page.openThing(currentItem.thing)
            Keys.onEnterPressed: if (currentItem) page.openThing(currentItem.thing)

            delegate: ThingRow {
                objectName: "interfaceThingRow_" + model.name
                width: interfaceList.width
                thing: page.things ? page.things.getThing(model.id) : null
                summaryCount: interfaceList.summaryCount
                focusPolicy: Qt.NoFocus
                highlighted: interfaceList.activeFocus && ListView.isCurrentItem
                onClicked: {
                    interfaceList.currentIndex = index
                    page.openThing(thing)
                }
            }
        }
    }

    function openThing(thing) {
        if (thing)
            page.stack.push(thingPageComponent, {"thing": thing, "engine": page.engine})
    }

    Component {
        id: thingPageComponent
        ThingPage {}
    }
}
