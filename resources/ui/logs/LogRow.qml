import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import ZintuApp.Utils 1.0
import "../components"

// One entry of a log list: when, what, and what it said. Texts from the
// server are shown as plain text.
ItemDelegate {
    id: row

    background: RowBackground {
        control: row
    }

    property date moment
    property string title: ""
    property string detail: ""
    property bool failed: false

    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    contentItem: RowLayout {
        spacing: Style.spacingMedium
        Label {
            objectName: "logRowTime"
            Layout.preferredWidth: implicitWidth
            text: qsTr("%1 %2").arg(ZintuUtils.dayText(row.moment)).arg(ZintuUtils.timeText(row.moment, true))
            color: Style.secondaryColor
            font.family: "DejaVu Sans Mono"
            font.pixelSize: Style.fontSizeSmall
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: row.detail.length > 0
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: row.failed ? Style.errorColor : Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
            }
        }
    }
}
