import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server would not remove a thing because rules use it: names those
// rules and lets the person remove them with the thing, change them so
// that they no longer use it, or keep everything.
ModalDialog {
    id: dialog
    objectName: "removeThingDialog"

    property Engine engine: null
    property string thingName: ""
    property var ruleIds: []

    signal policyChosen(int policy)

    title: qsTr("Rules use this thing")
    preferredWidth: Style.dialogWidth + 2 * Style.spacingHuge

    // The rule's name as the server lists it; ids never reach the screen.
    function ruleName(ruleId) {
        var rule = engine ? engine.ruleManager.rules.getRule(ruleId) : null
        return rule ? rule.name : qsTr("A rule this app does not list")
    }

    contentItem: ColumnLayout {
        spacing: Style.spacing
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("“%1” is used by these rules:").arg(dialog.thingName)
        }
        // A thing may be used by thousands of rules.
        InlineList {
            objectName: "ruleNameList"
            spacing: Style.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            maxHeight: Window.height / 2
            reuseItems: true
            model: dialog.ruleIds
            delegate: Label {
                objectName: index < 0 ? "" : "ruleName_" + index
                width: ListView.view.width
                text: "• " + dialog.ruleName(modelData)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Style.spacing
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("Remove the rules together with the thing, or update them so that they no longer use it.")
        }
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "cancelRemovalButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "updateRulesButton"
            text: qsTr("Update rules")
            flat: true
            onClicked: {
                dialog.close()
                dialog.policyChosen(ThingManager.RemovePolicyUpdate)
            }
        }
        Button {
            objectName: "removeWithRulesButton"
            text: qsTr("Remove with rules")
            flat: true
            Material.foreground: Style.errorColor
            onClicked: {
                dialog.close()
                dialog.policyChosen(ThingManager.RemovePolicyCascade)
            }
        }
    }
}
