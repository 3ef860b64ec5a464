import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Why the last connection attempt ended (a server with another identity or
// an unsupported protocol version, or why the session closed the link), with
// a way back.
Page {
    id: page
    objectName: "problemPage"

    property Item hostView: null

    header: PageHeader {
        title: qsTr("Not connected")
        onMenuClicked: page.hostView.menuRequested()
    }

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Can't use this server")
        iconSource: "qrc:/ui/icons/warning.svg"
        iconColor: Style.errorColor

        Label {
            objectName: "problemText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            text: page.hostView.problem.length > 0 ? page.hostView.problem : page.hostView.client.sessionErrorText
        }

        Button {
            id: backButton
            objectName: "problemBackButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Back to the servers")
            highlighted: true
            onClicked: page.hostView.leave()
        }
    }

    Component.onCompleted: backButton.forceActiveFocus()
}
