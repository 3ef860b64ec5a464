import QtQuick
import QtQuick.Controls
import Zintu 1.0

// Asks before something that cannot be undone.
ModalDialog {
    id: dialog

    property string text: ""

    standardButtons: Dialog.Ok | Dialog.Cancel

    contentItem: Label {
        text: dialog.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
}
