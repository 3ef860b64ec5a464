import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Edits one rule: a new one from the rule manager's createNewRule() (or
// filled from a template), or a clone of a listed rule, taken once the
// rule's details are in. Saving adds a new rule and edits a listed one;
// leaving with changes asks first.
//
// Who owns what: a new rule belongs to the rule manager and is destroyed
// here when the page goes; a clone and everything created for the rule
// belong to the script engine until the rule or one of its lists takes them,
// and are never destroyed here.
Item {
    id: page
    objectName: "ruleEditorPage"

    property Engine engine: null
    property StackView stack: null
    // Held as a script value so that the script engine keeps a clone alive.
    property var rule: null
    // True for a rule from createNewRule(), which is saved with addRule.
    property bool isNew: false
    // Where a save goes back to, when not just the page below.
    property Item returnTo: null
    readonly property string title: isNew ? qsTr("New rule") : qsTr("Edit rule")
    readonly property RuleManager ruleManager: engine ? engine.ruleManager : null
    // The rule kept across a reconnection: the user's changes stay.
    readonly property bool keptAcrossReconnect: true

    // The state when the page opened, to tell whether anything changed.
    property var original: null
    readonly property bool waiting: saveReplies.busy
    property bool saved: false
    // Bumped when a part list changes, so that the listed texts follow.
    property int revision: 0
    readonly property bool connected: engine !== null && engine.jsonRpcClient.connected

    // Save waits for a rule that can do something; the words say what is
    // missing beside it.
    RuleCompleteness {
        id: completeness
        rule: page.rule
    }

    RulePartTexts {
        id: texts
        things: page.engine ? page.engine.thingManager.things : null
        interfaces: page.engine ? page.engine.interfaces : null
    }

    RuleConditionTree {
        id: conditions
        rule: page.rule
        texts: texts
    }

    // A listed rule is edited only once its details are in: without them it
    // is its name alone, and saved so it would wipe what the server holds.
    // Until then the page says that the rule is loading, or why it could
    // not be loaded, and offers nothing to edit. The details may come at
    // Ask again, with a new session after a drop, or whole with the
    // server's notification of a change; the rule is then taken as the
    // server holds it. Once taken, the rule stays the page's, with what was
    // changed, across a drop of the link.
    property bool taken: false
    // How the listed rule's details stand (ListState), while not taken.
    property int detailsState: ListState.Unasked
    readonly property string detailsKey: !isNew && rule && ruleManager ? ruleManager.detailsKey(rule.id) : ""
    // The rule went from the server before its details came.
    readonly property bool gone: !isNew && !taken && rule !== null && ruleManager !== null
                                 && ruleManager.listStates["rules"] === ListState.In
                                 && ruleManager.rules.count >= 0 && ruleManager.rules.getRule(rule.id) === null

    Component.onCompleted: {
        original = rule ? rule.clone() : null
        taken = isNew
        followDetails()
    }

    function followDetails() {
        if (taken || !rule || !ruleManager)
            return
        detailsState = ruleManager.detailsState(rule.id)
        if (detailsState === ListState.In)
            editAsListed()
    }

    // The listed rule, as the server holds it, becomes the page's.
    function editAsListed() {
        var listed = ruleManager.rules.getRule(rule.id)
        if (!listed)
            return
        rule = listed.clone()
        original = rule.clone()
        taken = true
        revision++
    }

    Connections {
        target: page.taken ? null : page.ruleManager
        // A null id stands for every rule, as after the list was emptied.
        function onDetailsStateChanged(ruleId) {
            if (page.rule && (String(ruleId) === String(page.rule.id)
                              || String(ruleId) === "{00000000-0000-0000-0000-000000000000}"))
                page.followDetails()
        }
    }

    Component.onDestruction: {
        if (isNew && rule)
            rule.destroy()
    }

    function changed() {
        return rule !== null && original !== null && !rule.compare(original)
    }

    // The stack asks before it closes the page; false keeps it open.
    function leaveRequested() {
        if (saved || waiting || !changed())
            return !waiting
        discardDialog.open()
        return false
    }

    // A saved rule goes back past the pages that led to it.
    function close(afterSave) {
        if (!stack || stack.currentItem !== page)
            return
        if (afterSave && returnTo)
            stack.pop(returnTo)
        else
            stack.pop()
    }

    function save() {
        if (!completeness.complete)
            return
        saveReplies.clear()
        var commandId = isNew ? ruleManager.addRule(rule) : ruleManager.editRule(rule)
        saveReplies.send(commandId, rule.name,
                         connected ? qsTr("This rule holds a comparison that this program cannot send, so it cannot be saved here.")
                                   : qsTr("Not connected to the server."))
    }

    function settle(commandId, ruleError) {
        if (!saveReplies.isPending(commandId))
            return
        var replyOutcome = ReplyInDelivery.outcome(ruleError === RuleManager.RuleErrorNoError)
        saveReplies.settle(commandId, replyOutcome, texts.errorText(ruleError))
        if (replyOutcome === ReplyInDelivery.Done) {
            saved = true
            close(true)
        }
    }

    // The answer to Save shows under the Save button.
    RequestTracker {
        id: saveReplies
        quietSuccess: true
    }

    Connections {
        target: page.ruleManager
        function onAddRuleReply(commandId, ruleError, ruleId) { page.settle(commandId, ruleError) }
        function onEditRuleReply(commandId, ruleError) { page.settle(commandId, ruleError) }
    }

    // The row that asks goes with the part: nothing of it runs afterwards.
    function removePart(list, method, index) {
        list[method](index)
        revision++
    }

    function addPart(dialog) {
        if (dialog.kind === "event") {
            dialog.draft.addEvent(rule, dialog.chosenThing, dialog.chosenType)
        } else if (dialog.kind === "state") {
            if (dialog.compareWithState)
                conditions.addComparison(conditionPath, dialog.chosenThing.id, dialog.chosenType.id,
                                         dialog.valueOperator, dialog.valueThing.id, dialog.valueStateType.id)
            else
                conditions.addCondition(conditionPath, dialog.chosenThing.id, dialog.chosenType.id,
                                        dialog.valueOperator, dialog.compareValue)
        } else {
            var actions = partTarget === "exitAction" ? rule.exitActions : rule.actions
            if (dialog.byInterface)
                dialog.draft.addAction(actions, null, dialog.chosenType, dialog.chosenInterface.name)
            else
                dialog.draft.addAction(actions, dialog.chosenThing, dialog.chosenType)
        }
        revision++
    }

    property string partTarget: ""
    // The group of the condition tree that a new condition joins.
    property string conditionPath: ""

    function openConditionDialog(groupPath) {
        conditionPath = groupPath
        openPartDialog("state", "state")
    }

    function openPartDialog(kind, target) {
        partTarget = target
        partDialog.reset(kind)
        partDialog.open()
    }

    function addTimeItem(dialog) {
        var list = dialog.kind === "calendar" ? rule.timeDescriptor.calendarItems : rule.timeDescriptor.timeEventItems
        var item = dialog.kind === "calendar" ? list.createNewCalendarItem() : list.createNewTimeEventItem()
        dialog.apply(item)
        if (dialog.kind === "calendar")
            list.addCalendarItem(item)
        else
            list.addTimeEventItem(item)
        revision++
    }

    RulePartDialog {
        id: partDialog
        engine: page.engine
        // An action takes values from the event that starts the rule; an exit
        // action runs without one.
        eventParams: page.partTarget === "action" && page.rule && page.revision >= 0
                     ? texts.eventParamChoices(page.rule) : []
        onAccepted: if (complete) page.addPart(partDialog)
    }

    TimeItemDialog {
        id: timeDialog
        // The saved item being changed; null for a new one.
        property var editedItem: null
        onAccepted: {
            if (time === null)
                return
            if (editedItem) {
                apply(editedItem)
                page.revision++
            } else {
                page.addTimeItem(timeDialog)
            }
        }
    }

    function newTimeItem(kind) {
        timeDialog.editedItem = null
        timeDialog.reset(kind, "07:00", 60, RepeatingOption.RepeatingModeDaily)
        timeDialog.open()
    }

    function editTimeItem(kind, item) {
        timeDialog.editedItem = item
        timeDialog.reset(kind, texts.timeText(kind === "calendar" ? item.startTime : item.time),
                         kind === "calendar" ? item.duration : 60, item.repeatingOption.repeatingMode)
        timeDialog.open()
    }

    ConfirmationDialog {
        id: discardDialog
        objectName: "discardDialog"
        actionText: qsTr("Discard")
        title: qsTr("Discard changes?")
        text: qsTr("The changes to this rule are not saved.")
        onAccepted: {
            page.saved = true
            page.close(false)
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width - 2 * Style.pageMargin
            x: Style.spacingMedium
            spacing: Style.spacingSmall

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                spacing: Style.spacing
                TextField {
                    objectName: "ruleNameField"
                    Component.onCompleted: Qt.callLater(() => forceActiveFocus())
                    Layout.fillWidth: true
                    enabled: page.taken
                    placeholderText: qsTr("Name of the rule")
                    text: page.rule ? page.rule.name : ""
                    onTextChanged: if (page.rule && text !== page.rule.name) page.rule.name = text
                }
                Button {
                    objectName: "saveRuleButton"
                    highlighted: true
                    text: page.waiting ? qsTr("Saving…") : qsTr("Save")
                    enabled: page.taken && page.rule !== null && !page.waiting && page.connected
                             && completeness.complete
                    onClicked: page.save()
                }
            }
            // Until the rule is taken: that it is loading, or why it could
            // not be loaded, with Ask again.
            ListPlaceholder {
                id: detailsPlaceholder
                objectName: "ruleDetailsPlaceholder"
                Layout.fillWidth: true
                visible: !page.taken && !page.gone && text.length > 0
                fetches: page.detailsKey.length > 0 ? page.ruleManager : null
                lists: [page.detailsKey]
                // The manager follows the details of each rule apart.
                states: {
                    var byKey = {}
                    byKey[page.detailsKey] = page.detailsState
                    return byKey
                }
                count: 1
                loadingText: qsTr("Loading this rule…")
            }
            Label {
                objectName: "ruleGoneText"
                Layout.fillWidth: true
                visible: page.gone
                text: qsTr("This rule is no longer on the server.")
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
            }
            Label {
                objectName: "ruleMissingText"
                Layout.fillWidth: true
                visible: page.taken && page.rule !== null && !completeness.complete
                text: completeness.missingText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
            }
            RowLayout {
                Switch {
                    objectName: "ruleEnabledSwitch"
                    text: qsTr("Enabled")
                    enabled: page.taken
                    checked: page.rule ? page.rule.enabled : false
                    onToggled: page.rule.enabled = checked
                }
                Switch {
                    objectName: "ruleExecutableSwitch"
                    text: qsTr("Can be run by hand")
                    enabled: page.taken
                    checked: page.rule ? page.rule.executable : false
                    onToggled: page.rule.executable = checked
                }
            }
            Banner {
                objectName: "ruleEditorMessage"
                Layout.fillWidth: true
                tracker: saveReplies
            }

            // The parts, once the rule is whole: before, an empty section
            // would say "None" of parts the server holds.
            ColumnLayout {
                objectName: "ruleParts"
                Layout.fillWidth: true
                visible: page.taken
                spacing: Style.spacingSmall

                RuleSectionHeader {
                    text: qsTr("When")
                    active: page.rule !== null
                    buttonName: "addEventButton"
                    onAdd: page.openPartDialog("event", "event")
                }
                Repeater {
                    objectName: "eventRows"
                    model: page.rule ? page.rule.eventDescriptors : null
                    delegate: RulePartRow {
                        text: page.revision >= 0 ? texts.eventText(page.rule.eventDescriptors.get(index)) : ""
                        removeName: "removeEvent"
                        onRemove: page.removePart(page.rule.eventDescriptors, "removeEventDescriptor", index)
                    }
                }
                RuleEmptyNote { visible: page.rule !== null && page.rule.eventDescriptors.count === 0 }

                RuleSectionHeader {
                    text: qsTr("Only if")
                    active: page.rule !== null
                    buttonName: "addConditionButton"
                    onAdd: page.openConditionDialog("")
                }
                Repeater {
                    objectName: "conditionRows"
                    model: conditions.rows
                    // One row of the condition tree: a group with its operator
                    // and its buttons, or one condition; indented by its depth in
                    // the tree. The rows are built anew on every change: nothing
                    // of a row runs after the change it asks for.
                    delegate: RowLayout {
                        id: conditionRow
                        required property var modelData
                        readonly property string path: modelData.path
                        readonly property string name: path === "" ? "top" : path
                        Layout.fillWidth: true
                        Layout.leftMargin: modelData.depth * Style.spacingLarge
                        spacing: Style.spacingSmall

                        ComboBox {
                            objectName: "conditionOperator_" + conditionRow.name
                            visible: conditionRow.modelData.group
                            implicitContentWidthPolicy: ComboBox.WidestText
                            model: [qsTr("All of these"), qsTr("Any of these")]
                            currentIndex: conditionRow.modelData.any ? 1 : 0
                            Accessible.name: qsTr("How the conditions of this group join")
                            // The rows are built anew: change the tree once the pick
                            // is done.
                            onActivated: index => {
                                const group = conditionRow.path
                                Qt.callLater(() => conditions.setAny(group, index === 1))
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: !conditionRow.modelData.group || conditionRow.modelData.empty
                            text: conditionRow.modelData.group ? qsTr("No condition yet") : conditionRow.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: conditionRow.modelData.group ? Style.secondaryColor : Style.foregroundColor
                        }
                        Item {
                            Layout.fillWidth: true
                            visible: conditionRow.modelData.group && !conditionRow.modelData.empty
                        }
                        ToolButton {
                            objectName: "addConditionIn_" + conditionRow.name
                            visible: conditionRow.modelData.group
                            icon.source: "qrc:/ui/icons/add.svg"
                            Accessible.name: qsTr("Add a condition to this group")
                            ToolTip.visible: hovered
                            ToolTip.text: Accessible.name
                            onClicked: page.openConditionDialog(conditionRow.path)
                        }
                        ToolButton {
                            objectName: "addGroupIn_" + conditionRow.name
                            visible: conditionRow.modelData.group
                            icon.source: "qrc:/ui/icons/group.svg"
                            Accessible.name: qsTr("Add a group to this group")
                            ToolTip.visible: hovered
                            ToolTip.text: Accessible.name
                            onClicked: conditions.addGroup(conditionRow.path)
                        }
                        ToolButton {
                            objectName: "removeCondition_" + conditionRow.name + (conditionRow.modelData.own ? "_own" : "")
                            icon.source: "qrc:/ui/icons/delete.svg"
                            Accessible.name: conditionRow.modelData.group ? qsTr("Remove this group") : qsTr("Remove this condition")
                            onClicked: conditions.remove(conditionRow.path, conditionRow.modelData.own)
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    RuleEmptyNote { visible: page.rule !== null && page.rule.stateEvaluator === null }
                    Button {
                        objectName: "addConditionGroupButton"
                        flat: true
                        enabled: page.rule !== null
                        icon.source: "qrc:/ui/icons/group.svg"
                        text: qsTr("Add a group")
                        onClicked: conditions.addGroup("")
                    }
                }

                RuleSectionHeader {
                    text: qsTr("Do")
                    active: page.rule !== null
                    buttonName: "addActionButton"
                    onAdd: page.openPartDialog("action", "action")
                }
                Repeater {
                    objectName: "actionRows"
                    model: page.rule ? page.rule.actions : null
                    delegate: RulePartRow {
                        text: page.revision >= 0 ? texts.actionText(page.rule.actions.get(index)) : ""
                        removeName: "removeAction"
                        onRemove: page.removePart(page.rule.actions, "removeRuleAction", index)
                    }
                }
                RuleEmptyNote { visible: page.rule !== null && page.rule.actions.count === 0 }

                // Exit actions run when the rule stops being active, not after
                // its actions.
                RuleSectionHeader {
                    objectName: "exitActionsHeader"
                    text: qsTr("When the condition no longer holds, do")
                    active: page.rule !== null
                    buttonName: "addExitActionButton"
                    onAdd: page.openPartDialog("action", "exitAction")
                }
                Repeater {
                    objectName: "exitActionRows"
                    model: page.rule ? page.rule.exitActions : null
                    delegate: RulePartRow {
                        text: page.revision >= 0 ? texts.actionText(page.rule.exitActions.get(index)) : ""
                        removeName: "removeExitAction"
                        onRemove: page.removePart(page.rule.exitActions, "removeRuleAction", index)
                    }
                }
                RuleEmptyNote { visible: page.rule !== null && page.rule.exitActions.count === 0 }

                RuleSectionHeader {
                    text: qsTr("Time spans")
                    active: page.rule !== null
                    buttonName: "addCalendarItemButton"
                    onAdd: page.newTimeItem("calendar")
                }
                Repeater {
                    objectName: "calendarRows"
                    model: page.rule ? page.rule.timeDescriptor.calendarItems : null
                    delegate: RulePartRow {
                        text: page.revision >= 0 ? texts.calendarText(page.rule.timeDescriptor.calendarItems.get(index)) : ""
                        removeName: "removeCalendarItem"
                        editName: "editCalendarItem"
                        onEdit: page.editTimeItem("calendar", page.rule.timeDescriptor.calendarItems.get(index))
                        onRemove: page.removePart(page.rule.timeDescriptor.calendarItems, "removeCalendarItem", index)
                    }
                }
                RuleSectionHeader {
                    text: qsTr("Points in time")
                    active: page.rule !== null
                    buttonName: "addTimeEventButton"
                    onAdd: page.newTimeItem("timeEvent")
                }
                Repeater {
                    objectName: "timeEventRows"
                    model: page.rule ? page.rule.timeDescriptor.timeEventItems : null
                    delegate: RulePartRow {
                        text: page.revision >= 0 ? texts.timeEventText(page.rule.timeDescriptor.timeEventItems.get(index)) : ""
                        removeName: "removeTimeEvent"
                        editName: "editTimeEvent"
                        onEdit: page.editTimeItem("timeEvent", page.rule.timeDescriptor.timeEventItems.get(index))
                        onRemove: page.removePart(page.rule.timeDescriptor.timeEventItems, "removeTimeEventItem", index)
                    }
                }
            }
        }
    }
}
