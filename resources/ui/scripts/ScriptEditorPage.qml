import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One script in the editor: its text from the server (or the copy that was
// autosaved from an earlier edit), deployed to the server on request, with
// the server's complaints and the script's console output below. While
// typing, a box offers the words, ids and things that fit at the cursor, and
// Return, braces, Tab and Ctrl+/ indent, close and comment as in a code
// editor.
Item {
    id: page
    objectName: "scriptEditorPage"

    property Engine engine: null
    property StackView stack: null
    // Empty for a new script, which gets its id when the server takes it.
    property string scriptId: ""
    property string initialName: ""
    readonly property string title: scriptId.length > 0 ? deployedName : qsTr("New script")
    readonly property ScriptManager scriptManager: engine ? engine.scriptManager : null

    // What the server holds, as far as this page knows.
    property string deployedName: initialName
    property string deployedContent: ""
    property bool loading: false
    // Whether the editor holds the script: a script whose text could not be
    // fetched is neither edited nor deployed, which would replace it with
    // whatever the empty editor then held.
    property bool loaded: false
    property bool autosaveRestored: false

    // Requests of this page still to be answered; a deploy is done when
    // none is left. The deploy's outcome is the page's own words, or the
    // tracker's where the server gave none.
    RequestTracker {
        id: fetchReplies
        quietSuccess: true
    }
    RequestTracker {
        id: deployReplies
        quietSuccess: true
    }
    readonly property bool deploying: deployReplies.busy
    // What the deploy on its way sent.
    property string sentName: ""
    property string sentContent: ""
    property var deployErrors: []
    property string answerText: ""
    property bool answerIsError: false

    readonly property string newScriptTemplate: "import QtQuick 2.0\nimport Zintu 1.0\n\nItem {\n    \n}\n"

    function errorText(status) {
        switch (status) {
        case ScriptManager.ScriptErrorScriptNotFound: return qsTr("The server does not know this script any more.")
        case ScriptManager.ScriptErrorInvalidScript: return qsTr("The server did not take the script.")
        case ScriptManager.ScriptErrorHardwareFailure: return qsTr("The server failed to store the script.")
        }
        return ""
    }

    function load() {
        if (scriptId.length === 0) {
            // Editable first: a text edit that becomes editable puts its
            // cursor at the end.
            loaded = true
            show(newScriptTemplate)
            return
        }
        loading = true
        fetchReplies.send(scriptManager.fetchScript(scriptId), qsTr("Load the script"))
    }

    // A script opens at its first line.
    function show(text) {
        editor.text = text
        editor.cursorPosition = 0
        editorView.contentY = 0
    }

    function reloadDeployed() {
        show(deployedContent)
        autosaveRestored = false
    }

    function send(commandId, label) {
        return deployReplies.send(commandId, label)
    }

    function deploy() {
        var name = nameField.text.trim()
        deployErrors = []
        answerIsError = false
        answerText = ""
        var content = editor.text
        var sent = true
        sentName = name
        sentContent = content
        if (scriptId.length === 0) {
            sent = send(scriptManager.addScript(name, content), qsTr("Add the script"))
        } else {
            if (name !== deployedName)
                sent = send(scriptManager.renameScript(scriptId, name), qsTr("Rename the script"))
            if (sent && content !== deployedContent)
                sent = send(scriptManager.editScript(scriptId, content), qsTr("Store the script"))
            if (sent && !deploying)
                answerText = qsTr("The server has this version already.")
        }
        if (!sent) {
            answerIsError = true
            answerText = qsTr("Not connected to the server.")
        } else if (deploying) {
            answerText = qsTr("Deploying…")
        }
    }

    // kind names the request the reply answers: "add", "rename" or "edit".
    function settle(commandId, status, errors, kind) {
        if (!deployReplies.isPending(commandId))
            return false
        deployReplies.answer(commandId, errorText(status), status === ScriptManager.ScriptErrorNoError)
        if (deployReplies.outcome !== "done") {
            answerIsError = true
            answerText = deployReplies.text
            if (errors && errors.length > 0)
                deployErrors = deployErrors.concat(errors)
        } else if (kind === "rename") {
            deployedName = sentName
        } else {
            deployedContent = sentContent
            if (kind === "add")
                deployedName = sentName
        }
        if (!deploying && !answerIsError)
            answerText = qsTr("Deployed.")
        return true
    }

    // Lines that Page Up and Page Down move by.
    readonly property int visibleLines: Math.max(1, Math.floor(editorView.height / (fontMetrics.lineSpacing + 2)))

    function choose(row) {
        completer.complete(row)
        completionBox.close()
    }

    function showCompletions() {
        if (completer.model.count > 0)
            completionBox.open()
    }

    // The editing keys; what is not handled here the text area types itself.
    function editorKey(event) {
        var control = (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0
        var boxOpen = completionBox.opened
        if (boxOpen) {
            switch (event.key) {
            case Qt.Key_Return:
            case Qt.Key_Enter:
                choose(completionBox.currentIndex)
                event.accepted = true
                return
            case Qt.Key_Up:
                completionBox.up()
                event.accepted = true
                return
            case Qt.Key_Down:
                completionBox.down()
                event.accepted = true
                return
            case Qt.Key_Escape:
                completionBox.close()
                event.accepted = true
                return
            }
        }
        if (event.key === Qt.Key_Tab) {
            completer.indent(editor.selectionStart, editor.selectionEnd)
        } else if (event.key === Qt.Key_Backtab) {
            completer.unindent(editor.selectionStart, editor.selectionEnd)
        } else if (control && event.key === Qt.Key_Slash) {
            completer.toggleComment(editor.selectionStart, editor.selectionEnd)
        } else if (event.text === "{") {
            completer.insertAfterCursor("}")
            // The text area types the opening brace before it.
            event.accepted = false
            return
        } else if (event.text === "}") {
            completer.closeBlock()
        } else if (event.text === ".") {
            completer.insertBeforeCursor(".")
            showCompletions()
        } else if (boxOpen) {
            return
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            completer.newLine()
        } else if (control && event.key === Qt.Key_Space) {
            completer.update()
            showCompletions()
        } else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            var anchor = editor.selectionStart
            completer.moveCursor(event.key === Qt.Key_PageUp ? CodeCompletion.MoveOperationPreviousLine
                                                              : CodeCompletion.MoveOperationNextLine,
                                  visibleLines)
            if (event.modifiers & Qt.ShiftModifier)
                editor.select(anchor, editor.cursorPosition)
        } else {
            return
        }
        event.accepted = true
    }

    // An error of the server that names a line ("23: Unbalanced braces").
    function goToErrorLine(error) {
        var match = /^(\d+):/.exec(error)
        if (!match)
            return
        completer.moveCursor(CodeCompletion.MoveOperationAbsoluteLine, parseInt(match[1]))
        editor.forceActiveFocus()
    }

    Component.onCompleted: load()

    Connections {
        target: page.scriptManager

        function onFetchScriptReply(commandId, status, content) {
            if (!fetchReplies.isPending(commandId))
                return
            fetchReplies.answer(commandId, page.errorText(status), status === ScriptManager.ScriptErrorNoError)
            page.loading = false
            if (fetchReplies.outcome !== "done") {
                page.answerIsError = true
                page.answerText = fetchReplies.outcome === "refused"
                        ? qsTr("The script could not be loaded. %1").arg(fetchReplies.text) : fetchReplies.text
                return
            }
            page.deployedContent = content
            var cached = autoSaver.cachedContent
            page.autosaveRestored = autoSaver.available && cached.length > 0 && cached !== content
            page.loaded = true
            page.show(page.autosaveRestored ? cached : content)
            // Only now: the copy has been compared and is in the editor.
            autoSaver.active = true
        }
        function onAddScriptReply(commandId, status, scriptId, errors) {
            if (page.settle(commandId, status, errors, "add") && deployReplies.outcome === "done")
                page.scriptId = String(scriptId)
        }
        function onRenameScriptReply(commandId, status) { page.settle(commandId, status, [], "rename") }
        function onEditScriptReply(commandId, status, errors) { page.settle(commandId, status, errors, "edit") }
        function onScriptMessage(scriptId, type, message) {
            if (page.scriptId.length === 0 || String(scriptId) !== page.scriptId)
                return
            consoleMessages.append({"type": type, "message": message})
            consoleList.positionViewAtEnd()
        }
    }

    ScriptAutoSaver {
        id: autoSaver
        // Each server's scripts are its own, also when two use one id.
        serverUuid: page.engine ? page.engine.jsonRpcClient.serverUuid : ""
        scriptId: page.scriptId
        liveContent: editor.text
    }

    ScriptSyntaxHighlighter {
        document: editor.textDocument
        backgroundColor: Style.backgroundColor
    }

    CodeCompletion {
        id: completer
        objectName: "codeCompletion"
        engine: page.engine
        document: editor.textDocument
        cursorPosition: editor.cursorPosition
        onCursorPositionChanged: {
            if (cursorPosition >= 0 && cursorPosition !== editor.cursorPosition)
                editor.cursorPosition = cursorPosition
        }
        onHint: page.showCompletions()
        onSelect: (from, to) => editor.select(from, to)
    }

    Connections {
        target: completer.model
        function onCountChanged() {
            if (completer.model.count === 0)
                completionBox.close()
        }
    }

    ListModel {
        id: consoleMessages
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.topMargin: Style.spacing
            spacing: Style.spacing

            TextField {
                id: nameField
                objectName: "scriptNameField"
                Layout.fillWidth: true
                text: page.initialName
                placeholderText: qsTr("Name of the script")
                selectByMouse: true
            }
            Button {
                objectName: "deployButton"
                text: page.deploying ? qsTr("Deploying…") : qsTr("Deploy")
                highlighted: true
                enabled: page.loaded && !page.deploying && nameField.text.trim().length > 0
                onClicked: page.deploy()
            }
        }

        Rectangle {
            objectName: "autosaveNotice"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.topMargin: Style.spacing
            visible: page.autosaveRestored
            implicitHeight: noticeRow.implicitHeight + Style.spacingMedium
            radius: Style.radius
            color: Qt.rgba(Style.accentColor.r, Style.accentColor.g, Style.accentColor.b, 0.15)
            border.color: Style.accentColor

            RowLayout {
                id: noticeRow
                anchors.fill: parent
                anchors.leftMargin: Style.spacingMedium
                anchors.rightMargin: Style.spacingSmall
                spacing: Style.spacing
                Label {
                    objectName: "autosaveNoticeText"
                    Layout.fillWidth: true
                    text: qsTr("This is your autosaved version, which is not deployed yet.")
                    wrapMode: Text.WordWrap
                }
                Button {
                    objectName: "reloadDeployedButton"
                    flat: true
                    text: qsTr("Load the deployed version")
                    // The autosaved copy is overwritten as soon as the
                    // deployed text is in the editor: asked first.
                    onClicked: reloadDialog.ask(qsTr("Load the deployed version"),
                                                qsTr("Replace your autosaved edits with the version deployed on the server? Your edits are lost."),
                                                qsTr("Discard edits"), page.reloadDeployed)
                }
            }
        }

        Banner {
            objectName: "deployAnswer"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.topMargin: Style.spacing
            text: page.answerText
            error: page.answerIsError
        }

        Repeater {
            objectName: "deployErrors"
            model: page.deployErrors
            delegate: Label {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                Layout.topMargin: Style.spacingSmall
                objectName: "deployError"
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Style.fontSizeBody
                color: Style.errorColor

                TapHandler {
                    onTapped: page.goToErrorLine(modelData)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Style.spacingMedium
            Layout.bottomMargin: Style.spacingSmall
            color: Style.tileColor
            radius: Style.radiusSmall
            border.color: editor.activeFocus ? Style.accentColor
                                             : Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.4)

            Flickable {
                id: editorView
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                ScrollBar.vertical: ScrollBar {}
                ScrollBar.horizontal: ScrollBar {}
                // The text draws only the lines in view, and does not see the
                // view grow by itself (when a message above it goes away).
                onHeightChanged: editor.update()

                TextArea.flickable: TextArea {
                    id: editor
                    objectName: "scriptEditor"
                    padding: Style.spacing
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Style.fontSizeBody
                    selectByMouse: true
                    wrapMode: TextEdit.NoWrap
                    tabStopDistance: fontMetrics.averageCharacterWidth * 4
                    readOnly: !page.loaded
                    placeholderText: page.loading ? qsTr("Loading the script…") : ""
                    background: null
                    Keys.onPressed: (event) => page.editorKey(event)
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            completionBox.close()
                    }

                    FontMetrics {
                        id: fontMetrics
                        font: editor.font
                    }

                    CompletionBox {
                        id: completionBox
                        completion: completer
                        x: editor.cursorRectangle.x
                        y: editor.cursorRectangle.y + editor.cursorRectangle.height + Style.spacingTiny
                        onChosen: (row) => page.choose(row)
                    }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            text: qsTr("Console")
            font.bold: true
            font.pixelSize: Style.fontSizeBody
            color: Style.secondaryColor
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(80, page.height / 5)
            Layout.margins: Style.spacingMedium
            Layout.topMargin: Style.spacingSmall
            color: Style.tileColor
            radius: Style.radiusSmall
            border.color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.4)

            ListView {
                id: consoleList
                objectName: "scriptConsole"
                anchors.fill: parent
                anchors.margins: Style.spacing
                clip: true
                model: consoleMessages
                ScrollBar.vertical: ScrollBar {}

                delegate: Label {
                    objectName: "consoleLine"
                    width: consoleList.width
                    text: model.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Style.fontSizeBody
                    color: model.type === "ScriptMessageTypeWarning" ? Style.accentColor : Style.foregroundColor
                }

                Label {
                    anchors.centerIn: parent
                    visible: consoleList.count === 0
                    text: qsTr("The script's output shows here.")
                    color: Style.secondaryColor
                }
            }
        }
    }

    ConfirmationDialog {
        id: reloadDialog
        objectName: "reloadDeployedDialog"
    }
}
