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

    function openScript(scriptId, name) {
        stack.push(editorComponent, {"engine": engine, "scriptId": scriptId, "initialName": name})
    }

    // The renames and removals sent from here; failures show under the
    // search row, above the list they change.
    RequestTracker {
        id: replies
        quietSuccess: true
    }

    function settle(commandId, status) {
        replies.settle(commandId, ReplyInDelivery.outcome(status === ScriptManager.ScriptErrorNoError),
                       errorText(status))
    }

    // The script errors the server names, in words.
    function errorText(status) {
        switch (status) {
        case ScriptManager.ScriptErrorScriptNotFound: return qsTr("The server does not know this script.")
        case ScriptManager.ScriptErrorInvalidScript: return qsTr("The script is not valid.")
        case ScriptManager.ScriptErrorHardwareFailure: return qsTr("The server failed.")
        }
        return ""
    }

    Connections {
        target: page.scriptManager
        function onRenameScriptReply(commandId, status) { page.settle(commandId, status) }
        function onRemoveScriptReply(commandId, status) { page.settle(commandId, status) }
    }

    TextSearchProxy {
        id: shownScripts
        objectName: "shownScripts"
        list: page.scriptManager ? page.scriptManager.scripts : null
        filterText: searchField.text
        searchKeys: ["name"]
        sortKey: "name"
        tieKey: "id"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            spacing: Style.spacing

            TextField {
                id: searchField
                objectName: "scriptSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search scripts")
                leftPadding: Style.smallControlHeight
                selectByMouse: true

                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Style.spacingSmall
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
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            tracker: replies
        }

        ListPlaceholder {
            objectName: "scriptsPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: scriptList.count
            fetches: page.scriptManager
            lists: ["scripts"]
            loading: page.scriptManager !== null && page.scriptManager.fetchingData
            loadingText: qsTr("Loading scripts…")
            emptyText: searchField.text.length > 0 ? qsTr("No script matches the search.")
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
                    spacing: Style.spacingMedium
                    TintedIcon {
                        source: "qrc:/ui/icons/script.svg"
                        color: Style.accentColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: scriptRow.scriptName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeLarge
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
                            var scriptId = scriptRow.scriptId
                            var scriptName = scriptRow.scriptName
                            removeDialog.ask(qsTr("Remove script"),
                                             qsTr("Remove “%1” from the server? It stops running there.").arg(scriptName),
                                             qsTr("Remove"), function() {
                                                 replies.send(page.scriptManager.removeScript(scriptId), scriptName)
                                             })
                        }
                    }
                }
                onClicked: page.openScript(scriptId, scriptName)
            }
        }
    }

    ModalDialog {
        id: renameDialog
        objectName: "renameScriptDialog"
        property string scriptId: ""
        property string oldName: ""
        title: qsTr("Rename script")
        footer: DialogButtons {
            dialog: renameDialog
            Button {
                objectName: "renameScriptCancel"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "renameScriptAccept"
                text: qsTr("Rename")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }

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
            replies.send(page.scriptManager.renameScript(scriptId, name), oldName)
        }
    }

    ConfirmationDialog {
        id: removeDialog
        objectName: "removeScriptDialog"
    }

    Component {
        id: editorComponent
        ScriptEditorPage {}
    }
}
