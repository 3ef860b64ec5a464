import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's plugins that have settings of their own; a plugin opens its
// settings.
Item {
    id: page
    objectName: "pluginsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Plugins")
    // The list follows the engine's plugins, which a reconnect refills.
    readonly property bool keptAcrossReconnect: true

    ColumnLayout {
        width: Math.min(parent.width, Style.contentWidth)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        TextField {
            id: searchField
            objectName: "pluginSearchField"
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            placeholderText: qsTr("Search plugins")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }

        ListView {
            id: pluginList
            objectName: "pluginList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical: ScrollBar {}
            model: PluginsProxy {
                id: plugins
                plugins: page.engine ? page.engine.thingManager.plugins : null
                showOnlyConfigurable: true
                filter: searchField.text.trim()
            }

            delegate: ItemDelegate {
                objectName: "pluginRow_" + model.name
                width: pluginList.width
                // The name comes from the server: plain text only.
                contentItem: Label {
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: page.stack.push(Qt.resolvedUrl("PluginSettingsPage.qml"),
                                           {"engine": page.engine, "plugin": plugins.get(index), "stack": page.stack})
            }
        }
    }

    ListPlaceholder {
        objectName: "pluginsPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        count: pluginList.count
        fetches: page.engine ? page.engine.thingManager : null
        lists: ["plugins"]
        loading: page.engine !== null && (page.engine.thingManager.fetchingData || page.engine.thingManager.listsLoading)
        loadingText: qsTr("Loading plugins…")
        emptyText: searchField.text.length > 0 ? qsTr("No plugin matches the search.")
                                               : qsTr("No plugin of this server has settings.")
    }
}
