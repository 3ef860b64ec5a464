import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A thing's name and settings, its set-up, and its removal. The settings
// form shows what the server stored once it took what was sent (the stored
// values come by notification); a refused setting stays as typed, with the
// server's reason beside it, so that it never looks applied and is not lost.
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
    // Settings typed since the last send.
    ParamValues {
        id: editedSettings
    }
    // The fields show the stored values again.
    signal settingsSent()

    ValueFormatter {
        id: formatter
    }

    // Answers beside the name, and beside set-up and removal.
    RequestTracker {
        id: renameReplies
    }
    RequestTracker {
        id: setupReplies
    }
    RequestTracker {
        id: settingsReplies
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
        renameReplies.send(manager.editThing(thing.id, name), qsTr("Rename"))
    }

    function applySettings() {
        var settings = editedSettings.values()
        if (settings.length === 0)
            return
        settingsReplies.send(manager.setThingSettings(thing.id, settings), qsTr("Apply settings"))
    }

    function reconfigure() {
        var thingClass = thing.thingClass
        // A thing that is simply added and has no parameters is set up
        // again without asking anything.
        if (thingClass.setupMethod === ThingClass.SetupMethodJustAdd
                && (!thingClass.paramTypes || thingClass.paramTypes.rowCount() === 0)) {
            setupReplies.send(manager.reconfigureThing(thing.id, []), qsTr("Set up again"))
            return
        }
        page.StackView.view.push(Qt.resolvedUrl("AddThingWizard.qml"),
                                 {"thing": thing, "engine": engine, "stack": page.StackView.view})
    }

    function remove(policy) {
        setupReplies.send(manager.removeThing(thing.id, policy), qsTr("Remove"))
    }

    Connections {
        target: page.manager
        function onEditThingReply(commandId, thingError) {
            page.settle(renameReplies, commandId, thingError, "")
        }
        // Taken: the fields show the stored values, which the server
        // announces. Refused or lost: what was typed stays to be sent again.
        function onSetThingSettingsReply(commandId, thingError) {
            if (!page.settle(settingsReplies, commandId, thingError, ""))
                return
            editedSettings.clear()
            page.settingsSent()
        }
        function onReconfigureThingReply(commandId, thingError, displayMessage) {
            page.settle(setupReplies, commandId, thingError, displayMessage)
        }
        function onRemoveThingReply(commandId, thingError, ruleIds) {
            if (!setupReplies.isPending(commandId))
                return
            if (thingError === Thing.ThingErrorThingInRule && ruleIds.length > 0) {
                // Not an answer yet: the person chooses what becomes of the rules.
                setupReplies.done(commandId)
                setupReplies.clear()
                removeDialog.ruleIds = ruleIds
                removeDialog.open()
                return
            }
            if (!page.settle(setupReplies, commandId, thingError, ""))
                return
            // The thing's own page goes with it.
            var view = page.StackView.view
            var below = view.get(Math.max(0, page.StackView.index - 2), StackView.DontLoad)
            view.pop(below)
        }
    }

    // True for a success.
    function settle(replies, commandId, thingError, displayMessage) {
        return replies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                              formatter.thingErrorText(thingError, displayMessage))
                && replies.outcome === "done"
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
            Banner {
                objectName: "renameAnswer"
                Layout.fillWidth: true
                tracker: renameReplies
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
                    spacing: Style.spacingMedium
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
                            editedSettings.setValue(paramType.id, newValue)
                        }
                        Connections {
                            target: page
                            function onSettingsSent() { settingEditor.showValue() }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: settingEditors.count > 0
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "applySettingsButton"
                    text: qsTr("Apply settings")
                    enabled: editedSettings.count > 0 && !settingsReplies.busy
                    onClicked: page.applySettings()
                }
            }
            Banner {
                objectName: "settingsAnswer"
                Layout.fillWidth: true
                tracker: settingsReplies
            }

            Label {
                text: qsTr("Set-up")
                font.bold: true
                color: Style.accentColor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spacing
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
                    enabled: page.thing !== null && !setupReplies.busy
                    Material.foreground: Style.errorColor
                    onClicked: confirmRemoval.open()
                }
            }

            Banner {
                objectName: "thingSettingsBanner"
                Layout.fillWidth: true
                tracker: setupReplies
            }
        }
    }

    ConfirmationDialog {
        id: confirmRemoval
        objectName: "confirmRemovalDialog"
        actionText: qsTr("Remove")
        title: qsTr("Remove thing")
        // The name is the server's; the dialog draws its text plainly.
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
