import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "connection"

// The root window: one page per configured server, switched by the
// configured hosts' current index, and a drawer to pick, add and remove them.
ApplicationWindow {
    id: root
    objectName: "rootWindow"
    visible: true
    width: 960
    height: 680
    minimumWidth: 360
    minimumHeight: 480
    title: Configuration.appName

    Material.theme: Style.dark ? Material.Dark : Material.Light
    Material.accent: Style.accentColor
    Material.primary: Style.accentColor
    Material.background: Style.backgroundColor
    font.family: Style.fontFamily

    background: Background {}

    ConfiguredHostsModel {
        id: configuredHosts
        objectName: "configuredHosts"
    }

    HostCache {
        id: knownHosts
        objectName: "hostCache"
    }

    StackLayout {
        id: hostPages
        anchors.fill: parent
        currentIndex: configuredHosts.currentIndex

        Repeater {
            model: configuredHosts
            delegate: HostView {
                objectName: "hostView" + index
                configuredHost: configuredHosts.get(index)
                hostCache: knownHosts
                // The "connect" option takes over the slot shown at start.
                commandLineAddress: index === configuredHosts.currentIndex ? autoConnectHost : ""
                onMenuRequested: serversDrawer.open()
            }
        }
    }

    ServersDrawer {
        id: serversDrawer
        objectName: "serversDrawer"
        height: root.height
        configuredHosts: configuredHosts
        onRemoveRequested: function(index, name) {
            removeDialog.hostIndex = index
            removeDialog.hostName = name
            removeDialog.open()
        }
    }

    Dialog {
        id: removeDialog
        objectName: "removeServerDialog"
        property int hostIndex: -1
        property string hostName: ""
        anchors.centerIn: parent
        width: Math.min(400, root.width - 32)
        modal: true
        title: qsTr("Remove server")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label {
            width: removeDialog.availableWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Remove %1? Its login, pinned certificate and settings on this device are forgotten.").arg(removeDialog.hostName)
        }
        onAccepted: configuredHosts.removeHost(hostIndex)
    }
}
