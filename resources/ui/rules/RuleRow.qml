import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One rule of a list: its name (plain text, from the server), a switch for
// whether it is enabled and a button that removes it after asking; both only
// where the account may change rules, and the switch only once the rule is
// loaded whole.
ItemDelegate {
    id: row

    background: RowBackground {
        control: row
    }

    property Rule rule: null
    property RuleRequests requests: null
    property bool changeable: true
    readonly property string ruleName: rule ? rule.name : ""
    readonly property bool ruleEnabled: rule ? rule.enabled : false
    readonly property RuleManager ruleManager: requests ? requests.ruleManager : null

    // How the rule's details stand (ListState). The switch sends the whole
    // rule: one of its name alone would go over what the server holds, so
    // it is offered only once the details are in.
    property int detailsState: ListState.Unasked
    function readDetailsState() {
        detailsState = rule && ruleManager ? ruleManager.detailsState(rule.id) : ListState.Unasked
    }
    onRuleChanged: readDetailsState()
    onRuleManagerChanged: readDetailsState()
    Connections {
        target: row.ruleManager
        // A null id stands for every rule.
        function onDetailsStateChanged(ruleId) {
            if (row.rule && (String(ruleId) === String(row.rule.id)
                             || String(ruleId) === "{00000000-0000-0000-0000-000000000000}"))
                row.readDetailsState()
        }
    }

    objectName: "ruleRow_" + ruleName

    contentItem: RowLayout {
        spacing: Style.spacingMedium
        TintedIcon {
            source: "qrc:/ui/icons/event.svg"
            color: row.ruleEnabled ? Style.accentColor : Style.secondaryColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: row.ruleName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Style.fontSizeLarge
            }
            // Its editor says why and asks again.
            Label {
                objectName: "ruleNotWhole"
                Layout.fillWidth: true
                visible: row.detailsState === ListState.Failed
                text: qsTr("Could not be loaded whole")
                elide: Text.ElideRight
                font.pixelSize: Style.fontSizeSmall
                color: Style.errorColor
            }
        }
        Switch {
            id: enabledSwitch
            objectName: "ruleEnabledSwitch"
            visible: row.changeable
            enabled: row.detailsState === ListState.In
            checked: row.ruleEnabled
            Accessible.name: qsTr("Enabled")
            onToggled: {
                row.requests.setEnabled(row.rule, checked)
                // The rule's own flag tells, once the server has taken it.
                checked = Qt.binding(function() { return row.ruleEnabled })
            }
        }
        ToolButton {
            objectName: "removeRuleButton"
            visible: row.changeable
            icon.source: "qrc:/ui/icons/delete.svg"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Remove")
            onClicked: row.requests.askToRemove(row.rule)
        }
    }
}
