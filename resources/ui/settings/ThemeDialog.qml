import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Light, dark, or following the system, through the style controller; the
// choice is kept in its setting and the window shows it at once.
ModalDialog {
    id: dialog

    readonly property string choice: !styleController.styleChosen ? "system" : styleController.currentStyle

    preferredWidth: 360
    title: qsTr("Theme")
    standardButtons: Dialog.Close

    ColumnLayout {
        width: parent.width
        spacing: Style.spacingSmall

        Label {
            objectName: "themeLockedText"
            Layout.fillWidth: true
            visible: styleController.locked
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("The theme is set by the program's command line.")
        }

        RadioButton {
            objectName: "themeLight"
            text: qsTr("Light")
            enabled: !styleController.locked
            checked: dialog.choice === "light"
            onToggled: styleController.currentStyle = "light"
        }
        RadioButton {
            objectName: "themeDark"
            text: qsTr("Dark")
            enabled: !styleController.locked
            checked: dialog.choice === "dark"
            onToggled: styleController.currentStyle = "dark"
        }
        RadioButton {
            objectName: "themeSystem"
            text: qsTr("Follow the system")
            enabled: !styleController.locked
            checked: dialog.choice === "system"
            onToggled: styleController.followDefaultStyle()
        }
    }
}
