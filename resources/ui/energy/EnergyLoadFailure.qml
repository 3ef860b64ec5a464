import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Says which part of an energy page's window could not be loaded, and why,
// beside its chart, with a button that asks for it again. Hidden while
// everything shown was loaded.
Rectangle {
    id: failure

    property string text: ""
    signal retry()

    visible: text.length > 0
    implicitHeight: visible ? row.implicitHeight + 2 * Style.spacingSmall : 0
    radius: Style.radius
    color: Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.15)
    border.color: Style.errorColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Style.spacingSmall
        spacing: Style.spacing
        Label {
            objectName: "energyLoadFailureText"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingSmall
            text: failure.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Style.errorColor
        }
        Button {
            objectName: "energyLoadRetryButton"
            text: qsTr("Try again")
            flat: true
            onClicked: failure.retry()
        }
    }
}
