import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings
import Zintu 1.0
import ZintuApp.Utils 1.0
import "components"
import "connection"
import "settings"
import "privacy"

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
    // Names the server shown, so that windows and task bars tell homes apart.
    title: {
        var view = root.shownHostView
        var name = view && view.client && view.client.connected && view.configuredHost ? view.configuredHost.name : ""
        return name.length > 0 ? qsTr("%1 – %2").arg(name).arg(Configuration.appName) : Configuration.appName
    }

    Material.theme: Style.dark ? Material.Dark : Material.Light
    Material.accent: Style.accentColor
    Material.primary: Style.accentColor
    Material.background: Style.backgroundColor
    font.family: Style.fontFamily

    background: Background {}

    // The window's size and place are kept for the next start, written at
    // once rather than on a timer that a closing window would not wait for;
    // a place on a screen that is gone is not restored.
    Settings {
        id: windowSettings
        category: "window"
    }

    function onSomeScreen(x, y, width, height) {
        var screens = Qt.application.screens
        var centreX = x + width / 2
        var centreY = y + height / 2
        for (var i = 0; i < screens.length; ++i) {
            var screen = screens[i]
            if (centreX >= screen.virtualX && centreX < screen.virtualX + screen.width
                    && centreY >= screen.virtualY && centreY < screen.virtualY + screen.height)
                return true
        }
        return false
    }

    property bool geometryRestored: false
    function keepGeometry() {
        if (!geometryRestored || visibility !== Window.Windowed)
            return
        windowSettings.setValue("x", x)
        windowSettings.setValue("y", y)
        windowSettings.setValue("width", width)
        windowSettings.setValue("height", height)
    }
    onXChanged: keepGeometry()
    onYChanged: keepGeometry()
    onWidthChanged: keepGeometry()
    onHeightChanged: keepGeometry()
    onVisibilityChanged: keepGeometry()

    Component.onCompleted: {
        var keptWidth = Number(windowSettings.value("width", 0))
        var keptHeight = Number(windowSettings.value("height", 0))
        if (keptWidth >= minimumWidth && keptHeight >= minimumHeight) {
            width = keptWidth
            height = keptHeight
            var keptX = Number(windowSettings.value("x", 0))
            var keptY = Number(windowSettings.value("y", 0))
            if (onSomeScreen(keptX, keptY, keptWidth, keptHeight)) {
                x = keptX
                y = keptY
            }
        }
        geometryRestored = true
        if (PrivacyPolicyHelper.due)
            made(privacyPolicyDialog).showIfDue()
    }

    // Tab stays within an open dialog or drawer, Enter presses the focused
    // button, the focused control scrolls into view, and the wheel reaches
    // a drop-down opened from a dialog.
    InputNavigation {
        window: root
    }

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    // The servers kept on this device and the servers known. They are made
    // before this window, so that the slot shown is already connecting
    // while the window is built.
    readonly property ConfiguredHostsModel configuredHosts: startupConfiguredHosts
    readonly property HostCache knownHosts: startupHostCache
    // The view of the slot shown; null while the views are made.
    readonly property Item shownHostView: hostViews.count > configuredHosts.currentIndex
                                          ? hostViews.itemAt(configuredHosts.currentIndex) : null

    // The local network is searched while the slot shown has no server
    // connected: found servers are offered on its servers page.
    Binding {
        target: root.knownHosts.discovery
        property: "discovering"
        value: {
            var view = root.shownHostView
            return !(view && view.client && view.client.connected)
        }
    }

    StackLayout {
        id: hostPages
        anchors.fill: parent
        currentIndex: root.configuredHosts.currentIndex

        Repeater {
            id: hostViews
            model: root.configuredHosts
            delegate: HostView {
                objectName: "hostView" + index
                configuredHost: root.configuredHosts.get(index)
                hostCache: root.knownHosts
                configuredHostsModel: root.configuredHosts
                slotIndex: index
                // The "connect" option takes over the slot shown at start.
                commandLineAddress: index === root.configuredHosts.currentIndex ? autoConnectHost : ""
                onMenuRequested: serversDrawer.open()
                onThemeRequested: root.made(themeDialog).open()
            }
        }
    }

    ServersDrawer {
        id: serversDrawer
        objectName: "serversDrawer"
        height: root.height
        configuredHosts: root.configuredHosts
        onRemoveRequested: function(index, name) {
            var dialog = root.made(removeDialog)
            dialog.hostIndex = index
            dialog.hostName = name
            dialog.open()
        }
    }

    // The window's dialogs are made when first asked for, so that the
    // window does not wait for them at start; each is kept once made.
    property var madeDialogs: ({})
    function made(component) {
        var key = component.toString()
        if (!madeDialogs[key])
            madeDialogs[key] = component.createObject(root)
        return madeDialogs[key]
    }

    Component {
        id: removeDialog
        ConfirmationDialog {
            id: confirmation
            objectName: "removeServerDialog"
            property int hostIndex: -1
            property string hostName: ""
            title: qsTr("Remove server")
            text: qsTr("Remove %1? Its login, pinned certificate and settings on this device are forgotten.").arg(confirmation.hostName)
            actionText: qsTr("Remove")
            onAccepted: root.configuredHosts.removeHost(hostIndex)
        }
    }

    Component {
        id: themeDialog
        ThemeDialog {
            objectName: "themeDialog"
        }
    }

    // The privacy policy is asked about at the first start and whenever the
    // program carries a newer version than the one accepted; only then is
    // its dialog made.
    Component {
        id: privacyPolicyDialog
        PrivacyPolicyDialog {}
    }

    FocusMark {}
}
