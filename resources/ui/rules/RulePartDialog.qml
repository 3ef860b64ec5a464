import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Picks one part of a rule: a thing's event with optional parameter
// comparisons, a thing's state compared with a value, or an action of a
// thing or of every thing of an interface, with its parameters. The page
// reads the choice when the dialog is accepted.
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

    // What the person has picked themselves; the dialog adds nothing until
    // the thing (or kind of thing) and its member are chosen.
    property bool thingChosen: false
    property bool interfaceChosen: false
    property bool memberChosen: false
    readonly property bool complete: chosenType !== null && memberChosen
                                     && (byInterface ? interfaceChosen && chosenInterface !== null
                                                     : thingChosen && chosenThing !== null)
    readonly property string memberLabel: kind === "event" ? qsTr("Event") : kind === "state" ? qsTr("State")
                                                                                              : qsTr("Action")

    preferredWidth: Style.dialogWidth + Style.spacingHuge + Style.spacingLarge
    title: kind === "event" ? qsTr("Add an event") : kind === "state" ? qsTr("Add a condition")
                                                                       : qsTr("Add an action")
    standardButtons: Dialog.Ok | Dialog.Cancel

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
    }

    onOpened: {
        var accept = standardButton(Dialog.Ok)
        if (accept) {
            accept.objectName = "rulePartAccept"
            accept.text = qsTr("Add")
            accept.enabled = Qt.binding(function() { return dialog.complete })
        }
    }

    ThingsProxy {
        id: things
        engine: dialog.engine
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
                    implicitWidth: 80
                }
                ParamEditor {
                    id: stateValueEditor
                    objectName: "rulePartValue"
                    Layout.fillWidth: true
                    paramType: dialog.kind === "state" ? dialog.chosenType : null
                    value: paramType ? paramType.defaultValue : undefined
                }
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
                    function report() {
                        dialog.draft.setParam(paramType, value, operator, used)
                    }
                    onUsedChanged: report()
                    onValueChanged: report()
                    onOperatorChanged: report()
                    onParamTypeChanged: report()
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
                    Label {
                        visible: dialog.kind === "action"
                        text: paramRow.paramType ? paramRow.paramType.displayName : ""
                        textFormat: Text.PlainText
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        enabled: dialog.kind === "action" || useBox.checked
                        ComboBox {
                            id: paramOperator
                            visible: dialog.kind === "event"
                            model: dialog.operatorSigns
                            implicitWidth: 80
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
