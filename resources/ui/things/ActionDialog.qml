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

    standardButtons: Dialog.Ok | Dialog.Cancel

    // Every param has a value: Enter may send them.
    function complete() {
        for (var i = 0; i < editors.count; ++i) {
            var row = editors.itemAt(i)
            if (!row || !row.editor.known)
                return false
        }
        return true
    }
    onOpened: {
        var first = editors.count > 0 ? editors.itemAt(0) : null
        if (first)
            first.editor.nextItemInFocusChain(true).forceActiveFocus()
    }

    onAccepted: {
        var params = []
        for (var i = 0; i < editors.count; ++i) {
            var editor = editors.itemAt(i).editor
            if (editor.currentValue !== undefined)
                params.push({"paramTypeId": editor.paramType.id, "value": editor.currentValue})
        }
        executeRequested(actionType, params)
    }

    // The action's name comes from the server: plain text only.
    header: Label {
        text: dialog.actionType ? dialog.actionType.displayName : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 20
    }

    ColumnLayout {
        width: parent.width
        spacing: 8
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
                }
            }
        }
    }
}
