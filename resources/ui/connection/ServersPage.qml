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

    // A server is offered once, by the first host that knows its identity
    // and still has a way to reach it; typed addresses that never answered
    // are left out.
    function offered(index) {
        var hosts = page.hostView.hostCache.zintuHosts
        var host = hosts.get(index)
        if (!host || host.connections.count === 0 || String(host.uuid) === "{00000000-0000-0000-0000-000000000000}")
            return false
        for (var i = 0; i < index; ++i) {
            var earlier = hosts.get(i)
            if (earlier.connections.count > 0 && String(earlier.uuid) === String(host.uuid))
                return false
        }
        return true
    }

    function connectAddress() {
        var text = addressField.text
        if (!page.hostView.hostCache.urlFromAddress(text).toString()) {
            addressError.text = qsTr("Enter an address like zintus://192.168.0.10:2222, ws://server:4444 or host:port.")
            return
        }
        addressError.text = ""
        page.hostView.connectToAddress(text)
    }

    CenteredForm {
        anchors.fill: parent
        heading: Configuration.appName
        iconSource: "qrc:/ui/icons/server.svg"

        Label {
            Layout.fillWidth: true
            text: qsTr("Known servers")
            font.bold: true
            visible: knownList.count > 0
        }

        Frame {
            id: knownFrame
            Layout.fillWidth: true
            visible: knownList.contentHeight > 0
            padding: 0
            background: Rectangle {
                color: Style.tileColor
                radius: 6
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
            }

            ListView {
                id: knownList
                objectName: "knownServersList"
                width: parent.width
                implicitHeight: contentHeight
                interactive: false
                model: page.hostView.hostCache.zintuHosts
                // One stop for Tab; the arrow keys go through the servers
                // offered and Enter connects.
                activeFocusOnTab: true
                keyNavigationEnabled: false
                currentIndex: -1
                function step(direction) {
                    for (var i = currentIndex + direction; i >= 0 && i < count; i += direction) {
                        if (page.offered(i)) {
                            currentIndex = i
                            return true
                        }
                    }
                    return false
                }
                onActiveFocusChanged: if (activeFocus && (currentIndex < 0 || !page.offered(currentIndex))) {
                    currentIndex = -1
                    step(1)
                }
                Keys.onDownPressed: function(event) { event.accepted = step(1) }
                Keys.onUpPressed: function(event) { event.accepted = step(-1) }
                Keys.onReturnPressed: if (currentItem) page.hostView.connectToHost(currentItem.host)
                Keys.onEnterPressed: if (currentItem) page.hostView.connectToHost(currentItem.host)
                delegate: ItemDelegate {
                    id: knownDelegate
                    objectName: "knownServer_" + model.name
                    width: knownList.width
                    readonly property var host: page.hostView.hostCache.zintuHosts.get(index)
                    visible: page.offered(index)
                    height: visible ? implicitHeight : 0
                    focusPolicy: Qt.NoFocus
                    highlighted: knownList.activeFocus && ListView.isCurrentItem
                    contentItem: RowLayout {
                      spacing: 12
                      TintedIcon {
                        source: "qrc:/ui/icons/server.svg"
                        color: Style.accentColor
                      }
                      ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: model.name.length > 0 ? model.name : qsTr("Unnamed server")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: knownDelegate.host && knownDelegate.host.connections.count > 0
                                  ? knownDelegate.host.connections.get(0).url.toString() : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: 12
                        }
                      }
                    }
                    onClicked: page.hostView.connectToHost(host)
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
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
            text: qsTr("A zintu://, zintus://, ws:// or wss:// address. Host and port alone connect encrypted (zintus://).")
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            font.pixelSize: 12
        }
    }

    Component.onCompleted: addressField.forceActiveFocus()
}
