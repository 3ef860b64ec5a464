import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One titled card of an administration page.
Frame {
    id: section

    property string title: ""
    default property alias content: column.data

    padding: 16
    background: Rectangle {
        color: Style.tileColor
        radius: 8
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            visible: section.title.length > 0
            text: section.title
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 16
            color: Style.accentColor
        }
    }
}
