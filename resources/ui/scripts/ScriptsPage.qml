import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's scripts, narrowed by a search: open one in the editor, start
// a new one, rename or remove one.
Item {
    id: page
    objectName: "scriptsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Scripts")
    readonly property ScriptManager scriptManager: engine ? engine.scriptManager : null

    // Command ids of the renames and removals sent from here, by what they did.
    property var pendingCommands: ({})
    property string answerText: ""
    property bool answerIsError: false

    function openScript(scriptId, name) {
        stack.push(editorComponent, {"engine": engine, "scriptId": scriptId, "initialName": name})
    }

    function remember(commandId, text) {
        if (commandId < 0) {
            answerIsError = true
            answerText = qsTr("Not connected to the server.")
            return
        }
        var pending = pendingCommands
        pending[commandId] = text
        pendingCommands = pending
        answerIsError = false
        answerText = ""
    }

    function settle(commandId, status) {
        if (pendingCommands[commandId] === undefined)
            return
        var text = pendingCommands[commandId]
        var pending = pendingCommands
        delete pending[commandId]
        pendingCommands = pending
        answerIsError = status !== ScriptManager.ScriptErrorNoError
        answerText = answerIsError ? qsTr("%1 failed: %2").arg(text).arg(errorText(status)) : ""
    }

    function errorText(status) {
        switch (status) {
        case ScriptManager.ScriptErrorScriptNotFound: return qsTr("the server does not know this script.")
        case ScriptManager.ScriptErrorInvalidScript: return qsTr("the script is not valid.")
        case ScriptManager.ScriptErrorHardwareFailure: return qsTr("the server failed.")
        }
        return qsTr("no answer from the server.")
    }

    Connections {
        target: page.scriptManager
        function onRenameScriptReply(commandId, status) { page.settle(commandId, status) }
        function onRemoveScriptReply(commandId, status) { page.settle(commandId, status) }
    }

    ScriptsProxyModel {
        id: shownScripts
        scripts: page.scriptManager ? page.scriptManager.scripts : null
        filterName: searchField.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            TextField {
                id: searchField
                objectName: "scriptSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search scripts")
                leftPadding: 36
                selectByMouse: true

                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    source: "qrc:/ui/icons/search.svg"
                    color: Style.secondaryColor
                }
            }
            Button {
                objectName: "addScriptButton"
                text: qsTr("New script")
                icon.source: "qrc:/ui/icons/add.svg"
                highlighted: true
                onClicked: page.openScript("", "")
            }
        }

        Banner {
            objectName: "scriptsAnswer"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: page.answerText
            error: page.answerIsError
        }

        Label {
            objectName: "scriptsPlaceholder"
            Layout.fillWidth: true
            Layout.margins: 24
            visible: scriptList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: page.scriptManager && page.scriptManager.fetchingData ? qsTr("Loading scripts…")
                  : searchField.text.length > 0 ? qsTr("No script matches the search.")
                  : qsTr("This server has no scripts yet.")
        }

        ListView {
            id: scriptList
            objectName: "scriptsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownScripts
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: scriptRow
                objectName: "scriptRow_" + model.name
                width: scriptList.width
                readonly property string scriptId: String(model.id)
                readonly property string scriptName: model.name

                contentItem: RowLayout {
                    spacing: 12
                    TintedIcon {
                        source: "qrc:/ui/icons/script.svg"
                        color: Style.accentColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: scriptRow.scriptName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 16
                    }
                    ToolButton {
                        objectName: "renameScriptButton"
                        icon.source: "qrc:/ui/icons/edit.svg"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Rename")
                        onClicked: {
                            renameDialog.scriptId = scriptRow.scriptId
                            renameDialog.oldName = scriptRow.scriptName
                            renameField.text = scriptRow.scriptName
                            renameDialog.open()
                        }
                    }
                    ToolButton {
                        objectName: "removeScriptButton"
                        icon.source: "qrc:/ui/icons/delete.svg"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove")
                        onClicked: {
                            removeDialog.scriptId = scriptRow.scriptId
                            removeDialog.scriptName = scriptRow.scriptName
                            removeDialog.open()
                        }
                    }
                }
                onClicked: page.openScript(scriptId, scriptName)
            }
        }
    }

    Dialog {
        id: renameDialog
        objectName: "renameScriptDialog"
        property string scriptId: ""
        property string oldName: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 400, 400)
        modal: true
        title: qsTr("Rename script")
        standardButtons: Dialog.Ok | Dialog.Cancel

        TextField {
            id: renameField
            objectName: "renameScriptField"
            width: renameDialog.availableWidth
            selectByMouse: true
            placeholderText: qsTr("Name")
        }
        onAccepted: {
            var name = renameField.text.trim()
            if (name.length === 0 || name === oldName)
                return
            page.remember(page.scriptManager.renameScript(scriptId, name), qsTr("Renaming “%1”").arg(oldName))
        }
    }

    Dialog {
        id: removeDialog
        objectName: "removeScriptDialog"
        property string scriptId: ""
        property string scriptName: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 400, 400)
        modal: true
        title: qsTr("Remove script")
        standardButtons: Dialog.Ok | Dialog.Cancel

        Label {
            width: removeDialog.availableWidth
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Remove “%1” from the server? It stops running there.").arg(removeDialog.scriptName)
        }
        onAccepted: page.remember(page.scriptManager.removeScript(scriptId), qsTr("Removing “%1”").arg(scriptName))
    }

    Component {
        id: editorComponent
        ScriptEditorPage {}
    }
}
