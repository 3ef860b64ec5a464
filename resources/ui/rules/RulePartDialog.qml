import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Picks one part of a rule: a thing's event with optional parameter
// comparisons, a thing's state compared with a value or with another thing's
// state, or an action of a thing or of every thing of an interface, with its
// parameters (each a fixed value, the starting event's value or a thing's
// state). The page reads the choice when the dialog is accepted.
ModalDialog {
    id: dialog
    objectName: "rulePartDialog"

    property Engine engine: null
    // "event", "state" or "action".
    property string kind: "event"

    readonly property bool byInterface: kind === "action" && interfaceBox.checked
    readonly property Thing chosenThing: !byInterface && things.count > 0 && thingBox.currentIndex >= 0
                                         ? things.get(thingBox.currentIndex) : null
    readonly property var chosenInterface: byInterface && engine && interfaceChoice.currentIndex >= 0
                                           ? engine.interfaces.get(interfaceChoice.currentIndex) : null
    readonly property var memberTypes: {
        var owner = byInterface ? chosenInterface : (chosenThing ? chosenThing.thingClass : null)
        if (!owner)
            return null
        return kind === "event" ? owner.eventTypes : kind === "state" ? owner.stateTypes : owner.actionTypes
    }
    readonly property var chosenType: memberTypes && memberBox.currentIndex >= 0
                                      ? memberTypes.get(memberBox.currentIndex) : null
    readonly property int valueOperator: operatorBox.currentIndex
    readonly property var operatorSigns: ["=", "≠", "<", ">", "≤", "≥"]
    readonly property var compareValue: stateValueEditor.currentValue
    // The other side of a condition: a value, or another thing's state.
    readonly property bool compareWithState: kind === "state" && compareKindBox.currentIndex === 1
    readonly property Thing valueThing: compareWithState && valueThingChosen && valueThingBox.currentIndex >= 0
                                        ? things.get(valueThingBox.currentIndex) : null
    readonly property var valueStateType: valueThing && valueThing.thingClass && valueStateChosen
                                          && valueStateBox.currentIndex >= 0
                                          ? valueStates.get(valueStateBox.currentIndex) : null
    property bool valueThingChosen: false
    property bool valueStateChosen: false
    // The parameters of the rule's events that an action's parameter can take
    // its value from ({text, eventTypeId, paramTypeId} rows); none for an
    // action that runs without an event.
    property var eventParams: []

    // What the person has picked themselves; the dialog adds nothing until
    // the thing (or kind of thing) and its member are chosen.
    property bool thingChosen: false
    property bool interfaceChosen: false
    property bool memberChosen: false
    readonly property bool complete: chosenType !== null && memberChosen
                                     && (byInterface ? interfaceChosen && chosenInterface !== null
                                                     : thingChosen && chosenThing !== null)
                                     && (!compareWithState || valueStateType !== null)
                                     && (kind !== "action" || (draft.revision >= 0 && draft.sourcesChosen(chosenType)))
    readonly property string memberLabel: kind === "event" ? qsTr("Event") : kind === "state" ? qsTr("State")
                                                                                              : qsTr("Action")

    preferredWidth: Style.dialogWidth + Style.spacingHuge + Style.spacingLarge
    title: kind === "event" ? qsTr("Add an event") : kind === "state" ? qsTr("Add a condition")
                                                                       : qsTr("Add an action")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "rulePartCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "rulePartAccept"
            text: qsTr("Add")
            flat: true
            enabled: dialog.complete
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    // The parameter rows report their values here; the page adds the part
    // with them.
    readonly property RulePartDraft draft: RulePartDraft {}

    function reset(newKind) {
        kind = newKind
        interfaceBox.checked = false
        operatorBox.currentIndex = 0
        thingChosen = false
        interfaceChosen = false
        memberChosen = false
        thingBox.currentIndex = -1
        interfaceChoice.currentIndex = -1
        memberBox.currentIndex = -1
        compareKindBox.currentIndex = 0
        valueThingChosen = false
        valueStateChosen = false
        valueThingBox.currentIndex = -1
        valueStateBox.currentIndex = -1
        draft.clear()
    }

    ThingsProxy {
        id: things
        engine: dialog.engine
    }
    // Only the other thing's states that compare with the chosen one.
    StateTypesProxy {
        id: valueStates
        objectName: "rulePartValueStates"
        stateTypes: dialog.valueThing && dialog.valueThing.thingClass ? dialog.valueThing.thingClass.stateTypes : null
        comparableWith: dialog.compareWithState && dialog.chosenType && dialog.chosenType.type !== undefined
                        ? dialog.chosenType.type : ""
    }

    ScrollView {
        anchors.fill: parent
        implicitHeight: Math.min(column.implicitHeight, Style.dialogWidth)
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Style.spacing

            CheckBox {
                id: interfaceBox
                objectName: "rulePartByInterface"
                visible: dialog.kind === "action"
                text: qsTr("Every thing of a kind")
                onToggled: dialog.memberChosen = false
            }
            Label {
                visible: dialog.byInterface
                text: qsTr("Kind of thing")
            }
            PlainComboBox {
                id: interfaceChoice
                objectName: "rulePartInterface"
                Layout.fillWidth: true
                visible: dialog.byInterface
                model: dialog.engine ? dialog.engine.interfaces : null
                textRole: "displayName"
                displayText: dialog.interfaceChosen ? currentText : qsTr("Choose a kind of thing")
                Accessible.name: qsTr("Kind of thing")
                onActivated: {
                    dialog.interfaceChosen = true
                    dialog.memberChosen = false
                    memberBox.currentIndex = -1
                }
            }
            Label {
                visible: !dialog.byInterface
                text: qsTr("Thing")
            }
            PlainComboBox {
                id: thingBox
                objectName: "rulePartThing"
                Layout.fillWidth: true
                visible: !dialog.byInterface
                model: things
                textRole: "name"
                displayText: dialog.thingChosen ? currentText : qsTr("Choose a thing")
                Accessible.name: qsTr("Thing")
                onActivated: {
                    dialog.thingChosen = true
                    dialog.memberChosen = false
                    memberBox.currentIndex = -1
                }
            }
            Label {
                text: dialog.memberLabel
            }
            PlainComboBox {
                id: memberBox
                objectName: "rulePartMember"
                Layout.fillWidth: true
                enabled: dialog.memberTypes !== null
                model: dialog.memberTypes
                textRole: "displayName"
                displayText: dialog.memberChosen ? currentText
                           : dialog.kind === "event" ? qsTr("Choose an event")
                           : dialog.kind === "state" ? qsTr("Choose a state") : qsTr("Choose an action")
                Accessible.name: dialog.memberLabel
                onActivated: dialog.memberChosen = true
            }
            Label {
                visible: dialog.kind === "state"
                text: qsTr("Compared with")
            }
            RowLayout {
                visible: dialog.kind === "state"
                Layout.fillWidth: true
                ComboBox {
                    id: operatorBox
                    objectName: "rulePartOperator"
                    model: dialog.operatorSigns
                    implicitWidth: Style.iconSize * 3 + Style.spacingSmall
                    Accessible.name: qsTr("Comparison")
                }
                ComboBox {
                    id: compareKindBox
                    objectName: "rulePartCompareWith"
                    Layout.fillWidth: true
                    implicitContentWidthPolicy: ComboBox.WidestText
                    model: [qsTr("a value"), qsTr("another thing's state")]
                    Accessible.name: qsTr("Compared with")
                }
            }
            ParamEditor {
                id: stateValueEditor
                objectName: "rulePartValue"
                Layout.fillWidth: true
                visible: dialog.kind === "state" && !dialog.compareWithState
                paramType: dialog.kind === "state" ? dialog.chosenType : null
                value: paramType ? paramType.defaultValue : undefined
            }
            PlainComboBox {
                id: valueThingBox
                objectName: "rulePartValueThing"
                Layout.fillWidth: true
                visible: dialog.compareWithState
                model: things
                textRole: "name"
                displayText: dialog.valueThingChosen ? currentText : qsTr("Choose the other thing")
                Accessible.name: qsTr("Other thing")
                onActivated: {
                    dialog.valueThingChosen = true
                    dialog.valueStateChosen = false
                    valueStateBox.currentIndex = -1
                }
            }
            PlainComboBox {
                id: valueStateBox
                objectName: "rulePartValueState"
                Layout.fillWidth: true
                visible: dialog.compareWithState
                enabled: dialog.valueThing !== null
                model: valueStates
                textRole: "displayName"
                displayText: dialog.valueStateChosen ? currentText : qsTr("Choose its state")
                Accessible.name: qsTr("Other thing's state")
                onActivated: dialog.valueStateChosen = true
            }
            Repeater {
                id: paramRepeater
                model: dialog.kind !== "state" && dialog.chosenType ? dialog.chosenType.paramTypes : null
                delegate: ColumnLayout {
                    id: paramRow
                    Layout.fillWidth: true
                    readonly property var paramType: dialog.chosenType ? dialog.chosenType.paramTypes.get(index) : null
                    readonly property bool used: dialog.kind === "action" || useBox.checked
                    readonly property var value: paramEditor.currentValue
                    readonly property int operator: paramOperator.currentIndex
                    // 0: a fixed value, 1: the starting event's value, 2: a thing's state.
                    readonly property int source: dialog.kind === "action" ? sourceBox.currentValue || 0 : 0
                    readonly property var eventParam: source === 1 && eventParamChosen && eventParamBox.currentIndex >= 0
                                                      ? dialog.eventParams[eventParamBox.currentIndex] : null
                    readonly property Thing stateThing: source === 2 && stateThingChosen && stateThingBox.currentIndex >= 0
                                                        ? things.get(stateThingBox.currentIndex) : null
                    readonly property var stateType: stateThing && stateThing.thingClass && stateChosen
                                                     && stateBox.currentIndex >= 0
                                                     ? stateThing.thingClass.stateTypes.get(stateBox.currentIndex) : null
                    property bool eventParamChosen: false
                    property bool stateThingChosen: false
                    property bool stateChosen: false
                    function report() {
                        if (source === 1)
                            dialog.draft.setParamFromEvent(paramType, eventParam ? eventParam.eventTypeId : undefined,
                                                           eventParam ? eventParam.paramTypeId : undefined)
                        else if (source === 2)
                            dialog.draft.setParamFromState(paramType, stateThing ? stateThing.id : undefined,
                                                           stateType ? stateType.id : undefined)
                        else
                            dialog.draft.setParam(paramType, value, operator, used)
                    }
                    onUsedChanged: report()
                    onValueChanged: report()
                    onOperatorChanged: report()
                    onParamTypeChanged: report()
                    onSourceChanged: report()
                    onEventParamChanged: report()
                    onStateTypeChanged: report()
                    Component.onCompleted: report()
                    // The parameter's name is the server's: a plain label
                    // beside the box rather than the box's own text.
                    RowLayout {
                        visible: dialog.kind === "event"
                        spacing: 0
                        CheckBox {
                            id: useBox
                            objectName: "rulePartUseParam"
                            Accessible.name: useLabel.text
                        }
                        Label {
                            id: useLabel
                            Layout.fillWidth: true
                            text: qsTr("Only when %1 is").arg(paramRow.paramType ? paramRow.paramType.displayName : "")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            TapHandler { onTapped: useBox.toggle() }
                        }
                    }
                    RowLayout {
                        visible: dialog.kind === "action"
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: paramRow.paramType ? paramRow.paramType.displayName : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                        }
                        ComboBox {
                            id: sourceBox
                            objectName: "rulePartParamSource"
                            implicitContentWidthPolicy: ComboBox.WidestText
                            textRole: "text"
                            valueRole: "source"
                            model: {
                                var sources = [{ text: qsTr("a fixed value"), source: 0 }]
                                if (dialog.eventParams.length > 0)
                                    sources.push({ text: qsTr("the event's value"), source: 1 })
                                sources.push({ text: qsTr("a thing's state"), source: 2 })
                                return sources
                            }
                            Accessible.name: qsTr("Where %1 comes from").arg(paramRow.paramType ? paramRow.paramType.displayName : "")
                        }
                    }
                    PlainComboBox {
                        id: eventParamBox
                        objectName: "rulePartParamEvent"
                        Layout.fillWidth: true
                        visible: paramRow.source === 1
                        model: dialog.eventParams
                        textRole: "text"
                        currentIndex: -1
                        // The rows name thing and event in full; the box, narrow
                        // beside them, names the value, and the event is said
                        // in full below it.
                        displayText: paramRow.eventParam ? paramRow.eventParam.paramName
                                                         : qsTr("Choose the event's value")
                        Accessible.name: qsTr("Event value")
                        onActivated: paramRow.eventParamChosen = true
                    }
                    Label {
                        objectName: "rulePartParamEventText"
                        Layout.fillWidth: true
                        visible: paramRow.eventParam !== null
                        text: paramRow.eventParam ? paramRow.eventParam.text : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Style.secondaryColor
                        font.pixelSize: Style.fontSizeSmall
                    }
                    PlainComboBox {
                        id: stateThingBox
                        objectName: "rulePartParamThing"
                        Layout.fillWidth: true
                        visible: paramRow.source === 2
                        model: things
                        textRole: "name"
                        currentIndex: -1
                        displayText: paramRow.stateThingChosen ? currentText : qsTr("Choose a thing")
                        Accessible.name: qsTr("Thing")
                        onActivated: {
                            paramRow.stateThingChosen = true
                            paramRow.stateChosen = false
                            stateBox.currentIndex = -1
                        }
                    }
                    PlainComboBox {
                        id: stateBox
                        objectName: "rulePartParamState"
                        Layout.fillWidth: true
                        visible: paramRow.source === 2
                        enabled: paramRow.stateThing !== null
                        model: paramRow.stateThing && paramRow.stateThing.thingClass
                               ? paramRow.stateThing.thingClass.stateTypes : null
                        textRole: "displayName"
                        currentIndex: -1
                        displayText: paramRow.stateChosen ? currentText : qsTr("Choose a state")
                        Accessible.name: qsTr("State")
                        onActivated: paramRow.stateChosen = true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: paramRow.source === 0
                        enabled: dialog.kind === "action" || useBox.checked
                        ComboBox {
                            id: paramOperator
                            visible: dialog.kind === "event"
                            model: dialog.operatorSigns
                            implicitWidth: Style.iconSize * 3 + Style.spacingSmall
                        }
                        ParamEditor {
                            id: paramEditor
                            objectName: "rulePartParam"
                            Layout.fillWidth: true
                            paramType: paramRow.paramType
                            value: paramType ? paramType.defaultValue : undefined
                        }
                    }
                }
            }
        }
    }
}
