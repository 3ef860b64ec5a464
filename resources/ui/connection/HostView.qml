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
    // All slots, and this one's place among them: a server open in another
    // slot is switched to, not opened twice.
    property ConfiguredHostsModel configuredHostsModel: null
    property int slotIndex: -1
    // An address given on the command line, connected at once instead of the
    // server saved in this slot.
    property string commandLineAddress: ""

    signal menuRequested()
    signal themeRequested()

    readonly property Engine engine: configuredHost ? configuredHost.engine : null
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null
    readonly property ZintuConfiguration serverConfiguration: engine ? engine.zintuConfiguration : null

    // The retries after a drop: a countdown and "Try now" for the bar. While
    // the window is on screen someone may be waiting for the server, and the
    // retries stay close together.
    readonly property ConnectionRetry retry: ConnectionRetry {
        client: view.client
        windowVisible: view.Window.window !== null && view.Window.window.visible
                       && view.Window.window.visibility !== Window.Minimized
    }

    // The host last handed to the client. The client forgets its host when a
    // certificate must be confirmed; accepting connects this one again.
    property var lastHost: null
    // Why the last attempt ended, shown until the person goes back.
    property string problem: ""

    // Set once a session came up with the server picked last. A drop then
    // keeps the server's page, greyed under a bar, while the connection
    // comes back by itself.
    property bool sessionKept: false
    readonly property bool reconnecting: sessionKept && client !== null && client.currentHost !== null && !client.connected

    readonly property string wantedPage: {
        if (!client)
            return "servers"
        // An answer that could not be read is retried as a lost link is:
        // the page waiting for the server says why.
        if (problem.length > 0 || (client.sessionError !== JsonRpcClient.SessionErrorNone
                                   && client.sessionError !== JsonRpcClient.SessionErrorUnreadableAnswer))
            return "problem"
        if (!client.currentHost)
            return wirelessSetupShown ? "wirelesssetup" : "servers"
        if (client.connected)
            return "main"
        if (client.initialSetupRequired)
            return pushButtonChosen && client.pushButtonAuthAvailable ? "pushbutton" : "setup"
        if (client.authenticationRequired && !client.authenticated)
            return client.pushButtonAuthAvailable && !passwordLoginChosen ? "pushbutton" : "login"
        return sessionKept ? "main" : "connecting"
    }
    // The page shown follows the wanted one. Leaving the server's page for
    // a sign-in waits until the current event is handled: a reconnect's
    // handshake announces its flags one by one, and a login asked for just
    // before the stored token is taken would replace the server's page and
    // lose what it holds.
    // The server's page is built once the session that came up has its
    // things, after the requests that follow them have left. A near server
    // answers each request of the first fetch at once: building the page,
    // and drawing it, while its answer waits would hold every step of the
    // fetch. Meanwhile the connecting page says that the server is being
    // waited for. A session that fetches nothing shows it at once.
    property string page: "servers"
    readonly property bool thingsFetched: engine !== null && !engine.thingManager.fetchingData
    readonly property bool fetchesThings: client !== null && !client.initialSetupRequired && !client.authenticationRequired
    onWantedPageChanged: {
        if (wantedPage === "main" && page !== "main") {
            if (thingsFetched || !fetchesThings)
                Qt.callLater(view.showWantedPage)
        } else if (page === "main" && (wantedPage === "login" || wantedPage === "setup" || wantedPage === "pushbutton")) {
            Qt.callLater(view.showWantedPage)
        } else {
            showWantedPage()
        }
    }
    // Later, not within the handling of the things: the requests that follow
    // them leave first.
    onThingsFetchedChanged: {
        if (thingsFetched && wantedPage === "main" && page !== "main")
            Qt.callLater(view.showWantedPage)
    }
    function showWantedPage() {
        page = wantedPage
    }

    property bool passwordLoginChosen: false
    property bool pushButtonChosen: false
    // How this device introduces itself when it signs in.
    readonly property string deviceName: Configuration.appName + " (" + systemProductType + ")"

    // A connection given is tried first: an address the user typed is
    // reached through that address, not through another of the server's.
    function connectToHost(host, connection) {
        if (!host)
            return
        sessionKept = false
        problem = ""
        passwordLoginChosen = false
        pushButtonChosen = false
        lastHost = host
        client.connectToHost(host, connection ? connection : null)
    }

    function switchToSlot(index) {
        if (configuredHostsModel && index >= 0 && index < configuredHostsModel.count)
            configuredHostsModel.currentIndex = index
    }

    // The Wi-Fi set-up of a new server device over Bluetooth. Its link to the
    // device lives here, not on the wizard's pages: connecting to the server
    // it put on the network replaces those pages, and the sign-in that
    // follows may still press the device's button.
    property BtWiFiSetup wifiSetup: null
    property bool wirelessSetupShown: false

    function startWirelessSetup() {
        if (!wifiSetup)
            wifiSetup = wifiSetupComponent.createObject(view)
        wirelessSetupShown = true
    }
    function closeWirelessSetup() {
        wirelessSetupShown = false
        releaseWirelessSetup()
    }
    function releaseWirelessSetup() {
        if (!wifiSetup)
            return
        var setup = wifiSetup
        wifiSetup = null
        setup.disconnectFromDevice()
        setup.destroy()
    }
    // The wizard hands over to the session; the device stays linked until
    // the session is up.
    function connectFromWirelessSetup(host, connection) {
        connectToHost(host, connection)
        wirelessSetupShown = false
    }

    Component {
        id: wifiSetupComponent
        BtWiFiSetup {}
    }

    // The address last typed, offered again when the servers page returns.
    property string lastAddress: ""

    function connectToAddress(address) {
        lastAddress = address
        var host = hostCache.createHostForAddress(address)
        connectToHost(host, host ? host.connections.find(hostCache.urlFromAddress(address)) : null)
    }

    // Leaving empties this slot; the servers page then offers the others.
    function leave() {
        releaseWirelessSetup()
        sessionKept = false
        problem = ""
        client.disconnectFromHost()
    }

    // The address being tried: that of the connection, else the first
    // one known for the server.
    function triedAddress() {
        if (client && client.currentConnection)
            return client.currentConnection.url.toString()
        var host = lastHost ? lastHost : (client ? client.currentHost : null)
        return host && host.connections.count > 0 ? host.connections.get(0).url.toString() : ""
    }

    // Back to the servers, with the address being tried in the field.
    function editAddress() {
        var address = triedAddress()
        if (address.length > 0)
            lastAddress = address
        leave()
    }

    function showProblem(text) {
        sessionKept = false
        problem = text
    }

    // The current host's remote proxy connections follow the server's tunnel
    // proxies, once they are known: at the end of every fetch, and at every
    // change of their number in between. The host is cached again after.
    function synchroniseTunnelConnections() {
        if (!client || !client.currentHost || !serverConfiguration || serverConfiguration.fetchingData)
            return
        hostCache.synchroniseTunnelConnections(client.currentHost, serverConfiguration.tunnelProxyServerConfigurations,
                                               client.serverUuid, client.currentConnection)
    }

    Connections {
        target: view.serverConfiguration
        function onFetchingDataChanged() {
            view.synchroniseTunnelConnections()
        }
    }
    Connections {
        target: view.serverConfiguration ? view.serverConfiguration.tunnelProxyServerConfigurations : null
        function onCountChanged() {
            view.synchroniseTunnelConnections()
        }
    }

    // Escape and Alt+Left: one page back within the server's view, else
    // from signing in or connecting back to the servers.
    function goBack() {
        if (page === "main") {
            if (pageLoader.item)
                pageLoader.item.goBack()
        } else if (page === "wirelesssetup") {
            if (pageLoader.item)
                pageLoader.item.goBack()
        } else if (page !== "servers") {
            leave()
        }
    }

    // An open dialog or menu takes its own keys; the page behind stays.
    function popupOpen() {
        var items = Overlay.overlay ? Overlay.overlay.children : []
        for (var i = 0; i < items.length; ++i) {
            if (items[i].visible)
                return true
        }
        return false
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: view.visible
        onActivated: if (!view.popupOpen()) view.goBack()
    }
    Keys.onEscapePressed: goBack()

    Component.onCompleted: {
        showWantedPage()
        if (client && client.currentHost) {
            // Connecting since the program started.
            lastHost = client.currentHost
        } else if (commandLineAddress.length > 0) {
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
            if (connected) {
                view.releaseWirelessSetup()
                view.sessionKept = true
                view.hostCache.cacheHost(view.client.currentHost)
            }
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
            var known = view.hostCache ? view.hostCache.find(serverUuid) : null
            certificateDialog.serverUuid = serverUuid
            certificateDialog.serverName = known ? known.name : ""
            certificateDialog.address = view.triedAddress()
            certificateDialog.issuerInfo = issuerInfo
            certificateDialog.pem = pem
            certificateDialog.firstCertificate = view.client.sessionError === JsonRpcClient.SessionErrorCertificateNotPinned
                    || view.client.sessionError === JsonRpcClient.SessionErrorCertificateUntrusted
            certificateDialog.problem = view.client.certificateProblem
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
            case "wirelesssetup": return wirelessSetupView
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
        id: wirelessSetupView
        WirelessSetupView {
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
