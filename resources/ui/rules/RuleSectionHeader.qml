import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The head of one section of the rule editor: its name and the button that
// adds a part to it.
RowLayout {
    id: sectionHeader
    property string text: ""
    property bool active: true
    property string buttonName: ""
    signal add()
    Layout.fillWidth: true
    Layout.topMargin: Style.spacing
    Label {
        Layout.fillWidth: true
        // A wrapped label may keep the height of more lines than it shows
        // after a resize: its words stay level with the button.
        verticalAlignment: Text.AlignVCenter
        text: sectionHeader.text
        wrapMode: Text.WordWrap
        font.bold: true
        color: Style.accentColor
    }
    ToolButton {
        objectName: sectionHeader.buttonName
        text: "+"
        font.pixelSize: Style.fontSizeTitle
        enabled: sectionHeader.active
        onClicked: sectionHeader.add()
    }
}
