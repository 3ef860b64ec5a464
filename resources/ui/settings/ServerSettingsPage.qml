import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The administration pages of the connected server, opened from the server
// menu. Each page is one entry of the list below.
FocusScope {
    id: page
    objectName: "serverSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Server settings")
    // A fixed list: nothing to fetch again after a reconnect.
    readonly property bool keptAcrossReconnect: true

    // One entry per administration page: "name" (the row's object name),
    // "title", "icon" (a URL) and "page" (the document, relative to this
    // folder); an entry with "shown" false is left out, and so is one the
    // session user's scopes do not allow (the server would refuse it). The
    // page gets "engine" and "stack" set when pushed.
    readonly property var entries: [
        {"name": "network", "title": qsTr("Network"), "icon": "qrc:/ui/icons/network.svg",
         "page": "../network/NetworkSettingsPage.qml"},
        { "name": "zigbee", "title": qsTr("Zigbee"), "icon": "qrc:/ui/icons/zigbee.svg",
          "page": "../zigbee/ZigbeeSettingsPage.qml" },
        {"name": "zwave", "title": qsTr("Z-Wave"), "icon": "qrc:/ui/icons/zwave.svg",
         "page": "../zwave/ZWaveSettingsPage.qml"},
        {"name": "modbus", "title": qsTr("Modbus RTU"), "icon": "qrc:/ui/icons/modbus.svg",
         "page": "../modbus/ModbusRtuSettingsPage.qml"},
        {"name": "configuration", "title": qsTr("Server configuration"), "icon": "qrc:/ui/icons/tune.svg",
         "page": "ServerConfigurationPage.qml"},
        {"name": "mqtt", "title": qsTr("MQTT broker"), "icon": "qrc:/ui/icons/hub.svg", "page": "MqttPage.qml"},
        {"name": "logging", "title": qsTr("Server logging"), "icon": "qrc:/ui/icons/log.svg",
         "page": "ServerLoggingPage.qml"},
        {"name": "developerTools", "title": qsTr("Developer tools"), "icon": "qrc:/ui/icons/developer.svg",
         "page": "DeveloperToolsPage.qml"},
        {"name": "plugins", "title": qsTr("Plugins"), "icon": "qrc:/ui/icons/tune.svg",
         "page": "PluginsPage.qml"},
        {"name": "backups", "title": qsTr("Backups"), "icon": "qrc:/ui/icons/backup.svg",
         "page": "BackupsPage.qml", "shown": page.offersBackups},
        {"name": "scripts", "title": qsTr("Scripts"), "icon": "qrc:/ui/icons/script.svg",
         "page": "../scripts/ScriptsPage.qml"},
        {"name": "system", "title": qsTr("System"), "icon": "qrc:/ui/icons/power.svg",
         "page": "../system/SystemPage.qml"},
        {"name": "updates", "title": qsTr("Updates"), "icon": "qrc:/ui/icons/update.svg",
         "page": "../system/UpdatesPage.qml",
         "shown": page.engine !== null && page.engine.systemController.updateManagementAvailable},
        {"name": "users", "title": qsTr("Users"), "icon": "qrc:/ui/icons/users.svg",
         "page": "../system/UsersPage.qml"},
    ].filter(function(entry) { return entry.shown !== false && access.allowed[entry.name] === true })

    // The backups are listed by servers from 9.0 on.
    readonly property bool offersBackups: engine !== null && engine.jsonRpcClient.ensureServerVersion("9.0")

    AdminPageAccess {
        id: access
        objectName: "serverSettingsAccess"
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    ListView {
        id: entryList
        objectName: "serverSettingsList"
        anchors.fill: parent
        clip: true
        model: page.entries
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            objectName: "serverSettingsEntry_" + modelData.name
            width: entryList.width
            text: modelData.title
            icon.source: modelData.icon
            onClicked: page.stack.push(Qt.resolvedUrl(modelData.page), {"engine": page.engine, "stack": page.stack})
        }
    }

    Label {
        objectName: "serverSettingsPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: entryList.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("There is nothing to set up on this server yet.")
    }
}
