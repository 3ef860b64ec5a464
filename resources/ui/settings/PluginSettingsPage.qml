import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../things"

// The settings of one server plugin, as the server keeps them, edited in
// place and saved together. The page closes once the server has stored
// them.
Item {
    id: page
    objectName: "pluginSettingsPage"

    property Engine engine: null
    property Plugin plugin: null
    property StackView stack: null
    readonly property string title: pluginName
    property string pluginName: ""
    Component.onCompleted: if (plugin) pluginName = plugin.name

    readonly property bool connected: engine !== null && engine.jsonRpcClient.connected
    property string closedText: ""
    // Saving: only a failure is told; on success the page goes back.
    RequestTracker {
        id: saveReplies
        quietSuccess: true
    }

    onConnectedChanged: {
        if (!connected && closedText.length === 0)
            closedText = qsTr("The connection to the server was lost. This page closes.")
    }
    onPluginChanged: {
        if (!plugin && closedText.length === 0)
            closedText = qsTr("The plugin is no longer there. This page closes.")
    }

    ValueFormatter {
        id: formatter
    }

    PluginConfigManager {
        id: configManager
        objectName: "pluginConfigManager"
        engine: page.engine
        plugin: page.plugin
    }

    function save() {
        saveReplies.clear()
        saveReplies.send(configManager.savePluginConfig(), qsTr("Save"),
                         qsTr("Nothing was saved: the plugin's settings could not be loaded from the server."))
    }

    Connections {
        target: page.engine ? page.engine.thingManager : null
        function onSavePluginConfigReply(commandId, thingError) {
            if (!saveReplies.isPending(commandId))
                return
            var reason = formatter.thingErrorText(thingError, "")
            saveReplies.answer(commandId, reason.length > 0 ? qsTr("The settings were not saved: %1").arg(reason) : "",
                               thingError === Thing.ThingErrorNoError)
            if (saveReplies.outcome === "done")
                page.StackView.view.pop()
        }
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.spacingLarge
        clip: true
        ScrollBar.vertical: ScrollBar {}
        enabled: page.closedText.length === 0

        ColumnLayout {
            id: column
            width: Math.min(flickable.width - 2 * Style.spacingLarge, Style.contentWidth)
            x: (flickable.width - width) / 2
            y: Style.spacingLarge
            spacing: Style.spacingMedium

            Banner {
                objectName: "closedBanner"
                Layout.fillWidth: true
                text: page.closedText
                error: true
            }

            Repeater {
                id: paramEditors
                model: configManager.params
                delegate: ColumnLayout {
                    readonly property Param param: configManager.params.get(index)
                    readonly property ParamType paramType: page.plugin && param
                                                           ? page.plugin.paramTypes.getParamType(param.paramTypeId) : null
                    Layout.fillWidth: true
                    visible: paramType !== null
                    spacing: Style.spacingSmall
                    Label {
                        text: parent.paramType ? parent.paramType.displayName : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    ParamEditor {
                        objectName: "pluginParam_" + (parent.paramType ? parent.paramType.name : "")
                        Layout.fillWidth: true
                        paramType: parent.paramType
                        value: parent.param ? parent.param.value : undefined
                        onEdited: function(newValue) { parent.param.value = newValue }
                    }
                }
            }

            ListPlaceholder {
                id: paramsPlaceholder
                objectName: "noPluginParams"
                Layout.fillWidth: true
                count: paramEditors.count
                fetches: configManager
                loading: configManager.loading
                emptyText: qsTr("No settings to show.")
            }

            Banner {
                objectName: "pluginSettingsBanner"
                Layout.fillWidth: true
                tracker: saveReplies
            }

            Button {
                objectName: "savePluginSettingsButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Save")
                // Saved are the settings shown: only those the server gave.
                enabled: !saveReplies.busy && page.plugin !== null && paramsPlaceholder.isIn
                highlighted: true
                onClicked: page.save()
            }
        }
    }
}
