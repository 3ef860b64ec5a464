import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Asks before something that cannot be taken back; accepting runs action.
Dialog {
    id: dialog

    property string text: ""
    property string confirmText: qsTr("OK")
    property var action: null

    // Shows the question and runs action once it is accepted.
    function ask(title, text, confirmText, action) {
        dialog.title = title
        dialog.text = text
        dialog.confirmText = confirmText
        dialog.action = action
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, 400)
    modal: true

    onAccepted: {
        if (action)
            action()
        action = null
    }
    onRejected: action = null

    Label {
        width: parent.width
        text: dialog.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    footer: DialogButtonBox {
        Button {
            objectName: "confirmCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmButton"
            text: dialog.confirmText
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
