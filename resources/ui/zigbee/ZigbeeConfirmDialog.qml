import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Asks before something that cannot be undone.
Dialog {
    id: dialog

    property string text: ""

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(parent.width - 48, 420)
    modal: true
    Overlay.modal: Dim {}
    standardButtons: Dialog.Ok | Dialog.Cancel

    contentItem: Label {
        text: dialog.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
}
