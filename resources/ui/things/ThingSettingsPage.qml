import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A thing's name and settings, its set-up, and its removal. The settings
// form shows what the server stored: a value typed and sent gives way to
// the stored one, which changes only when the server announces a new one,
// so that a refused setting never looks applied.
FocusScope {
    id: page
    objectName: "thingSettingsPage"

    property Thing thing: null
    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Thing settings")

    readonly property ThingManager manager: engine ? engine.thingManager : null
    readonly property bool connected: engine !== null && engine.jsonRpcClient.connected
    // Set when the page can no longer do anything: the link or the thing
    // went. The server view closes the page once it has reconnected.
    property string closedText: ""
    // Settings typed since the last send, by param type id.
    property var editedSettings: ({})
    property int removeCommand: -1

    ValueFormatter {
        id: formatter
    }

    RequestTracker {
        id: tracker
    }

    onConnectedChanged: {
        if (!connected && closedText.length === 0)
            closedText = qsTr("The connection to the server was lost. This page closes.")
    }
    onThingChanged: {
        if (!thing && closedText.length === 0)
            closedText = qsTr("The thing is no longer there. This page closes.")
    }

    function rename() {
        var name = nameField.text.trim()
        if (name.length === 0 || !thing)
            return
        tracker.send(manager.editThing(thing.id, name), qsTr("Rename"))
    }

    function applySettings() {
        var settings = []
        for (var id in editedSettings)
            settings.push({"paramTypeId": id, "value": editedSettings[id]})
        if (settings.length === 0)
            return
        var commandId = manager.setThingSettings(thing.id, settings)
        editedSettings = ({})
        // Nothing answers this request: the stored values come back by
        // notification, and each field shows the stored value again now.
        for (var i = 0; i < settingEditors.count; ++i) {
            var row = settingEditors.itemAt(i)
            if (row)
                row.editor.currentValue = row.editor.value
        }
        if (commandId < 0)
            tracker.send(commandId, qsTr("Apply settings"))
        else
            settingsNote.text = qsTr("Sent. The fields show the values the server stored.")
    }

    function reconfigure() {
        var thingClass = thing.thingClass
        // A thing that is simply added and has no parameters is set up
        // again without asking anything.
        if (thingClass.setupMethod === ThingClass.SetupMethodJustAdd
                && (!thingClass.paramTypes || thingClass.paramTypes.rowCount() === 0)) {
            tracker.send(manager.reconfigureThing(thing.id, []), qsTr("Set up again"))
            return
        }
        page.StackView.view.push(Qt.resolvedUrl("AddThingWizard.qml"),
                                 {"thing": thing, "engine": engine, "stack": page.StackView.view})
    }

    function remove(policy) {
        removeCommand = manager.removeThing(thing.id, policy)
        tracker.send(removeCommand, qsTr("Remove"))
    }

    Connections {
        target: page.manager
        function onEditThingReply(commandId, thingError) {
            tracker.answer(commandId, thingError === Thing.ThingErrorNoError ? "" : formatter.thingErrorText(thingError, ""))
        }
        function onReconfigureThingReply(commandId, thingError, displayMessage) {
            tracker.answer(commandId, thingError === Thing.ThingErrorNoError ? "" : formatter.thingErrorText(thingError, displayMessage))
        }
        function onRemoveThingReply(commandId, thingError, ruleIds) {
            if (commandId !== page.removeCommand)
                return
            page.removeCommand = -1
            if (thingError === Thing.ThingErrorThingInRule && ruleIds.length > 0) {
                tracker.answer(commandId, "")
                tracker.text = ""
                removeDialog.ruleIds = ruleIds
                removeDialog.open()
                return
            }
            if (thingError !== Thing.ThingErrorNoError) {
                tracker.answer(commandId, formatter.thingErrorText(thingError, ""))
                return
            }
            tracker.answer(commandId, "")
            // The thing's own page goes with it.
            var view = page.StackView.view
            var below = view.get(Math.max(0, page.StackView.index - 2), StackView.DontLoad)
            view.pop(below)
        }
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}
        enabled: page.closedText.length === 0

        ColumnLayout {
            id: column
            width: Math.min(flickable.width - 32, 720)
            x: (flickable.width - width) / 2
            y: 16
            spacing: 12

            Banner {
                objectName: "closedBanner"
                Layout.fillWidth: true
                text: page.closedText
                error: true
            }

            Label {
                text: qsTr("Name")
                font.bold: true
                color: Style.accentColor
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: nameField
                    objectName: "renameField"
                    Layout.fillWidth: true
                    selectByMouse: true
                    // Filled once; the list follows the server's own word.
                    Component.onCompleted: text = page.thing ? page.thing.name : ""
                    onAccepted: page.rename()
                }
                Button {
                    objectName: "renameButton"
                    text: qsTr("Rename")
                    enabled: nameField.text.trim().length > 0 && page.thing !== null
                             && nameField.text.trim() !== page.thing.name
                    onClicked: page.rename()
                }
            }

            Label {
                text: qsTr("Settings")
                font.bold: true
                color: Style.accentColor
                visible: settingEditors.count > 0
            }
            Repeater {
                id: settingEditors
                model: page.thing ? page.thing.thingClass.settingsTypes : null
                delegate: RowLayout {
                    readonly property alias editor: settingEditor
                    readonly property ParamType paramType: page.thing ? page.thing.thingClass.settingsTypes.get(index) : null
                    readonly property Param stored: page.thing && paramType ? page.thing.settings.getParam(paramType.id) : null
                    Layout.fillWidth: true
                    spacing: 12
                    Label {
                        Layout.fillWidth: true
                        text: parent.paramType ? parent.paramType.displayName : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                    ParamEditor {
                        id: settingEditor
                        objectName: "setting_" + (parent.paramType ? parent.paramType.name : "")
                        Layout.preferredWidth: Math.min(330, page.width / 2)
                        paramType: parent.paramType
                        value: parent.stored ? parent.stored.value : undefined
                        live: true
                        onEdited: function(newValue) {
                            var edited = page.editedSettings
                            edited[paramType.id.toString()] = newValue
                            page.editedSettings = edited
                            settingsNote.text = ""
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: settingEditors.count > 0
                Label {
                    id: settingsNote
                    objectName: "settingsNote"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                }
                Button {
                    objectName: "applySettingsButton"
                    text: qsTr("Apply settings")
                    enabled: Object.keys(page.editedSettings).length > 0
                    onClicked: page.applySettings()
                }
            }

            Label {
                text: qsTr("Set-up")
                font.bold: true
                color: Style.accentColor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("Set the thing up again with new parameters, or remove it from the server.")
                }
                Button {
                    objectName: "reconfigureButton"
                    text: qsTr("Set up again")
                    enabled: page.thing !== null
                    onClicked: page.reconfigure()
                }
                Button {
                    objectName: "removeThingButton"
                    text: qsTr("Remove")
                    enabled: page.thing !== null && page.removeCommand < 0
                    Material.foreground: Style.errorColor
                    onClicked: confirmRemoval.open()
                }
            }

            Banner {
                objectName: "thingSettingsBanner"
                Layout.fillWidth: true
                text: tracker.text
                error: tracker.isError
            }
        }
    }

    ConfirmationDialog {
        id: confirmRemoval
        objectName: "confirmRemovalDialog"
        actionText: qsTr("Remove")
        title: qsTr("Remove thing")
        text: page.thing ? qsTr("Remove “%1” from the server?").arg(page.thing.name) : ""
        onAccepted: page.remove(ThingManager.RemovePolicyNone)
    }

    RemoveThingDialog {
        id: removeDialog
        engine: page.engine
        thingName: page.thing ? page.thing.name : ""
        onPolicyChosen: function(policy) { page.remove(policy) }
    }
}
