import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A dialog in the middle of the window that dims the page in the style's
// own colour (the control set's dim is light grey even in a dark window).
// Its title is plain text: titles often carry a server's names, which the
// control set would otherwise draw as styled text and fetch images for.
Dialog {
    id: dialog

    property int preferredWidth: Style.dialogWidth

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Style.spacingLarge : preferredWidth, preferredWidth)
    modal: true
    focus: true

    Overlay.modal: Dim {}

    // The buttons keep the dialog's margin: the words on them line up with
    // the text above instead of crowding the dialog's edge. A footer that is
    // a layout of its own places its buttons itself.
    function keepFooterMargin() {
        if (!(footer instanceof Control))
            return
        footer.leftPadding = Style.spacingLarge
        footer.rightPadding = Style.spacingLarge
        footer.bottomPadding = Style.spacing
    }
    onFooterChanged: keepFooterMargin()
    Component.onCompleted: keepFooterMargin()

    // Enter or Return that no control of the dialog took: the dialog is
    // accepted when its accepting button can be pressed. Dialogs whose
    // buttons are their own press the focused one instead.
    function acceptByKey() {
        var button = standardButton(Dialog.Ok) || standardButton(Dialog.Save) || standardButton(Dialog.Apply)
                || standardButton(Dialog.Yes)
        if (button && button.enabled && button.visible)
            accept()
    }

    header: Label {
        objectName: "dialogTitle"
        text: dialog.title
        visible: text.length > 0
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: Style.fontSizeLarge
        padding: Style.spacingHuge
        bottomPadding: 0
    }
}
