import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One part of a rule in the rule editor, in words, and the button that
// removes it.
RowLayout {
    id: partRow
    property string text: ""
    property string removeName: ""
    signal remove()
    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        text: partRow.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    ToolButton {
        objectName: partRow.removeName
        icon.source: "qrc:/ui/icons/delete.svg"
        onClicked: partRow.remove()
    }
}
