import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One kind of the server's listeners: one row each with its address, port
// and flags, and buttons to add, edit and delete. Web servers also show the
// folder they serve and how a proxy reaches them; the proxy settings are the
// server's own and only shown. The listener this app is connected through is
// marked, and deleting it is refused next to it: that would lock the app out.
ColumnLayout {
    id: section

    property string title: ""
    // Names the objects of this section: "<kind>AddButton", "<kind>Row<n>",
    // "<kind>EditButton<n>", "<kind>DeleteButton<n>".
    property string kind: ""
    property ServerConfigurations configurations: null
    property bool webServers: false
    property string emptyText: ""
    // Whether the server's list is still on its way.
    property bool loading: false
    // The keys of the manager's lists these rows come from (see
    // ZintuConfiguration::loadFailures).
    property var lists: []
    // Where this app's session reaches the server.
    property url sessionUrl: ""
    // The manager whose answers end a deletion that track() follows, and
    // that fetched the rows.
    property ZintuConfiguration manager: null
    // The height of the page's view: a longer list scrolls in that height.
    property alias maxHeight: rows.maxHeight

    signal addClicked()
    signal editClicked(ServerConfiguration configuration)
    signal deleteClicked(ServerConfiguration configuration)

    Layout.fillWidth: true
    spacing: 0

    // Follows the deletion of configuration, sent as commandId: its answer
    // shows under this section's rows.
    function track(commandId, configuration) {
        deleteReplies.clear()
        deleteReplies.send(commandId, qsTr("Delete %1:%2").arg(configuration.address).arg(configuration.port),
                           section.manager ? section.manager.refusal : "")
    }

    ListenerTexts {
        id: listenerTexts
    }

    SessionListenerDecider {
        id: sessionListener
    }

    ConfigurationReplies {
        id: deleteReplies
    }

    Connections {
        target: section.manager
        function onDeleteServerConfigurationFinished(commandId, configurationError) {
            deleteReplies.settleKey(commandId, configurationError)
        }
    }

    // A listener is added, changed or deleted only while the list is in:
    // a new one is proposed after those listed, and deleting the one this
    // session comes through is refused by what the list says.
    SettingsSection {
        title: section.title
        addName: listPlaceholder.isIn ? section.kind + "AddButton" : ""
        addText: qsTr("Add")
        onAddClicked: section.addClicked()
    }

    ListPlaceholder {
        id: listPlaceholder
        objectName: section.kind + "Placeholder"
        Layout.fillWidth: true
        leftPadding: Style.spacingLarge
        rightPadding: Style.spacingLarge
        loading: section.loading
        fetches: section.manager
        lists: section.lists
        count: rows.count
        emptyText: section.emptyText
    }

    InlineList {
        id: rows
        objectName: section.kind + "List"
        Layout.fillWidth: true
        model: section.configurations
        reuseItems: true

        delegate: ItemDelegate {
            id: row
            objectName: index < 0 ? "" : section.kind + "Row" + index
            width: ListView.view.width
            hoverEnabled: false
            // A refusal belongs to the listener it was said of.
            ListView.onReused: refusal = ""
            readonly property ServerConfiguration configuration: section.configurations ? section.configurations.get(index) : null
            readonly property WebServerConfiguration webServer: section.webServers && section.configurations
                                                                ? section.configurations.getWebServerConfiguration(index) : null
            // Also the last listener that can carry the session when none is
            // seen to: the count and the row's values are read so that the
            // mark follows the list.
            readonly property bool inUse: rows.count > 0 && model.address !== undefined && model.port > 0
                                          && sessionListener.mayCarrySession(section.sessionUrl, section.kind,
                                                                             section.configurations, model.id)
            // Why a deletion was not done; empty until one is refused.
            property string refusal: ""

            contentItem: RowLayout {
                spacing: Style.spacing
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Style.spacingTiny
                    Label {
                        objectName: "listenerAddress"
                        Layout.fillWidth: true
                        text: model.address + ":" + model.port
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: (model.authenticationEnabled ? qsTr("Login required") : qsTr("No login"))
                              + " · " + (model.sslEnabled ? qsTr("encrypted") : qsTr("not encrypted"))
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.secondaryColor
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: row.webServer !== null
                        text: row.webServer ? qsTr("Serves %1").arg(row.webServer.publicFolder) : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.secondaryColor
                    }
                    Label {
                        objectName: "listenerInUse"
                        Layout.fillWidth: true
                        visible: row.inUse
                        text: qsTr("This app is connected through it.")
                        font.pixelSize: Style.fontSizeSmall
                        font.bold: true
                        color: Style.accentColor
                    }
                    Label {
                        objectName: "listenerRefusal"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: row.refusal
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.errorColor
                    }
                    Label {
                        objectName: "proxySettings"
                        Layout.fillWidth: true
                        visible: row.webServer !== null && row.webServer.proxyPort > 0
                        text: row.webServer ? (row.webServer.proxySslEnabled
                                               ? qsTr("Behind a proxy on port %1, encrypted, path “%2”")
                                               : qsTr("Behind a proxy on port %1, not encrypted, path “%2”"))
                                                   .arg(row.webServer.proxyPort)
                                                   .arg(row.webServer.proxyPathPrefix)
                                            : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.secondaryColor
                    }
                }
                ToolButton {
                    objectName: section.kind + "EditButton" + index
                    enabled: listPlaceholder.isIn
                    icon.source: "qrc:/ui/icons/edit.svg"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Edit")
                    onClicked: {
                        row.refusal = ""
                        section.editClicked(row.configuration)
                    }
                }
                ToolButton {
                    objectName: section.kind + "DeleteButton" + index
                    enabled: listPlaceholder.isIn
                    icon.source: "qrc:/ui/icons/delete.svg"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Delete")
                    onClicked: {
                        var configuration = row.configuration
                        if (row.inUse) {
                            row.refusal = listenerTexts.inUseText(section.kind)
                            return
                        }
                        row.refusal = ""
                        confirmDialog.ask(qsTr("Delete listener"),
                                          qsTr("Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.")
                                          .arg(configuration.address).arg(configuration.port),
                                          qsTr("Delete"), function() { section.deleteClicked(configuration) })
                    }
                }
            }
        }
    }

    Banner {
        objectName: section.kind + "DeleteAnswer"
        Layout.fillWidth: true
        Layout.leftMargin: Style.spacingLarge
        Layout.rightMargin: Style.spacingLarge
        tracker: deleteReplies
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: section.kind + "DeleteDialog"
    }
}
