import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The answer to something the person did, floating over the foot of its
// page: the rows under it do not move, so a click aimed at a control lands
// there. Plain answers go after a few seconds; errors stay until dismissed.
// The page places it (anchors) within its own area, which never reaches
// under the tab bar.
Rectangle {
    id: feedback

    // The tracker whose answers this shows, near the controls that sent its
    // requests.
    property QtObject tracker: null
    property string text: tracker ? tracker.text : ""
    property bool error: tracker ? tracker.isError : false
    // How long a plain answer stays, in milliseconds.
    property int hideAfter: 4000
    readonly property bool shown: text.length > 0 && !dismissed

    property bool dismissed: false

    function show(newText, isError) {
        error = isError
        text = newText
        dismissed = false
        hideTimer.restart()
    }

    function dismiss() {
        dismissed = true
    }

    onTextChanged: {
        dismissed = false
        hideTimer.restart()
    }

    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    z: 10
    implicitHeight: row.implicitHeight + 16
    radius: 6
    color: Qt.tint(Style.tileColor, error ? Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.25)
                                          : Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.2))
    border.color: error ? Style.errorColor : Style.accentColor

    Timer {
        id: hideTimer
        interval: feedback.hideAfter
        onTriggered: if (!feedback.error) feedback.dismiss()
    }

    // Clicks on the answer stay with it, not with the row beneath.
    MouseArea {
        anchors.fill: parent
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 4

        Label {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: feedback.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: feedback.error ? Style.errorColor : Style.foregroundColor
        }
        ToolButton {
            objectName: "dismissFeedbackButton"
            Layout.preferredHeight: 36
            Layout.preferredWidth: 36
            text: "✕"
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Dismiss")
            onClicked: feedback.dismiss()
        }
    }
}
