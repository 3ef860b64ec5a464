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

    readonly property bool failing: {
        switch (client.connectionStatus) {
        case ZintuConnection.ConnectionStatusUnconnected:
        case ZintuConnection.ConnectionStatusConnecting:
        case ZintuConnection.ConnectionStatusConnected:
            return false
        }
        return true
    }

    function statusText(status) {
        switch (status) {
        case ZintuConnection.ConnectionStatusUnconnected:
        case ZintuConnection.ConnectionStatusConnecting:
            return qsTr("Connecting…")
        case ZintuConnection.ConnectionStatusNoBearerAvailable:
            return qsTr("This device has no network through which the server can be reached.")
        case ZintuConnection.ConnectionStatusBearerFailed:
            return qsTr("The network connection failed.")
        case ZintuConnection.ConnectionStatusHostNotFound:
            return qsTr("The server's address could not be found.")
        case ZintuConnection.ConnectionStatusConnectionRefused:
            return qsTr("The server refused the connection. Is the server running, and is the port right?")
        case ZintuConnection.ConnectionStatusRemoteHostClosed:
            return qsTr("The server closed the connection.")
        case ZintuConnection.ConnectionStatusTimeout:
            return qsTr("The server did not answer in time.")
        case ZintuConnection.ConnectionStatusSslError:
            return qsTr("The encrypted connection could not be set up.")
        case ZintuConnection.ConnectionStatusSslUntrusted:
            return qsTr("The server's certificate is not trusted.")
        case ZintuConnection.ConnectionStatusConnected:
            return qsTr("Connected. Waiting for the server…")
        }
        return qsTr("The connection failed for an unknown reason.")
    }

    header: PageHeader {
        title: client.currentHost && client.currentHost.name.length > 0 ? client.currentHost.name : qsTr("Connecting")
        onMenuClicked: page.hostView.menuRequested()
    }

    CenteredForm {
        anchors.fill: parent
        heading: page.failing ? qsTr("Can't reach the server") : qsTr("Connecting")
        iconSource: page.failing ? "qrc:/ui/icons/warning.svg" : "qrc:/ui/icons/server.svg"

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
            text: page.statusText(client.connectionStatus)
            color: page.failing ? Style.errorColor : Style.foregroundColor
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            visible: text.length > 0
            text: client.currentConnection ? client.currentConnection.url.toString() : ""
            color: Style.secondaryColor
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: page.failing
            text: qsTr("Trying again…")
            color: Style.secondaryColor
        }

        Button {
            objectName: "cancelConnectingButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Back to the servers")
            onClicked: page.hostView.leave()
        }
    }
}
