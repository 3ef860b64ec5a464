import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// One part of a rule in the rule editor, in words, and the buttons that
// change it (where it can be changed in place) and remove it.
RowLayout {
    id: partRow
    property string text: ""
    property string removeName: ""
    // Empty for a part that is only removed.
    property string editName: ""
    signal remove()
    signal edit()
    Layout.fillWidth: true
    Label {
        Layout.fillWidth: true
        text: partRow.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
    ToolButton {
        objectName: partRow.editName
        visible: partRow.editName.length > 0
        icon.source: "qrc:/ui/icons/edit.svg"
        Accessible.name: qsTr("Change")
        onClicked: partRow.edit()
    }
    ToolButton {
        objectName: partRow.removeName
        icon.source: "qrc:/ui/icons/delete.svg"
        onClicked: partRow.remove()
    }
}
