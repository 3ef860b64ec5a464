import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The one way to ask before something that deletes, cuts a link or
// installs: a title, what will happen in words, and a button that names the
// action ("Remove", "Disconnect"), never "OK". Escape or Cancel does
// nothing. For a destructive action the focus starts on Cancel, so a stray
// Enter does not carry it out.
//
// Either set the properties and handle accepted, or call
// ask(title, text, actionText, action) and the action runs once accepted.
// A question with two ways forward names the other one in otherActionText
// and handles otherChosen.
ModalDialog {
    id: dialog

    property string text: ""
    property string actionText: qsTr("Continue")
    property bool destructive: true
    property var action: null
    // A second action beside the first one; none when empty.
    property string otherActionText: ""

    signal otherChosen()

    function ask(title, text, actionText, action) {
        dialog.title = title
        dialog.text = text
        if (actionText)
            dialog.actionText = actionText
        dialog.action = action ? action : null
        open()
    }

    closePolicy: Popup.CloseOnEscape

    onOpened: (destructive ? cancelButton : confirmButton).forceActiveFocus()
    onAccepted: {
        var run = action
        action = null
        if (run)
            run()
    }
    onRejected: action = null

    // The words are held by a layout: a bare wrapped label, asked for its
    // height while the dialog is closed and the window changes width, loops
    // between its one- and two-line height.
    contentItem: ColumnLayout {
        Label {
            objectName: "confirmText"
            Layout.fillWidth: true
            text: dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            id: cancelButton
            objectName: "confirmCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmOtherButton"
            visible: dialog.otherActionText !== ""
            text: dialog.otherActionText
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: {
                dialog.close()
                dialog.otherChosen()
            }
        }
        Button {
            id: confirmButton
            objectName: "confirmButton"
            text: dialog.actionText
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
