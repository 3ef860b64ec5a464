import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// The bar above a page: the servers menu or a way back, the title and room
// for the page's own buttons.
ToolBar {
    id: header

    property string title: ""
    property bool showBack: false
    property bool backEnabled: true
    default property alias tools: toolRow.data

    signal menuClicked()
    signal backClicked()

    Material.background: Style.dark ? "#2b313a" : Style.accentColor
    Material.foreground: "#ffffff"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ToolButton {
            objectName: header.showBack ? "backButton" : "menuButton"
            icon.source: header.showBack ? "qrc:/ui/icons/back.svg" : "qrc:/ui/icons/menu.svg"
            enabled: !header.showBack || header.backEnabled
            onClicked: header.showBack ? header.backClicked() : header.menuClicked()
        }
        Label {
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Style.fontSizeTitle
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            id: toolRow
        }
    }
}
