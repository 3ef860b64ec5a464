import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// A short message under a form or list: the server's answer or a failure.
Rectangle {
    id: banner

    property string text: ""
    property bool error: false

    visible: text.length > 0
    implicitHeight: visible ? messageLabel.implicitHeight + 20 : 0
    radius: 6
    color: error ? Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.15)
                 : Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.15)
    border.color: error ? Style.errorColor : Style.accentColor

    Label {
        id: messageLabel
        objectName: "bannerText"
        anchors.fill: parent
        anchors.margins: 10
        text: banner.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        color: banner.error ? Style.errorColor : Style.foregroundColor
    }
}
