import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Reaching the server and waiting for its handshake, with the state of the
// connection in words. The connection keeps retrying; going back ends it.
Page {
    id: page
    objectName: "connectingPage"

    property Item hostView: null
    readonly property JsonRpcClient client: hostView.client

    ConnectionTexts {
        id: texts
        engine: page.hostView.engine
    }
    readonly property bool failing: texts.failing

    header: PageHeader {
        title: client.currentHost && client.currentHost.name.length > 0 ? client.currentHost.name : qsTr("Connecting")
        onMenuClicked: page.hostView.menuRequested()
    }

    CenteredForm {
        anchors.fill: parent
        heading: texts.tooManyRules ? qsTr("Too many rules on the server")
                                    : texts.tooLongList ? qsTr("A list on the server is too long")
                                    : texts.unreadableAnswer ? qsTr("Can't read the server's answer")
                                                             : page.failing ? qsTr("Can't reach the server") : qsTr("Connecting")
        iconSource: page.failing ? "qrc:/ui/icons/warning.svg" : "qrc:/ui/icons/server.svg"
        iconColor: page.failing ? Style.errorColor : Style.accentColor

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: !page.failing
            visible: running
        }

        Label {
            objectName: "connectionStatusText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: texts.connectingText()
            color: page.failing ? Style.errorColor : Style.foregroundColor
        }

        // The attempt under way may take a while; what went wrong with the
        // one before stays in sight meanwhile.
        Label {
            objectName: "connectionLastFailureText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            visible: text.length > 0
            text: texts.lastFailureText()
            color: Style.secondaryColor
        }

        Label {
            objectName: "connectionAddressText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            visible: text.length > 0
            text: page.hostView.triedAddress()
            color: Style.secondaryColor
        }

        LinkSecurity {
            Layout.fillWidth: true
            client: page.client
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: page.failing
            text: qsTr("Trying again…")
            color: Style.secondaryColor
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: page.failing
            spacing: Style.spacing
            Button {
                id: tryNowButton
                objectName: "tryNowButton"
                text: qsTr("Try now")
                highlighted: true
                onClicked: page.hostView.connectToHost(page.hostView.lastHost ? page.hostView.lastHost : page.client.currentHost)
            }
            Button {
                objectName: "editAddressButton"
                text: qsTr("Edit address")
                onClicked: page.hostView.editAddress()
            }
        }

        Button {
            id: cancelButton
            objectName: "cancelConnectingButton"
            Layout.alignment: Qt.AlignHCenter
            flat: page.failing
            text: qsTr("Back to the servers")
            onClicked: page.hostView.leave()
        }
    }

    Component.onCompleted: cancelButton.forceActiveFocus()
}
