import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Stays open while the network waits for a device to be included or
// excluded at the device itself; its one button cancels the wait.
Dialog {
    id: dialog

    property string text: ""

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(parent.width - 48, 420)
    modal: true
    closePolicy: Popup.NoAutoClose
    standardButtons: Dialog.Cancel

    contentItem: RowLayout {
        spacing: 16
        BusyIndicator {
            running: dialog.visible
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: dialog.text
        }
    }
}
