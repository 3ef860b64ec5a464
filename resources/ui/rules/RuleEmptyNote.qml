import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Stands in the rule editor for a section without parts. Its word is
// translated with the editor's.
Label {
    Layout.fillWidth: true
    color: Style.secondaryColor
    text: qsTranslate("RuleEditorPage", "None")
}
