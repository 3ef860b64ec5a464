import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../things"
import "RuleFilling.js" as RuleFilling

// Fills a rule template with the user's things, one slot at a time, then
// asks for the values the template leaves open and lets editable time items
// be changed; the filled rule opens in the editor for review.
Item {
    id: page
    objectName: "templateRoadPage"

    property Engine engine: null
    property StackView stack: null
    property var ruleTemplate: null
    // The page that the editor goes back to once the rule is saved.
    property Item returnTo: null
    readonly property string title: ruleTemplate ? ruleTemplate.description : ""

    readonly property var slotList: ruleTemplate ? RuleFilling.slots(ruleTemplate) : []
    // The slots that ask for something: an interface slot takes no thing.
    readonly property var askedSlots: slotList.filter(function(s) { return s.mode !== "interface" })
    property var choices: ({})
    property var answers: ({})
    // Made once, so that changes to them stay until the rule is filled.
    property var timeItems: ruleTemplate ? RuleFilling.createTimeItems(ruleTemplate) : null
    property int step: 0
    readonly property bool choosing: step < askedSlots.length
    readonly property var slot: choosing ? askedSlots[step] : null
    readonly property var openQuestions: choosing || !engine ? [] : RuleFilling.questions(ruleTemplate, choices, engine.interfaces)
    property int timeRevision: 0
    readonly property string slotTitle: {
        if (!slot)
            return ""
        var found = engine ? engine.interfaces.findByName(slot.interfaceName) : null
        return found && found.displayName.length > 0 ? found.displayName : slot.interfaceName
    }

    // Interface slots count as chosen from the start.
    Component.onCompleted: {
        var chosen = {}
        slotList.forEach(function(s) { if (s.mode === "interface") chosen[s.selectionId] = {things: []} })
        choices = chosen
    }

    function choose(things) {
        var chosen = choices
        chosen[slot.selectionId] = {things: things}
        choices = chosen
        step++
    }

    function chooseChecked() {
        var things = []
        for (var i = 0; i < slotThings.count; ++i) {
            var row = thingRepeater.itemAt(i)
            if (row && row.checked)
                things.push(slotThings.get(i))
        }
        if (things.length > 0)
            choose(things)
    }

    function review() {
        var rule = engine.ruleManager.createNewRule()
        var values = {}
        for (var i = 0; i < questionRepeater.count; ++i) {
            var row = questionRepeater.itemAt(i)
            values[row.key] = row.value
        }
        RuleFilling.fill(rule, ruleTemplate, choices, values, timeItems, engine.interfaces)
        stack.replace(page, Qt.resolvedUrl("RuleEditorPage.qml"),
                      {engine: engine, stack: stack, rule: rule, isNew: true, returnTo: returnTo})
    }

    ThingsProxy {
        id: slotThings
        objectName: "templateSlotThings"
        engine: page.engine
        shownInterfaces: page.slot ? [page.slot.interfaceName] : []
    }

    TimeItemDialog {
        id: timeDialog
        property var item: null
        onAccepted: {
            if (time !== null && item) {
                apply(item)
                page.timeRevision++
            }
        }
    }

    RuleTexts {
        id: texts
        engine: page.engine
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width - 24
            x: 12
            spacing: 6

            Label {
                objectName: "templateRoadQuestion"
                Layout.fillWidth: true
                Layout.topMargin: 12
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 18
                text: page.choosing
                      ? (page.slot.mode === "devices" ? qsTr("Which things (%1)?") : qsTr("Which thing (%1)?"))
                        .arg(page.slotTitle)
                      : qsTr("Almost done")
            }
            Repeater {
                id: thingRepeater
                model: page.choosing ? slotThings : null
                delegate: ItemDelegate {
                    id: thingRow
                    objectName: "templateThing_" + model.name
                    Layout.fillWidth: true
                    checkable: page.slot !== null && page.slot.mode === "devices"
                    text: model.name
                    contentItem: RowLayout {
                        CheckBox {
                            visible: thingRow.checkable
                            checked: thingRow.checked
                            onToggled: thingRow.checked = checked
                        }
                        Label {
                            Layout.fillWidth: true
                            text: model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: if (!checkable) page.choose([slotThings.get(index)])
                }
            }
            ItemDelegate {
                objectName: "templateAnyThing"
                Layout.fillWidth: true
                visible: page.choosing && page.slot !== null && page.slot.mode === "any"
                text: qsTr("Any of them")
                onClicked: page.choose([])
            }
            Label {
                Layout.fillWidth: true
                visible: page.choosing && slotThings.count === 0
                color: Style.secondaryColor
                wrapMode: Text.WordWrap
                text: qsTr("No thing can fill this part.")
            }
            Button {
                objectName: "templateChooseThings"
                visible: page.choosing && page.slot !== null && page.slot.mode === "devices"
                text: qsTr("Next")
                onClicked: page.chooseChecked()
            }

            Repeater {
                id: questionRepeater
                model: page.openQuestions
                delegate: ColumnLayout {
                    readonly property string key: modelData.key
                    readonly property var value: questionEditor.currentValue
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData.thingName.length > 0
                              ? qsTr("%1 of %2 (%3)").arg(modelData.paramType.displayName).arg(modelData.actionName).arg(modelData.thingName)
                              : qsTr("%1 of %2").arg(modelData.paramType.displayName).arg(modelData.actionName)
                    }
                    ParamEditor {
                        id: questionEditor
                        objectName: "templateQuestion_" + modelData.key
                        Layout.fillWidth: true
                        paramType: modelData.paramType
                        value: modelData.paramType.defaultValue
                    }
                }
            }
            Repeater {
                model: !page.choosing && page.timeItems ? page.timeItems.calendarItems : []
                delegate: PartButton {
                    text: page.timeRevision >= 0 ? texts.calendarText(modelData) : ""
                    enabled: page.ruleTemplate.timeDescriptorTemplate.calendarItemTemplates.get(index).editable
                    onClicked: {
                        timeDialog.item = modelData
                        timeDialog.reset("calendar", texts.timeText(modelData.startTime), modelData.duration,
                                         modelData.repeatingOption.repeatingMode)
                        timeDialog.open()
                    }
                }
            }
            Repeater {
                model: !page.choosing && page.timeItems ? page.timeItems.timeEventItems : []
                delegate: PartButton {
                    text: page.timeRevision >= 0 ? texts.timeEventText(modelData) : ""
                    enabled: page.ruleTemplate.timeDescriptorTemplate.timeEventItemTemplates.get(index).editable
                    onClicked: {
                        timeDialog.item = modelData
                        timeDialog.reset("timeEvent", texts.timeText(modelData.time), 0,
                                         modelData.repeatingOption.repeatingMode)
                        timeDialog.open()
                    }
                }
            }
            Button {
                objectName: "templateReview"
                visible: !page.choosing
                highlighted: true
                text: qsTr("Review the rule")
                onClicked: page.review()
            }
        }
    }

    component PartButton: ItemDelegate {
        Layout.fillWidth: true
        icon.source: "qrc:/ui/icons/edit.svg"
    }
}
