import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The answer to something the person did, floating over the foot of its
// page: the rows under it do not move, so a click aimed at a control lands
// there. Plain answers go after a few seconds; errors stay until dismissed.
// The page places it (anchors) within its own area, which never reaches
// under the tab bar.
//
// It never stands between the person and the controls beneath: with the
// pointer over its text it fades to a trace and lets clicks through, and a
// touch on it (which comes without a pointer) puts it away.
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

    // The pointer rests on the text: whatever is beneath is meant.
    readonly property bool makingWay: shown && passingPointer.hovered

    visible: opacity > 0
    opacity: shown ? (makingWay ? 0.1 : 1) : 0
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    z: 10
    implicitHeight: row.implicitHeight + 2 * Style.spacing
    radius: Style.radius
    color: Qt.tint(Style.tileColor, error ? Qt.rgba(Style.errorColor.r, Style.errorColor.g, Style.errorColor.b, 0.25)
                                          : Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.2))
    border.color: error ? Style.errorColor : Style.accentColor

    Timer {
        id: hideTimer
        interval: feedback.hideAfter
        onTriggered: if (!feedback.error) feedback.dismiss()
    }

    // A press on the answer itself, not passed through, puts it away.
    MouseArea {
        anchors.fill: parent
        enabled: !feedback.makingWay
        onPressed: feedback.dismiss()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spacingMedium
        anchors.rightMargin: Style.spacingSmall
        anchors.topMargin: Style.spacing
        anchors.bottomMargin: Style.spacing
        spacing: Style.spacingSmall

        Label {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: feedback.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: feedback.error ? Style.errorColor : Style.foregroundColor

            HoverHandler {
                id: passingPointer
            }
        }
        ToolButton {
            objectName: "dismissFeedbackButton"
            Layout.preferredHeight: Style.smallControlHeight
            Layout.preferredWidth: Style.smallControlHeight
            text: "✕"
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Dismiss")
            onClicked: feedback.dismiss()
        }
    }
}
