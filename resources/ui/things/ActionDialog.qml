import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Asks for the params of an action, one typed control each, and hands them
// back in the form the thing manager sends.
ModalDialog {
    id: dialog

    property var actionType: null

    signal executeRequested(var actionType, var params)

    // What accepting does, named on its button.
    property string actionText: qsTr("Run")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "actionCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "actionAcceptButton"
            text: dialog.actionText
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    ParamValues {
        id: chosen
    }

    // Every param has a value: Enter may send them.
    function complete() {
        return dialog.actionType !== null && chosen.completeFor(dialog.actionType.paramTypes)
    }
    onOpened: {
        var first = editors.count > 0 ? editors.itemAt(0) : null
        if (first)
            first.editor.nextItemInFocusChain(true).forceActiveFocus()
    }

    onAccepted: executeRequested(actionType, chosen.valuesFor(actionType.paramTypes))

    // The action's name comes from the server: the dialog's plain title.
    title: dialog.actionType ? dialog.actionType.displayName : ""

    ColumnLayout {
        width: parent.width
        spacing: Style.spacing
        Keys.onReturnPressed: if (dialog.complete()) dialog.accept()
        Keys.onEnterPressed: if (dialog.complete()) dialog.accept()
        Repeater {
            id: editors
            model: dialog.actionType ? dialog.actionType.paramTypes : null
            delegate: ColumnLayout {
                readonly property alias editor: paramEditor
                readonly property var paramType: dialog.actionType.paramTypes.get(index)
                Layout.fillWidth: true
                Label {
                    text: parent.paramType.displayName
                    textFormat: Text.PlainText
                }
                ParamEditor {
                    id: paramEditor
                    objectName: "actionParam_" + parent.paramType.name
                    Layout.fillWidth: true
                    paramType: parent.paramType
                    value: parent.paramType.defaultValue
                    onSubmitted: if (dialog.complete()) dialog.accept()
                    function report() {
                        if (known)
                            chosen.setValue(paramType.id, currentValue)
                        else
                            chosen.unset(paramType.id)
                    }
                    onCurrentValueChanged: report()
                    Component.onCompleted: report()
                }
            }
        }
    }
}
