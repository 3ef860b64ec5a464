import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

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

    property int timeRevision: 0

    RuleFiller {
        id: filler
        ruleTemplate: page.ruleTemplate
        interfaces: page.engine ? page.engine.interfaces : null
    }

    function review() {
        var rule = engine.ruleManager.createNewRule()
        filler.fill(rule)
        stack.replace(page, Qt.resolvedUrl("RuleEditorPage.qml"),
                      {engine: engine, stack: stack, rule: rule, isNew: true, returnTo: returnTo})
    }

    // With every thing chosen and nothing more to ask, the rule opens for
    // review at once rather than on an empty step.
    readonly property bool nothingMoreToAsk: ruleTemplate !== null && !filler.choosing
                                             && filler.questions.length === 0
                                             && filler.calendarItems.length === 0
                                             && filler.timeEventItems.length === 0
    property bool reviewed: false
    function reviewWhenDone() {
        if (nothingMoreToAsk && !reviewed && stack && stack.currentItem === page && !stack.busy) {
            reviewed = true
            review()
        }
    }
    onNothingMoreToAskChanged: Qt.callLater(reviewWhenDone)
    StackView.onActivated: Qt.callLater(reviewWhenDone)

    ThingsProxy {
        id: slotThings
        objectName: "templateSlotThings"
        engine: page.engine
        shownInterfaces: filler.choosing ? [filler.slotInterfaceName] : []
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

    RulePartTexts {
        id: texts
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width - 2 * Style.pageMargin
            x: Style.spacingMedium
            spacing: Style.spacingSmall

            Label {
                objectName: "templateRoadQuestion"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingMedium
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSizeSubtitle
                text: filler.choosing ? filler.slotQuestion : qsTr("A few more details")
            }
            InlineList {
                objectName: "templateThingList"
                spacing: Style.spacingSmall
                Layout.fillWidth: true
                maxHeight: scroller.height
                reuseItems: true
                model: filler.choosing ? slotThings : null
                // The ticks are the filler's: a row that comes into sight
                // again, or stands for another thing, shows its thing's, and
                // the filler clears them for the next slot.
                delegate: ItemDelegate {
                    id: thingRow
                    objectName: index < 0 ? "" : "templateThing_" + model.name
                    readonly property Thing thing: slotThings.get(index)
                    width: ListView.view.width
                    checkable: filler.slotMode === RuleFiller.SlotModeDevices
                    checked: filler.checkedCount >= 0 && filler.isChecked(thing)
                    function tick(ticked) {
                        filler.setChecked(thing, ticked)
                        checked = Qt.binding(function() { return filler.checkedCount >= 0 && filler.isChecked(thingRow.thing) })
                    }
                    onToggled: tick(checked)
                    contentItem: RowLayout {
                        CheckBox {
                            visible: thingRow.checkable
                            checked: thingRow.checked
                            onToggled: {
                                thingRow.tick(checked)
                                checked = Qt.binding(function() { return thingRow.checked })
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: if (!checkable) filler.chooseThing(thing)
                }
            }
            ItemDelegate {
                objectName: "templateAnyThing"
                Layout.fillWidth: true
                visible: filler.choosing && filler.slotMode === RuleFiller.SlotModeAny
                text: qsTr("Any of them")
                onClicked: filler.chooseAny()
            }
            Label {
                Layout.fillWidth: true
                visible: filler.choosing && slotThings.count === 0
                color: Style.secondaryColor
                wrapMode: Text.WordWrap
                text: qsTr("No thing can fill this part.")
            }
            Button {
                objectName: "templateChooseThings"
                visible: filler.choosing && filler.slotMode === RuleFiller.SlotModeDevices
                enabled: filler.checkedCount > 0
                text: qsTr("Next")
                onClicked: filler.chooseChecked()
            }

            Repeater {
                model: filler.choosing ? [] : filler.questions
                delegate: ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData.text
                    }
                    ParamEditor {
                        id: questionEditor
                        objectName: "templateQuestion_" + modelData.key
                        Layout.fillWidth: true
                        paramType: modelData.paramType
                        value: modelData.paramType.defaultValue
                        onCurrentValueChanged: filler.setAnswer(modelData.key, currentValue)
                        Component.onCompleted: filler.setAnswer(modelData.key, currentValue)
                    }
                }
            }
            Repeater {
                model: filler.choosing ? [] : filler.calendarItems
                delegate: TemplateTimeItemButton {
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
                model: filler.choosing ? [] : filler.timeEventItems
                delegate: TemplateTimeItemButton {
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
                visible: !filler.choosing
                highlighted: true
                text: qsTr("Review the rule")
                onClicked: page.review()
            }
        }
    }
}
