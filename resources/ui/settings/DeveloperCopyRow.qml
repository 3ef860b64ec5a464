import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// A text that can be copied, and the answer to copying it beside its
// button. Its words are translated with the developer tools page's.
RowLayout {
    id: row
    property string text: ""
    property string copyName: ""
    // The text copied last: the row says "Copied" when it is its own.
    property string copiedText: ""
    signal copyRequested()
    Layout.fillWidth: true
    spacing: Style.spacing

    // A link is long on a narrow screen: all of it shows.
    Label {
        Layout.fillWidth: true
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: Style.fontSizeLarge
    }
    Label {
        objectName: row.copyName + "Note"
        visible: row.copiedText === row.text
        text: qsTranslate("DeveloperToolsPage", "Copied")
        color: Style.accentColor
    }
    ToolButton {
        objectName: row.copyName
        icon.source: "qrc:/ui/icons/copy.svg"
        Accessible.name: qsTranslate("DeveloperToolsPage", "Copy")
        ToolTip.visible: hovered
        ToolTip.text: qsTranslate("DeveloperToolsPage", "Copy")
        onClicked: row.copyRequested()
    }
}
