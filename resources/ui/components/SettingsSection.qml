import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One titled part of an administration or settings page, with a button
// that adds an entry when the part has one. With content of its own it is a
// card; without, it is only the heading over the rows that follow it.
Frame {
    id: section

    property string title: ""
    // The add button's object name; no button when empty.
    property string addName: ""
    property string addText: ""
    default property alias content: column.data
    // Only the heading row: the section holds nothing of its own.
    readonly property bool heading: column.children.length <= 1

    signal addClicked()

    Layout.fillWidth: true
    Layout.topMargin: heading ? Style.spacingMedium : 0
    padding: heading ? 0 : Style.spacingLarge
    background: Rectangle {
        visible: !section.heading
        color: Style.tileColor
        radius: Style.radiusLarge
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Style.spacing

        RowLayout {
            Layout.fillWidth: true
            visible: section.title.length > 0 || section.addName.length > 0
            spacing: 0

            Label {
                Layout.fillWidth: true
                leftPadding: section.heading ? Style.spacingLarge : 0
                topPadding: section.heading ? Style.spacing : 0
                bottomPadding: section.heading ? Style.spacing : 0
                text: section.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: section.heading ? Style.fontSizeBody : Style.fontSizeLarge
                color: Style.accentColor
            }
            ToolButton {
                objectName: section.addName
                visible: section.addName.length > 0
                icon.source: "qrc:/ui/icons/add.svg"
                Accessible.name: section.addText
                ToolTip.visible: hovered
                ToolTip.text: section.addText
                onClicked: section.addClicked()
            }
        }
    }
}
