import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The administration pages of the connected server, opened from the server
// menu. Each page is one entry of the list below.
Item {
    id: page
    objectName: "serverSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Server settings")

    // One entry per administration page: "name" (the row's object name),
    // "title", "icon" (a URL) and "page" (the document, relative to this
    // folder). The page gets "engine" and "stack" set when pushed. An entry
    // with "protocol" is offered from that protocol version on, and only to
    // administrators.
    readonly property var entries: [
        {"name": "network", "title": qsTr("Network"), "icon": "qrc:/ui/icons/network.svg",
         "page": "../network/NetworkSettingsPage.qml"},
        { "name": "zigbee", "title": qsTr("Zigbee"), "icon": "qrc:/ui/icons/zigbee.svg",
          "page": "../zigbee/ZigbeeSettingsPage.qml" },
        {"name": "configuration", "title": qsTr("Server configuration"), "icon": "qrc:/ui/icons/tune.svg",
         "page": "ServerConfigurationPage.qml"},
        {"name": "mqtt", "title": qsTr("MQTT broker"), "icon": "qrc:/ui/icons/hub.svg", "page": "MqttPage.qml"},
        {"name": "logging", "title": qsTr("Server logging"), "icon": "qrc:/ui/icons/log.svg",
         "page": "ServerLoggingPage.qml"},
        {"name": "backups", "title": qsTr("Backups"), "icon": "qrc:/ui/icons/backup.svg",
         "page": "BackupsPage.qml", "protocol": "9.0"},
    ]

    // PermissionScopeAdmin: every scope.
    readonly property int adminScopes: 65535

    function offered(entry) {
        if (!entry.protocol)
            return true
        var client = engine ? engine.jsonRpcClient : null
        return client !== null && client.ensureServerVersion(entry.protocol)
                && (client.permissions & adminScopes) === adminScopes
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
            visible: page.offered(modelData)
            height: visible ? implicitHeight : 0
            text: modelData.title
            icon.source: modelData.icon
            onClicked: page.stack.push(Qt.resolvedUrl(modelData.page), {"engine": page.engine, "stack": page.stack})
        }
    }

    Label {
        objectName: "serverSettingsPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: entryList.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("There is nothing to set up on this server yet.")
    }
}
