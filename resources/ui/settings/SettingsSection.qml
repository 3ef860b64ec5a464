import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// The heading of one part of a settings page, with a button that adds an
// entry when the part has one.
RowLayout {
    id: section

    property string title: ""
    // The add button's object name; no button when empty.
    property string addName: ""
    property string addText: ""

    signal addClicked()

    Layout.fillWidth: true
    Layout.topMargin: 12
    spacing: 0

    Label {
        Layout.fillWidth: true
        leftPadding: 16
        topPadding: 8
        bottomPadding: 8
        text: section.title
        font.bold: true
        font.pixelSize: 13
        color: Style.accentColor
        elide: Text.ElideRight
    }
    ToolButton {
        objectName: section.addName
        visible: section.addName.length > 0
        icon.source: "qrc:/ui/icons/add.svg"
        ToolTip.visible: hovered
        ToolTip.text: section.addText
        onClicked: section.addClicked()
    }
}
