import QtQuick
import QtQuick.Controls
import Zintu 1.0
import "../components"

// What a page does to the server's rules from a list: switch a rule on or
// off, remove one after asking, and tell when the server refused or the
// answer was lost. A refused rule error opens a dialog that names it.
Item {
    id: requests

    property Engine engine: null
    readonly property RuleManager ruleManager: engine ? engine.ruleManager : null

    // A short answer for the page to show, such as a refused switch.
    signal answered(string text, bool isError)

    // Command ids sent from here, with the rule's name.
    property var pendingCommands: ({})

    function remember(commandId, name) {
        var pending = pendingCommands
        pending[commandId] = name
        pendingCommands = pending
    }

    // Sends the rule with the flag changed, as a copy: the listed rule
    // changes only when the server says so. The copy is not kept; the
    // engine collects it. False when the rule cannot be written from here
    // (its condition holds an operator this app does not know): then no
    // request goes out and no answer will come.
    function setEnabled(rule, enabled) {
        if (!ruleManager || !rule)
            return false
        var copy = rule.clone()
        copy.enabled = enabled
        var commandId = ruleManager.editRule(copy)
        if (commandId < 0) {
            answered(qsTr("“%1” cannot be changed here: it uses a condition this app does not know.").arg(rule.name), true)
            return false
        }
        remember(commandId, rule.name)
        return true
    }

    function askToRemove(rule) {
        removeDialog.ruleId = rule.id
        removeDialog.ruleName = rule.name
        removeDialog.open()
    }

    function settle(commandId, ruleError) {
        if (pendingCommands[commandId] === undefined)
            return
        var name = pendingCommands[commandId]
        var pending = pendingCommands
        delete pending[commandId]
        pendingCommands = pending
        if (ruleError !== RuleManager.RuleErrorNoError)
            showError(name, ruleError)
    }

    // Names a refusal of the server, or a request lost with the link (-1).
    function showError(name, ruleError) {
        errorDialog.ruleName = name
        errorDialog.lost = ruleError === -1
        errorDialog.reason = errorText(ruleError)
        errorDialog.open()
    }

    function errorText(ruleError) {
        switch (ruleError) {
        case RuleManager.RuleErrorInvalidRuleId: return qsTr("The rule's id is not valid.")
        case RuleManager.RuleErrorRuleNotFound: return qsTr("The server does not know this rule.")
        case RuleManager.RuleErrorThingNotFound: return qsTr("A thing of the rule does not exist.")
        case RuleManager.RuleErrorEventTypeNotFound: return qsTr("An event of the rule does not exist.")
        case RuleManager.RuleErrorStateTypeNotFound: return qsTr("A state of the rule does not exist.")
        case RuleManager.RuleErrorActionTypeNotFound: return qsTr("An action of the rule does not exist.")
        case RuleManager.RuleErrorInvalidParameter: return qsTr("A parameter of the rule is not valid.")
        case RuleManager.RuleErrorInvalidRuleFormat: return qsTr("The rule is not built correctly.")
        case RuleManager.RuleErrorMissingParameter: return qsTr("A parameter of the rule is missing.")
        case RuleManager.RuleErrorInvalidRuleActionParameter: return qsTr("An action parameter is not valid.")
        case RuleManager.RuleErrorInvalidStateEvaluatorValue: return qsTr("A value of the condition is not valid.")
        case RuleManager.RuleErrorTypesNotMatching: return qsTr("The types of the rule do not match.")
        case RuleManager.RuleErrorNotExecutable: return qsTr("The rule cannot be run by hand.")
        case RuleManager.RuleErrorInvalidTimeDescriptor: return qsTr("The times of the rule are not valid.")
        case RuleManager.RuleErrorInvalidRepeatingOption: return qsTr("The repetition of the rule is not valid.")
        case RuleManager.RuleErrorInvalidCalendarItem: return qsTr("A period of the rule is not valid.")
        case RuleManager.RuleErrorInvalidTimeEventItem: return qsTr("A time of the rule is not valid.")
        case RuleManager.RuleErrorContainsEventBasesAction: return qsTr("An action takes a value from an event, which this rule cannot give.")
        case RuleManager.RuleErrorNoExitActions: return qsTr("The rule has no exit actions.")
        case RuleManager.RuleErrorInterfaceNotFound: return qsTr("An interface of the rule does not exist.")
        }
        return qsTr("The server gave no reason.")
    }

    Connections {
        target: requests.ruleManager
        function onEditRuleReply(commandId, ruleError) { requests.settle(commandId, ruleError) }
        function onRemoveRuleReply(commandId, ruleError) { requests.settle(commandId, ruleError) }
    }

    ConfirmationDialog {
        id: removeDialog
        objectName: "removeRuleDialog"
        actionText: qsTr("Remove")
        property var ruleId
        property string ruleName: ""
        title: qsTr("Remove rule")
        text: qsTr("Remove “%1” from the server?").arg(ruleName)
        onAccepted: {
            var commandId = requests.ruleManager ? requests.ruleManager.removeRule(ruleId) : -1
            if (commandId >= 0)
                requests.remember(commandId, ruleName)
        }
    }

    ModalDialog {
        id: errorDialog
        objectName: "ruleErrorDialog"
        property string ruleName: ""
        property string reason: ""
        property bool lost: false
        title: qsTr("Rule not changed")
        standardButtons: Dialog.Ok
        contentItem: Label {
            objectName: "ruleErrorText"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: errorDialog.lost
                  ? qsTr("The connection was lost before the server answered for “%1”. The change may not have been applied.").arg(errorDialog.ruleName)
                  : qsTr("The server refused the change of “%1”. %2").arg(errorDialog.ruleName).arg(errorDialog.reason)
        }
    }
}
