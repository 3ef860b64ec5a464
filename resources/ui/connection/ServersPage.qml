import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// An empty slot: the servers reached before, and a field for the address
// of another one.
Page {
    id: page
    objectName: "serversPage"

    property Item hostView: null

    header: PageHeader {
        title: qsTr("Connect to a server")
        onMenuClicked: page.hostView.menuRequested()

        ToolButton {
            objectName: "serversMenuButton"
            icon.source: "qrc:/ui/icons/more.svg"
            Accessible.name: qsTr("More")
            onClicked: serversMenu.open()

            FittingMenu {
                id: serversMenu
                objectName: "serversMenu"
                // Its right edge on the button's, as the server page's menu.
                x: parent.width - width
                y: parent.height
                MenuItem {
                    objectName: "themeItem"
                    text: qsTr("Theme…")
                    icon.source: "qrc:/ui/icons/theme.svg"
                    onTriggered: page.hostView.themeRequested()
                }
            }
        }
    }

    readonly property ZintuDiscovery discovery: page.hostView.hostCache.discovery

    // The servers reachable now, merged with those known and those open in a
    // slot: one row per server.
    ZintuHostsFilterModel {
        id: reachableHosts
        discovery: page.discovery
        jsonRpcClient: page.hostView.client
        showUnreachableBearers: false
        showUnreachableHosts: false
    }
    OfferedServersModel {
        id: offeredServers
        objectName: "offeredServers"
        hosts: page.hostView.hostCache.zintuHosts
        foundHosts: reachableHosts
        configuredHosts: page.hostView.configuredHostsModel
        slotIndex: page.hostView.slotIndex
    }

    function choose(row) {
        var slot = offeredServers.openInSlot(row)
        if (slot >= 0)
            page.hostView.switchToSlot(slot)
        else
            page.hostView.connectToHost(offeredServers.get(row))
    }

    function connectAddress() {
        var text = addressField.text
        if (!page.hostView.hostCache.urlFromAddress(text).toString()) {
            addressError.text = qsTr("Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.")
            return
        }
        addressError.text = ""
        page.hostView.connectToAddress(text)
    }

    function connectThroughProxy() {
        var uuid = proxyServerUuidField.text.trim()
        if (!/^\{?[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\}?$/.test(uuid)) {
            proxyError.text = qsTr("The server's uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.")
            return
        }
        var url = page.hostView.hostCache.tunnelUrl(proxyAddressField.text.trim(), Number(proxyPortField.text),
                                                    uuid, proxyEncryptedSwitch.checked)
        if (!url.toString()) {
            proxyError.text = qsTr("Enter the proxy's host name or IP address and its port.")
            return
        }
        proxyError.text = ""
        page.hostView.connectToAddress(url.toString())
    }

    CenteredForm {
        anchors.fill: parent
        heading: Configuration.appName
        iconSource: "qrc:/ui/icons/server.svg"

        Label {
            Layout.fillWidth: true
            text: qsTr("Servers")
            font.bold: true
            visible: knownList.count > 0 || searchingLabel.visible
        }

        Label {
            id: searchingLabel
            objectName: "searchingText"
            Layout.fillWidth: true
            visible: page.discovery && page.discovery.discovering && offeredServers.foundCount === 0
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("Searching this network for servers…")
        }

        Frame {
            id: knownFrame
            Layout.fillWidth: true
            visible: knownList.count > 0
            padding: 0
            background: Rectangle {
                color: Style.tileColor
                radius: Style.radius
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
            }

            ListView {
                id: knownList
                objectName: "knownServersList"
                width: parent.width
                implicitHeight: contentHeight
                interactive: false
                model: offeredServers
                // One stop for Tab; the arrow keys go through the servers
                // and Enter connects.
                activeFocusOnTab: true
                keyNavigationEnabled: false
                currentIndex: -1
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                Keys.onDownPressed: function(event) {
                    event.accepted = currentIndex + 1 < count
                    if (event.accepted)
                        currentIndex = currentIndex + 1
                }
                Keys.onUpPressed: function(event) {
                    event.accepted = currentIndex > 0
                    if (event.accepted)
                        currentIndex = currentIndex - 1
                }
                Keys.onReturnPressed: if (currentIndex >= 0) page.choose(currentIndex)
                Keys.onEnterPressed: if (currentIndex >= 0) page.choose(currentIndex)
                delegate: ItemDelegate {
                    id: knownDelegate
                    objectName: "knownServer_" + model.name
                    width: knownList.width
                    readonly property var host: model.host
                    readonly property string stateText: {
                        if (model.openInSlot >= 0)
                            return qsTr("Already open under Servers in the menu")
                        if (model.found)
                            return qsTr("Found on this network")
                        return page.discovery && page.discovery.discovering ? qsTr("Not found on this network yet")
                                                                           : qsTr("Known")
                    }
                    focusPolicy: Qt.NoFocus
                    highlighted: knownList.activeFocus && ListView.isCurrentItem
                    contentItem: RowLayout {
                      spacing: Style.spacingMedium
                      TintedIcon {
                        source: "qrc:/ui/icons/server.svg"
                        color: model.found ? Style.accentColor : Style.secondaryColor
                      }
                      ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            Layout.fillWidth: true
                            text: model.name.length > 0 ? model.name : qsTr("Unnamed server")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "serverDetails"
                            Layout.fillWidth: true
                            text: (model.version.length > 0 ? qsTr("Version %1").arg(model.version) + " · " : "")
                                  + knownDelegate.stateText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                      }
                      TintedIcon {
                        objectName: "encryptedMark"
                        size: Style.smallIconSize
                        visible: model.encrypted
                        source: "qrc:/ui/icons/lock.svg"
                        color: Style.secondaryColor
                        ToolTip.visible: encryptedArea.containsMouse
                        ToolTip.text: qsTr("An encrypted connection to this server exists")
                        MouseArea {
                            id: encryptedArea
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                      }
                    }
                    onClicked: page.choose(index)
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: Style.spacing
            text: qsTr("Server address")
            font.bold: true
        }

        TextField {
            id: addressField
            objectName: "addressField"
            Layout.fillWidth: true
            text: page.hostView.lastAddress
            placeholderText: qsTr("zintus://192.168.0.10:2222")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            selectByMouse: true
            onAccepted: page.connectAddress()
        }

        Label {
            id: addressError
            objectName: "addressError"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WordWrap
            color: Style.errorColor
        }

        Button {
            objectName: "connectButton"
            Layout.fillWidth: true
            text: qsTr("Connect")
            highlighted: true
            enabled: addressField.text.trim().length > 0
            onClicked: page.connectAddress()
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server's usual one is taken (2222, or 4444 for ws:// and wss://).")
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
        }

        Button {
            objectName: "wirelessSetupButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Set up a new server's Wi-Fi")
            icon.source: "qrc:/ui/icons/network.svg"
            onClicked: page.hostView.startWirelessSetup()
        }

        Button {
            id: proxyToggle
            objectName: "remoteProxyToggle"
            Layout.fillWidth: true
            flat: true
            checkable: true
            text: qsTr("Through a remote proxy")
            icon.source: "qrc:/ui/icons/hub.svg"
        }

        GridLayout {
            objectName: "remoteProxyForm"
            Layout.fillWidth: true
            visible: proxyToggle.checked
            columns: 2
            columnSpacing: Style.spacing

            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
                text: qsTr("A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.")
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Proxy address")
                font.pixelSize: Style.fontSizeSmall
                color: Style.secondaryColor
            }
            Label {
                text: qsTr("Port")
                font.pixelSize: Style.fontSizeSmall
                color: Style.secondaryColor
            }
            TextField {
                id: proxyAddressField
                objectName: "proxyAddressField"
                Layout.fillWidth: true
                placeholderText: qsTr("proxy.example.com")
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                selectByMouse: true
            }
            TextField {
                id: proxyPortField
                objectName: "proxyPortField"
                Layout.preferredWidth: 100
                placeholderText: qsTr("2213")
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator { bottom: 1; top: 65535 }
                selectByMouse: true
            }
            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: qsTr("The server's uuid")
                font.pixelSize: Style.fontSizeSmall
                color: Style.secondaryColor
            }
            TextField {
                id: proxyServerUuidField
                objectName: "proxyServerUuidField"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                placeholderText: qsTr("5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                selectByMouse: true
            }
            Switch {
                id: proxyEncryptedSwitch
                objectName: "proxyEncryptedSwitch"
                Layout.columnSpan: 2
                checked: true
                text: qsTr("Encrypted link to the proxy")
            }
            Label {
                id: proxyError
                objectName: "proxyError"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: text.length > 0
                wrapMode: Text.WordWrap
                color: Style.errorColor
            }
            Button {
                objectName: "proxyConnectButton"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: qsTr("Connect through the proxy")
                highlighted: true
                enabled: proxyAddressField.text.trim().length > 0 && proxyPortField.acceptableInput
                         && proxyServerUuidField.text.trim().length > 0
                onClicked: page.connectThroughProxy()
            }
        }
    }

    Component.onCompleted: addressField.forceActiveFocus()
}
