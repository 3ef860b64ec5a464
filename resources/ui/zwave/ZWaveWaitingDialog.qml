import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Stays open while the network waits for a device to be included or
// excluded at the device itself; its one button cancels the wait.
ModalDialog {
    id: dialog

    property string text: ""

    closePolicy: Popup.NoAutoClose
    standardButtons: Dialog.Cancel

    contentItem: RowLayout {
        spacing: Style.spacingLarge
        BusyIndicator {
            running: dialog.visible
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: dialog.text
        }
    }
}
