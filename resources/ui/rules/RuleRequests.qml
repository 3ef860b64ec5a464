import QtQuick
import QtQuick.Controls
import Zintu 1.0
import "../components"

// What a page does to the server's rules from a list: switch a rule on or
// off, and remove one after asking. The answers (sent, done, refused with
// the server's reason, lost with the link) are in tracker, for the page to
// show beside the list with a Feedback.
Item {
    id: requests

    property Engine engine: null
    readonly property RuleManager ruleManager: engine ? engine.ruleManager : null
    readonly property RequestTracker tracker: replies

    RequestTracker {
        id: replies
        quietSuccess: true
    }

    RulePartTexts {
        id: texts
    }

    // Sends the rule with the flag changed, as a copy: the listed rule
    // changes only when the server says so. The copy is not kept; the
    // engine collects it. False when no request went out: without a
    // connection, before the rule's details are in, or when the rule cannot
    // be written from here (its condition holds an operator this app does
    // not know).
    function setEnabled(rule, enabled) {
        if (!ruleManager || !rule)
            return false
        // The copy would carry the rule's name alone over the server's rule.
        if (ruleManager.detailsState(rule.id) !== ListState.In)
            return replies.send(-1, rule.name, qsTr("“%1” is not loaded whole, so it cannot be changed here.").arg(rule.name))
        var copy = rule.clone()
        copy.enabled = enabled
        var commandId = ruleManager.editRule(copy)
        var connected = engine.jsonRpcClient.connected
        return replies.send(commandId, rule.name,
                            connected ? qsTr("“%1” cannot be changed here: it uses a condition this app does not know.").arg(rule.name)
                                      : "")
    }

    function askToRemove(rule) {
        var ruleId = rule.id
        var ruleName = rule.name
        removeDialog.ask(qsTr("Remove rule"), qsTr("Remove “%1” from the server?").arg(ruleName), qsTr("Remove"),
                         function() {
                             replies.send(requests.ruleManager ? requests.ruleManager.removeRule(ruleId) : -1, ruleName)
                         })
    }

    function settle(commandId, ruleError) {
        replies.settle(commandId, ReplyInDelivery.outcome(ruleError === RuleManager.RuleErrorNoError),
                       texts.errorText(ruleError))
    }

    Connections {
        target: requests.ruleManager
        function onEditRuleReply(commandId, ruleError) { requests.settle(commandId, ruleError) }
        function onRemoveRuleReply(commandId, ruleError) { requests.settle(commandId, ruleError) }
    }

    ConfirmationDialog {
        id: removeDialog
        objectName: "removeRuleDialog"
    }
}
