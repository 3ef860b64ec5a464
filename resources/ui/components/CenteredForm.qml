import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// A page body with a narrow column in its middle, scrolling when the window
// is small: the frame of the connection and sign-in pages.
Flickable {
    id: flickable

    default property alias content: column.data
    property string heading: ""
    property string iconSource: ""
    property color iconColor: Style.accentColor

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 64)
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(flickable.width - 2 * Style.spacingHuge, Style.dialogWidth)
        x: (flickable.width - width) / 2
        y: Math.max(32, (flickable.height - implicitHeight) / 2)
        spacing: Style.spacingLarge

        TintedIcon {
            objectName: "formIcon"
            Layout.alignment: Qt.AlignHCenter
            visible: flickable.iconSource.length > 0
            source: flickable.iconSource
            size: 56
            color: flickable.iconColor
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: flickable.heading
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSizeHeadline
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
