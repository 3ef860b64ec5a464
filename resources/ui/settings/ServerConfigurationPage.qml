import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's name, its debug server, its remote connection through the
// tunnel proxy and its listeners. Every change goes to the server; the page
// shows what the server announces back. Nothing here takes away the way this
// app reaches the server.
Item {
    id: page
    objectName: "serverConfigurationPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Server configuration")
    // The configuration manager fetches anew after a drop: the page comes
    // back as it was, with what was typed.
    readonly property bool keptAcrossReconnect: true
    readonly property ZintuConfiguration configuration: engine ? engine.zintuConfiguration : null

    readonly property bool tunnelProxyKnown: Configuration.tunnelProxyHost.length > 0 && Configuration.tunnelProxyPort > 0
    readonly property url sessionUrl: engine && engine.jsonRpcClient.currentConnection
                                      ? engine.jsonRpcClient.currentConnection.url : ""

    // The listener kind being added or edited: its set request.
    property var saveListener: null
    // Why switching the remote connection off was not done.
    property string remoteRefusal: ""

    function editListener(copy, isNew, isWebServer, kind, listed, save) {
        saveListener = save
        listenerDialog.edit(copy, isNew, isWebServer, kind, listed)
    }

    // A new listener asks for a login, and is encrypted where the server can.
    function proposeListener(port) {
        return configuration.createServerConfiguration("0.0.0.0", port, true, page.encryptionOffered())
    }

    function encryptionOffered() {
        return listenerTexts.encryptionOffered(configuration, engine.jsonRpcClient.encrypted)
    }

    function setRemoteConnection(on) {
        remoteRefusal = ""
        if (on) {
            var proxy = configuration.createTunnelProxyServerConfiguration(Configuration.tunnelProxyHost,
                                                                           Configuration.tunnelProxyPort, true, true, false)
            configuration.setTunnelProxyServerConfiguration(proxy)
            proxy.destroy()
            return
        }
        if (sessionListener.anyCarriesSession(sessionUrl, "tunnelProxy", configuration.tunnelProxyServerConfigurations)) {
            remoteRefusal = listenerTexts.inUseText("tunnelProxy")
            return
        }
        confirmDialog.ask(qsTr("End the remote connection"),
                          qsTr("Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection."),
                          qsTr("Disconnect"), function() { page.configuration.deleteTunnelProxyServerConfigurations() })
    }

    ListenerTexts {
        id: listenerTexts
    }

    SessionListenerDecider {
        id: sessionListener
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.configuration && page.configuration.fetchingData
    }

    Flickable {
        id: view
        objectName: "serverConfigurationFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width, Style.contentWidth)
            x: (parent.width - width) / 2
            spacing: 0

            SettingsSection {
                title: qsTr("General")
            }

            // The name, the debug server and the remote connection come
            // with the server's configuration: shown and changed only once
            // it is in.
            ListPlaceholder {
                id: configurationPlaceholder
                objectName: "serverConfigurationPlaceholder"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                fetches: page.configuration
                lists: ["configurations"]
                count: 1
            }

            TextField {
                id: serverNameField
                objectName: "serverNameField"
                visible: configurationPlaceholder.isIn
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                placeholderText: qsTr("Server name")
                text: page.configuration ? page.configuration.serverName : ""
                // Shown as the server announces it, once it has taken it.
                onEditingFinished: {
                    if (page.configuration && text.trim().length > 0 && text !== page.configuration.serverName)
                        page.configuration.serverName = text.trim()
                }
            }

            SwitchDelegate {
                id: debugServerSwitch
                objectName: "debugServerSwitch"
                visible: configurationPlaceholder.isIn
                Layout.fillWidth: true
                text: qsTr("Debug server")
                checked: page.configuration ? page.configuration.debugServerEnabled : false
                onToggled: {
                    page.configuration.debugServerEnabled = checked
                    checked = Qt.binding(function() { return page.configuration.debugServerEnabled })
                }
            }

            SettingsSection {
                title: qsTr("Remote connection")
            }

            SwitchDelegate {
                id: remoteConnectionSwitch
                objectName: "remoteConnectionSwitch"
                visible: configurationPlaceholder.isIn
                Layout.fillWidth: true
                text: qsTr("Reachable through the remote proxy")
                enabled: page.tunnelProxyKnown && page.configuration !== null
                checked: page.configuration ? page.configuration.tunnelProxyServerConfigurations.count > 0 : false
                onToggled: {
                    page.setRemoteConnection(checked)
                    checked = Qt.binding(function() { return page.configuration.tunnelProxyServerConfigurations.count > 0 })
                }
            }
            Label {
                objectName: "remoteConnectionText"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSizeSmall
                color: Style.secondaryColor
                text: page.tunnelProxyKnown
                      ? qsTr("Through %1, port %2, encrypted and with a login.").arg(Configuration.tunnelProxyHost).arg(Configuration.tunnelProxyPort)
                      : qsTr("This edition names no remote proxy.")
            }
            Label {
                objectName: "remoteConnectionRefusal"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                visible: text.length > 0
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSizeSmall
                color: Style.errorColor
                text: page.remoteRefusal
            }

            ListenerSection {
                title: qsTr("TCP")
                kind: "tcp"
                configurations: page.configuration ? page.configuration.tcpServerConfigurations : null
                emptyText: qsTr("No TCP listener.")
                loading: page.configuration !== null && page.configuration.loading
                lists: ["configurations"]
                sessionUrl: page.sessionUrl
                manager: page.configuration
                maxHeight: view.height
                onAddClicked: page.editListener(page.proposeListener(2222 + configurations.count), true, false, kind, configurations,
                                                function(c) { return page.configuration.setTcpServerConfiguration(c) })
                onEditClicked: function(configuration) {
                    page.editListener(configuration.clone(), false, false, kind, configurations,
                                      function(c) { return page.configuration.setTcpServerConfiguration(c) })
                }
                onDeleteClicked: function(configuration) { track(page.configuration.deleteTcpServerConfiguration(configuration.id), configuration) }
            }

            ListenerSection {
                title: qsTr("WebSocket")
                kind: "webSocket"
                configurations: page.configuration ? page.configuration.webSocketServerConfigurations : null
                emptyText: qsTr("No WebSocket listener.")
                loading: page.configuration !== null && page.configuration.loading
                lists: ["configurations"]
                sessionUrl: page.sessionUrl
                manager: page.configuration
                maxHeight: view.height
                onAddClicked: page.editListener(page.proposeListener(4444 + configurations.count), true, false, kind, configurations,
                                                function(c) { return page.configuration.setWebSocketServerConfiguration(c) })
                onEditClicked: function(configuration) {
                    page.editListener(configuration.clone(), false, false, kind, configurations,
                                      function(c) { return page.configuration.setWebSocketServerConfiguration(c) })
                }
                onDeleteClicked: function(configuration) { track(page.configuration.deleteWebSocketServerConfiguration(configuration.id), configuration) }
            }

            ListenerSection {
                title: qsTr("Web servers")
                kind: "web"
                webServers: true
                configurations: page.configuration ? page.configuration.webServerConfigurations : null
                emptyText: qsTr("No web server.")
                loading: page.configuration !== null && page.configuration.loading
                lists: ["configurations"]
                sessionUrl: page.sessionUrl
                manager: page.configuration
                maxHeight: view.height
                onAddClicked: page.editListener(page.configuration.createWebServerConfiguration("0.0.0.0", 80 + configurations.count,
                                                                                              true, page.encryptionOffered(),
                                                                                              "/var/www/"),
                                                true, true, kind, configurations, function(c) { return page.configuration.setWebServerConfiguration(c) })
                onEditClicked: function(configuration) {
                    page.editListener(configuration.clone(), false, true, kind, configurations,
                                      function(c) { return page.configuration.setWebServerConfiguration(c) })
                }
                onDeleteClicked: function(configuration) { track(page.configuration.deleteWebServerConfiguration(configuration.id), configuration) }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    ListenerDialog {
        id: listenerDialog
        objectName: "listenerDialog"
        sessionUrl: page.sessionUrl
        manager: page.configuration
        send: function(configuration) { return page.saveListener(configuration) }
    }
}
