import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// What a developer needs to reach the server directly: the addresses it has
// on its network and its debug interface, served by its web server while
// the debug server is on (switched on the server configuration page).
Item {
    id: page
    objectName: "developerToolsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Developer tools")
    // Everything here follows the session by itself.
    readonly property bool keptAcrossReconnect: true

    readonly property ZintuConfiguration configuration: engine ? engine.zintuConfiguration : null
    // The debug interface is served by the first web server.
    readonly property WebServerConfiguration webServer: configuration && configuration.webServerConfigurations.count > 0
                                                        ? configuration.webServerConfigurations.getWebServerConfiguration(0)
                                                        : null
    readonly property string debugUrl: webServer ? lookup.webUrl(lookup.address, webServer.address, webServer.port,
                                                                 webServer.sslEnabled, "/debug") : ""
    // The text copied last: its copy button says so.
    property string copiedText: ""

    function copy(text) {
        PlatformHelper.toClipBoard(text)
        copiedText = text
    }

    // The addresses come from the interfaces, else from the devices.
    NetworkInfo {
        id: networkInfo
        objectName: "developerNetworkInfo"
        engine: page.engine
    }
    NetworkManager {
        id: networkManager
        engine: page.engine
    }
    ServerAddressLookup {
        id: lookup
        objectName: "developerAddresses"
        networkInfo: networkInfo
        networkManager: networkManager
    }

    AdminPageAccess {
        id: access
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    Flickable {
        objectName: "developerToolsFlickable"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            SettingsSection {
                Layout.fillWidth: true
                title: qsTr("Server addresses")

                BusyIndicator {
                    objectName: "developerAddressesBusy"
                    Layout.alignment: Qt.AlignHCenter
                    running: lookup.addresses.length === 0 && (networkInfo.loading || networkManager.loading)
                    visible: running
                }
                // The addresses are known once the lists they come from are
                // in: until then the page says that they are loading, or why
                // they could not be loaded, never that there are none.
                ListPlaceholder {
                    id: interfacesFailure
                    objectName: "developerInterfacesPlaceholder"
                    Layout.fillWidth: true
                    loadingText: qsTr("Loading the server's addresses…")
                    fetches: networkInfo
                    count: 1
                    notOfferedText: ""
                }
                ListPlaceholder {
                    id: devicesFailure
                    objectName: "developerDevicesPlaceholder"
                    Layout.fillWidth: true
                    // The devices count only where the interfaces are not
                    // described, which is known once those are in.
                    visible: !networkInfo.supported && interfacesFailure.isIn && text.length > 0
                    loadingText: qsTr("Loading the server's addresses…")
                    fetches: networkManager
                    lists: ["status", "devices"]
                    count: 1
                    notOfferedText: ""
                }
                Label {
                    objectName: "developerNoAddress"
                    Layout.fillWidth: true
                    // A server without a network manager has no devices to
                    // tell of.
                    visible: lookup.addresses.length === 0 && interfacesFailure.isIn
                             && (networkInfo.supported || devicesFailure.isIn || devicesFailure.notOffered)
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("The server reports no address on its local network.")
                }
                Repeater {
                    objectName: "developerAddressList"
                    model: lookup.addresses
                    delegate: ColumnLayout {
                        objectName: "developerAddress_" + modelData.address
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            objectName: "developerAddressInterface"
                            Layout.fillWidth: true
                            text: modelData.interfaceName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                        }
                        DeveloperCopyRow {
                            text: modelData.address
                            copyName: "copyAddressButton"
                            copiedText: page.copiedText
                            onCopyRequested: page.copy(text)
                        }
                    }
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTr("Debug interface")

                // Whether the debug server is on, and the web servers that
                // offer it, come with the server's configuration.
                ListPlaceholder {
                    id: configurationPlaceholder
                    objectName: "developerConfigurationPlaceholder"
                    Layout.fillWidth: true
                    fetches: page.configuration
                    lists: ["configurations"]
                    count: 1
                }
                Label {
                    objectName: "debugServerState"
                    Layout.fillWidth: true
                    visible: configurationPlaceholder.isIn
                    wrapMode: Text.WordWrap
                    text: page.configuration && page.configuration.debugServerEnabled
                          ? qsTr("The debug server is on.")
                          : qsTr("The debug server is off. Switch it on in the server configuration to reach the debug interface.")
                }
                Label {
                    objectName: "debugServerNoLink"
                    Layout.fillWidth: true
                    visible: configurationPlaceholder.isIn && page.configuration.debugServerEnabled
                             && page.debugUrl.length === 0
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: page.webServer ? qsTr("The server's address is not known yet.")
                                         : qsTr("The server has no web server to offer it on. Add one in the server configuration.")
                }
                ColumnLayout {
                    objectName: "debugServerLink"
                    Layout.fillWidth: true
                    visible: configurationPlaceholder.isIn && page.configuration.debugServerEnabled
                             && page.debugUrl.length > 0
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: Style.secondaryColor
                        text: qsTr("Open in a browser on the server's network:")
                    }
                    DeveloperCopyRow {
                        objectName: "debugServerUrl"
                        text: page.debugUrl
                        copyName: "copyDebugUrlButton"
                        copiedText: page.copiedText
                        onCopyRequested: page.copy(text)
                    }
                    Button {
                        objectName: "openDebugInterfaceButton"
                        icon.source: "qrc:/ui/icons/web.svg"
                        text: qsTr("Open the debug interface")
                        onClicked: Qt.openUrlExternally(page.debugUrl)
                    }
                }
                Button {
                    objectName: "developerConfigurationButton"
                    visible: access.allowed["configuration"] === true && page.stack !== null
                    flat: true
                    icon.source: "qrc:/ui/icons/tune.svg"
                    text: qsTr("Server configuration")
                    onClicked: page.stack.push(Qt.resolvedUrl("ServerConfigurationPage.qml"),
                                               {"engine": page.engine, "stack": page.stack})
                }
            }
        }
    }
}
