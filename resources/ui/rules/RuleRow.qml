import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One rule of a list: its name (plain text, from the server), a switch for
// whether it is enabled and a button that removes it after asking; both only
// where the account may change rules.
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

    objectName: "ruleRow_" + ruleName

    contentItem: RowLayout {
        spacing: Style.spacingMedium
        TintedIcon {
            source: "qrc:/ui/icons/event.svg"
            color: row.ruleEnabled ? Style.accentColor : Style.secondaryColor
        }
        Label {
            Layout.fillWidth: true
            text: row.ruleName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Style.fontSizeLarge
        }
        Switch {
            id: enabledSwitch
            objectName: "ruleEnabledSwitch"
            visible: row.changeable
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
