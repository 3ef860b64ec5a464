import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Watering an irrigation thing once: a rule that switches it on at the
// chosen moment and off after the chosen minutes, tagged "oneshot-watering"
// with the thing's id. The thing's one-shots still to come are listed with
// when they water; cancelling one removes its rule after asking. A rule
// that could not be tagged is removed again: unlisted, it would water
// unseen.
//
// The plan is read from two lists, the tags that mark the one-shots and the
// rules they are: until both are in, nothing is known of it, not even that
// nothing is planned, and no watering is planned over one that is not seen.
ColumnLayout {
    id: oneShot
    objectName: "irrigationOneShot"

    property Engine engine: null
    property Thing thing: null
    readonly property string thingId: thing ? thing.id.toString() : ""
    // The rule of each cancel on its way, by command id.
    property var cancelling: ({})
    // The new rule of each tag request, and of each removal of a rule that
    // could not be tagged, by command id.
    property var tagging: ({})
    property var untagged: ({})

    spacing: Style.spacingSmall

    OneShotWatering {
        id: watering
    }

    // The answers show under the list, beside the buttons that asked.
    RequestTracker {
        id: replies
    }

    RulePartTexts {
        id: ruleTexts
    }

    ConfirmationDialog {
        id: cancelDialog
        objectName: "cancelWateringDialog"
    }

    // The two lists the plan is read from, as one for the placeholder: how
    // they stand, what of them failed and why, and asking again for that.
    QtObject {
        id: planLists
        readonly property QtObject tagsManager: oneShot.engine ? oneShot.engine.tagsManager : null
        readonly property QtObject ruleManager: oneShot.engine ? oneShot.engine.ruleManager : null
        readonly property string tagsFailure: tagsManager && tagsManager.loadFailures["tags"]
                                              ? tagsManager.loadFailures["tags"] : ""
        readonly property string rulesFailure: ruleManager && ruleManager.loadFailures["rules"]
                                               ? ruleManager.loadFailures["rules"] : ""
        readonly property var loadFailures: {
            var failures = {}
            if (tagsFailure.length > 0)
                failures["tags"] = tagsFailure
            if (rulesFailure.length > 0)
                failures["rules"] = rulesFailure
            return failures
        }
        readonly property var listStates: ({
            "tags": tagsManager ? tagsManager.listStates["tags"] : undefined,
            "rules": ruleManager ? ruleManager.listStates["rules"] : undefined
        })
        function fetchAgain() {
            if (tagsFailure.length > 0)
                tagsManager.fetchAgain()
            if (rulesFailure.length > 0)
                ruleManager.fetchAgain()
        }
    }

    // Turns whenever the details of a rule come, fail, are asked again or
    // change: a one-shot's time is in its rule's details.
    property int detailsTurns: 0
    Connections {
        target: planLists.ruleManager
        function onDetailsStateChanged() { oneShot.detailsTurns++ }
    }
    Connections {
        target: planLists.ruleManager ? planLists.ruleManager.rules : null
        function onDataChanged() { oneShot.detailsTurns++ }
    }

    // The rules of this thing's one-shots, by their tags.
    TagsProxyModel {
        id: oneShots
        objectName: "oneShotWaterings"
        tags: oneShot.engine ? oneShot.engine.tagsManager.tags : null
        filterTagId: "^" + watering.tagId + "$"
        filterValue: oneShot.thingId.length > 0 ? oneShot.thingId : "-"
    }

    UpcomingWaterings {
        id: upcoming
        objectName: "upcomingWaterings"
        waterings: oneShots
        rules: oneShot.engine ? oneShot.engine.ruleManager.rules : null
    }
    // A watering leaves the list when it has ended.
    Timer {
        interval: 60 * 1000
        running: true
        repeat: true
        onTriggered: upcoming.now = new Date()
    }

    function start(dateTime, minutes) {
        var rule = watering.createRule(thing, dateTime, minutes)
        replies.send(rule && engine ? engine.ruleManager.addRule(rule) : -1, qsTr("Water once"))
    }

    function askToCancel(ruleId, description) {
        cancelDialog.ask(qsTr("Cancel the watering"),
                         qsTr("The watering %1 is removed from the server and does not take place.").arg(description),
                         qsTr("Cancel the watering"),
                         function() {
                             var commandId = oneShot.engine ? oneShot.engine.ruleManager.removeRule(ruleId) : -1
                             if (replies.send(commandId, qsTr("Cancel the watering")))
                                 oneShot.cancelling[commandId] = ruleId.toString()
                         })
    }

    function removedText() {
        return qsTr("The watering could not be listed with this thing, so it was removed again: it does not take place.")
    }
    function stillWatersText() {
        return qsTr("The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.")
                .arg(watering.ruleName(thing))
    }
    // A rule without its tag is not listed here but would water: it goes.
    function removeUntagged(ruleId) {
        var commandId = engine ? engine.ruleManager.removeRule(ruleId) : -1
        if (replies.send(commandId, qsTr("Water once"), stillWatersText()))
            untagged[commandId] = ruleId
    }

    function settle(commandId, ruleError) {
        replies.settle(commandId, ReplyInDelivery.outcome(ruleError === RuleManager.RuleErrorNoError),
                       ruleTexts.errorText(ruleError))
    }

    Connections {
        target: oneShot.engine ? oneShot.engine.ruleManager : null
        // A new rule is a one-shot once it carries the thing's tag.
        function onAddRuleReply(commandId, ruleError, ruleId) {
            if (!replies.isPending(commandId))
                return
            oneShot.settle(commandId, ruleError)
            if (ruleError !== RuleManager.RuleErrorNoError)
                return
            var tagId = oneShot.engine.tagsManager.tagRule(ruleId.toString(), watering.tagId, oneShot.thingId)
            if (replies.send(tagId, qsTr("Water once")))
                oneShot.tagging[tagId] = ruleId.toString()
            else
                oneShot.removeUntagged(ruleId.toString())
        }
        // The tag of a removed rule goes with it.
        function onRemoveRuleReply(commandId, ruleError) {
            if (!replies.isPending(commandId))
                return
            if (oneShot.untagged[commandId] !== undefined) {
                delete oneShot.untagged[commandId]
                replies.answer(commandId, ruleError === RuleManager.RuleErrorNoError ? oneShot.removedText()
                                                                                      : oneShot.stillWatersText())
                return
            }
            var ruleId = oneShot.cancelling[commandId]
            delete oneShot.cancelling[commandId]
            oneShot.settle(commandId, ruleError)
            if (ruleError === RuleManager.RuleErrorNoError && ruleId)
                oneShot.engine.tagsManager.untagRule(ruleId, watering.tagId)
        }
    }

    Connections {
        target: oneShot.engine ? oneShot.engine.tagsManager : null
        function onAddTagReply(commandId, error) {
            if (!replies.isPending(commandId))
                return
            var ruleId = oneShot.tagging[commandId]
            delete oneShot.tagging[commandId]
            if (error === TagsManager.TagErrorNoError) {
                replies.done(commandId)
                return
            }
            replies.take(commandId)
            oneShot.removeUntagged(ruleId)
        }
    }

    Label {
        Layout.fillWidth: true
        font.bold: true
        color: Style.accentColor
        text: qsTr("Water once")
    }

    // While the tags or the rules are on their way, or failed.
    ListPlaceholder {
        id: planState
        objectName: "oneShotPlanPlaceholder"
        Layout.fillWidth: true
        fetches: planLists
        count: upcoming.count
        loadingText: qsTr("Loading the planned waterings…")
    }

    Label {
        objectName: "noOneShotWaterings"
        Layout.fillWidth: true
        visible: planState.isIn && upcoming.count === 0
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("No watering is planned.")
    }

    Repeater {
        model: planState.isIn ? upcoming : 0
        delegate: RowLayout {
            id: oneShotRow
            objectName: "oneShotWatering_" + index
            Layout.fillWidth: true
            readonly property Tag tag: upcoming.get(index)
            readonly property Rule rule: tag && oneShot.engine ? oneShot.engine.ruleManager.rules.getRule(tag.ruleId) : null
            // When it waters is in the rule's details, which come after the
            // rule (a rule that a notification brought came whole).
            readonly property string description: {
                oneShot.detailsTurns
                return rule ? watering.describe(rule) : ""
            }
            readonly property int detailsState: {
                oneShot.detailsTurns
                return rule && oneShot.engine ? oneShot.engine.ruleManager.detailsState(rule.id) : ListState.Unasked
            }
            readonly property bool timeFailed: detailsState === ListState.Failed

            Label {
                objectName: "oneShotWateringText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: oneShotRow.timeFailed ? Style.errorColor : Style.foregroundColor
                text: oneShotRow.detailsState === ListState.OnItsWay ? qsTr("Loading when this watering takes place…")
                      : oneShotRow.timeFailed ? qsTr("When this watering takes place could not be loaded.")
                      : oneShotRow.description.length > 0 ? oneShotRow.description
                      : qsTr("A watering whose time is not known here")
            }
            Button {
                objectName: "oneShotTimeFetchAgain"
                visible: oneShotRow.timeFailed
                flat: true
                text: qsTr("Ask again")
                onClicked: oneShot.engine.ruleManager.fetchAgain()
            }
            Button {
                objectName: "cancelWateringButton"
                flat: true
                enabled: oneShotRow.rule !== null
                text: qsTr("Cancel")
                onClicked: oneShot.askToCancel(oneShotRow.tag.ruleId, oneShotRow.description)
            }
        }
    }

    // Offered once the plan is known: a watering is never planned over one
    // that is not shown.
    Button {
        objectName: "waterOnceButton"
        visible: planState.isIn
        enabled: oneShot.engine !== null && watering.canWater(oneShot.thing)
        icon.source: "qrc:/ui/icons/add.svg"
        text: qsTr("Plan a watering…")
        onClicked: {
            waterDialog.startAt = watering.proposedStart(new Date())
            waterDialog.open()
        }
    }

    Banner {
        objectName: "oneShotAnswer"
        Layout.fillWidth: true
        tracker: replies
    }

    ModalDialog {
        id: waterDialog
        objectName: "waterOnceDialog"
        parent: Overlay.overlay
        title: qsTr("Water once")

        property var startAt: new Date()

        GridLayout {
            width: parent.width
            columns: 2
            columnSpacing: Style.spacingMedium
            rowSpacing: Style.spacing

            Label { text: qsTr("Starts") }
            Button {
                objectName: "wateringStartButton"
                Layout.fillWidth: true
                flat: true
                text: waterDialog.startAt.toLocaleString(Qt.locale(), Locale.ShortFormat)
                onClicked: startPicker.openAt(waterDialog.startAt)
            }
            Label { text: qsTr("Minutes") }
            SpinBox {
                id: minutesBox
                objectName: "wateringMinutes"
                Layout.fillWidth: true
                from: 1
                to: 240
                value: 20
                editable: true
            }
        }

        footer: DialogButtons {
            dialog: waterDialog
            Button {
                objectName: "wateringStartConfirm"
                // The plan may go out of view meanwhile, with the link.
                enabled: planState.isIn
                text: qsTr("Water once")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: oneShot.start(startAt, minutesBox.value)
    }

    DateTimePicker {
        id: startPicker
        parent: Overlay.overlay
        onPicked: function(dateTime) { waterDialog.startAt = dateTime }
    }
}
