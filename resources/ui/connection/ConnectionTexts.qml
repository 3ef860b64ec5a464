import QtQuick
import Zintu 1.0

// The state of a server connection in words: while connecting for the
// first time, and while coming back after a drop. A server that answered a
// moment ago is not blamed for a wrong port.
QtObject {
    property Engine engine: null
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null

    // Something accepted the connection but never completed the handshake
    // (another service on that port, or a peer that speaks no JSON).
    readonly property bool notAHomeServer: client !== null
                                           && client.sessionError === JsonRpcClient.SessionErrorNotAServer
    // The server's answer to the first fetch could not be read; the session
    // connects again.
    readonly property bool unreadableAnswer: client !== null
                                             && client.sessionError === JsonRpcClient.SessionErrorUnreadableAnswer
    // The things were read; the server listed more rules than the program
    // holds.
    readonly property bool tooManyRules: unreadableAnswer && engine.refusedList === Engine.RefusedListRules
    // Another list than the things or the rules held more than the program
    // holds (the log names it).
    readonly property bool tooLongList: unreadableAnswer && engine.refusedList === Engine.RefusedListOther
    readonly property int status: client ? client.connectionStatus : ZintuConnection.ConnectionStatusUnconnected
    readonly property bool failing: {
        if (notAHomeServer || unreadableAnswer)
            return true
        switch (status) {
        case ZintuConnection.ConnectionStatusUnconnected:
        case ZintuConnection.ConnectionStatusConnecting:
        case ZintuConnection.ConnectionStatusConnected:
            return false
        }
        return true
    }

    readonly property string notAHomeServerText: qsTr("Something answers at this address, but not as a home server. Is the address or the port that of another service?")

    // The address asks for an encrypted connection (a typed address does
    // unless it says otherwise) and the port answers without it.
    readonly property string noTlsText: qsTr("The server does not speak TLS on this port.")

    // The proxy comes from this system's settings (http_proxy and the like),
    // not from the server: say which one, so that the user looks there.
    function proxyFailedText() {
        const proxy = client ? client.failedProxy : ""
        const reason = client ? client.failedProxyReason : ""
        if (reason.length > 0) {
            // The reason is the proxy's answer as the socket put it.
            return qsTr("The connection through the proxy %1 that this system's settings name failed: %2. Trying again…")
                    .arg(proxy).arg(reason)
        }
        return qsTr("The proxy %1 that this system's settings name for the connection could not be used. Trying again…")
                .arg(proxy)
    }

    // Something at the address took the link and answered as a web server
    // (a front that serves other sites there, or a wrong path).
    function upgradeRefusedText() {
        const status = client ? client.refusedUpgrade : ""
        return qsTr("The server's address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?")
                .arg(status)
    }

    function connectingText() {
        if (notAHomeServer)
            return notAHomeServerText
        if (tooManyRules)
            return qsTr("The server listed more rules than this program can hold, so its rules cannot be shown.")
        if (tooLongList)
            return qsTr("One of the server's lists holds more entries than this program can hold, so it cannot be shown.")
        if (unreadableAnswer)
            return qsTr("The server's answer could not be read, so its things cannot be shown.")
        switch (status) {
        case ZintuConnection.ConnectionStatusUnconnected:
        case ZintuConnection.ConnectionStatusConnecting:
            return qsTr("Connecting…")
        case ZintuConnection.ConnectionStatusConnected:
            return qsTr("Connected. Waiting for the server…")
        }
        return failureText(status)
    }

    // Why an attempt to reach the server failed.
    function failureText(failure) {
        switch (failure) {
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
        case ZintuConnection.ConnectionStatusProxyFailed:
            return proxyFailedText()
        case ZintuConnection.ConnectionStatusNoTls:
            return noTlsText
        case ZintuConnection.ConnectionStatusUpgradeRefused:
            return upgradeRefusedText()
        }
        return qsTr("The connection failed for an unknown reason.")
    }

    // While an attempt runs, why the one before it failed; empty when none
    // did since the server last answered, and while the page names a reason
    // of its own.
    readonly property int lastFailure: client ? client.lastFailure : ZintuConnection.ConnectionStatusUnconnected
    readonly property bool lastFailureShown: !failing && lastFailure !== ZintuConnection.ConnectionStatusUnconnected
    function lastFailureText() {
        return lastFailureShown ? qsTr("Last attempt: %1").arg(failureText(lastFailure)) : ""
    }

    // The wait before the next attempt, in whole seconds.
    function retryCountdownText(seconds) {
        return qsTr("Next try in %n second(s)", "", seconds)
    }

    // After a drop. During an attempt that follows a failed one, the reason
    // of that one stays.
    function reconnectingText() {
        if (notAHomeServer)
            return notAHomeServerText
        if (tooManyRules)
            return qsTr("The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…")
        if (tooLongList)
            return qsTr("One of the server's lists holds more entries than this program can hold, so it cannot be shown. Trying again…")
        if (unreadableAnswer)
            return qsTr("The server's answer could not be read, so its things cannot be shown. Trying again…")
        switch (lastFailureShown ? lastFailure : status) {
        case ZintuConnection.ConnectionStatusUnconnected:
        case ZintuConnection.ConnectionStatusConnecting:
        case ZintuConnection.ConnectionStatusConnected:
            return qsTr("The connection to the server was lost. Reconnecting…")
        case ZintuConnection.ConnectionStatusNoBearerAvailable:
        case ZintuConnection.ConnectionStatusBearerFailed:
            return qsTr("This device has no network at the moment. Trying again…")
        case ZintuConnection.ConnectionStatusProxyFailed:
            return proxyFailedText()
        case ZintuConnection.ConnectionStatusNoTls:
            return noTlsText
        case ZintuConnection.ConnectionStatusUpgradeRefused:
            return upgradeRefusedText()
        }
        return qsTr("The server is not answering at the moment. Trying again…")
    }
}
