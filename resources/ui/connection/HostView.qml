import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../things"

// Everything of one configured server: choosing it, connecting, signing in
// and, once connected, its things and chargers. Which page shows follows the
// session flags of the slot's engine.
Item {
    id: view

    property ConfiguredHost configuredHost: null
    property HostCache hostCache: null
    // An address given on the command line, connected at once instead of the
    // server saved in this slot.
    property string commandLineAddress: ""

    signal menuRequested()

    readonly property Engine engine: configuredHost ? configuredHost.engine : null
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null

    // The host last handed to the client. The client forgets its host when a
    // certificate must be confirmed; accepting connects this one again.
    property var lastHost: null
    // Why the last attempt ended, shown until the person goes back.
    property string problem: ""

    readonly property string page: {
        if (!client)
            return "servers"
        if (problem.length > 0 || client.sessionError !== JsonRpcClient.SessionErrorNone)
            return "problem"
        if (!client.currentHost)
            return "servers"
        if (client.connected)
            return "main"
        if (client.initialSetupRequired)
            return pushButtonChosen && client.pushButtonAuthAvailable ? "pushbutton" : "setup"
        if (client.authenticationRequired && !client.authenticated)
            return client.pushButtonAuthAvailable && !passwordLoginChosen ? "pushbutton" : "login"
        return "connecting"
    }
    property bool passwordLoginChosen: false
    property bool pushButtonChosen: false
    // How this device introduces itself when it signs in.
    readonly property string deviceName: Configuration.appName + " (" + systemProductType + ")"

    function connectToHost(host) {
        if (!host)
            return
        problem = ""
        passwordLoginChosen = false
        pushButtonChosen = false
        lastHost = host
        client.connectToHost(host)
    }

    // The address last typed, offered again when the servers page returns.
    property string lastAddress: ""

    function connectToAddress(address) {
        lastAddress = address
        connectToHost(hostCache.createHostForAddress(address))
    }

    // Leaving empties this slot; the servers page then offers the others.
    function leave() {
        problem = ""
        client.disconnectFromHost()
    }

    function showProblem(text) {
        problem = text
    }

    Component.onCompleted: {
        if (commandLineAddress.length > 0) {
            var host = hostCache.createLanHost(commandLineAddress)
            if (host)
                connectToHost(host)
            else
                problem = qsTr("The address given on the command line, %1, is no server address.").arg(commandLineAddress)
        } else if (configuredHost) {
            // Null for an empty slot and for a server not reached before.
            connectToHost(hostCache.find(configuredHost.uuid))
        }
    }

    Connections {
        target: view.client

        function onConnectedChanged(connected) {
            if (connected)
                view.hostCache.cacheHost(view.client.currentHost)
        }
        function onInvalidServerUuid(uuid) {
            var host = view.client.currentHost
            var connection = view.client.currentConnection
            var address = connection ? connection.url.toString() : ""
            view.client.disconnectFromHost()
            // That address leads to another server now; keeping it would
            // only reach the wrong one again.
            if (host && connection) {
                host.connections.removeConnection(connection)
                view.hostCache.cacheHost(host)
            }
            view.showProblem(qsTr("The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.")
                                 .arg(address).arg(String(uuid)))
        }
        function onInvalidMinimumVersion(actualVersion, minVersion) {
            view.client.disconnectFromHost()
            view.showProblem(qsTr("This server speaks protocol version %1, but this program needs at least version %2. Please update the server.")
                                 .arg(actualVersion).arg(minVersion))
        }
        function onInvalidMaximumVersion(actualVersion, maxVersion) {
            view.client.disconnectFromHost()
            view.showProblem(qsTr("This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.")
                                 .arg(actualVersion).arg(maxVersion))
        }
        function onVerifyConnectionCertificate(serverUuid, issuerInfo, pem) {
            certificateDialog.serverUuid = serverUuid
            certificateDialog.issuerInfo = issuerInfo
            certificateDialog.pem = pem
            certificateDialog.open()
        }
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: {
            switch (view.page) {
            case "servers": return serversPage
            case "problem": return problemPage
            case "setup": return setupPage
            case "login": return loginPage
            case "pushbutton": return pushButtonPage
            case "main": return mainView
            }
            return connectingPage
        }
    }

    Component {
        id: serversPage
        ServersPage {
            hostView: view
        }
    }
    Component {
        id: connectingPage
        ConnectingPage {
            hostView: view
        }
    }
    Component {
        id: problemPage
        ProblemPage {
            hostView: view
        }
    }
    Component {
        id: setupPage
        SetupPage {
            hostView: view
        }
    }
    Component {
        id: loginPage
        LoginPage {
            hostView: view
        }
    }
    Component {
        id: pushButtonPage
        PushButtonPage {
            hostView: view
        }
    }
    Component {
        id: mainView
        ServerMainView {
            hostView: view
        }
    }

    CertificateDialog {
        id: certificateDialog
        objectName: "certificateDialog"
        onAccepted: {
            view.client.acceptCertificate(serverUuid, pem)
            view.connectToHost(view.lastHost)
        }
    }
}
