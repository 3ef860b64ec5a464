import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// A short message under a form or list: the server's answer or a failure.
Rectangle {
    id: banner

    // The tracker whose answers this banner shows, next to the controls
    // that sent its requests.
    property QtObject tracker: null
    property string text: tracker ? tracker.text : ""
    property bool error: tracker ? tracker.isError : false

    visible: text.length > 0
    implicitHeight: visible ? messageLabel.implicitHeight + 2 * messageLabel.anchors.margins : 0
    radius: Style.radius
    color: error ? Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.15)
                 : Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.15)
    border.color: error ? Style.errorColor : Style.accentColor

    Label {
        id: messageLabel
        objectName: "bannerText"
        anchors.fill: parent
        anchors.margins: Style.spacingMedium - Style.spacingTiny
        text: banner.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        color: banner.error ? Style.errorColor : Style.foregroundColor
    }
}
