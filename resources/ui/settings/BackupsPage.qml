import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings as Labs
import Zintu 1.0
import "../components"

// The server's backups: when it makes them and how many it keeps, the
// archives it holds, and making, downloading, uploading and restoring them.
// The archives move through the engine's transfers manager; this page shows
// its progress and says how every request and transfer ended.
Item {
    id: page
    objectName: "backupsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Backups")
    // The configuration manager fetches anew after a drop: the page comes
    // back as it was, with what was typed.
    readonly property bool keptAcrossReconnect: true
    readonly property ZintuConfiguration configuration: engine ? engine.zintuConfiguration : null
    readonly property TransfersManager transfers: engine ? engine.transfersManager : null
    readonly property bool busy: transfers !== null && transfers.busy

    // The intervals offered; the last entry stands for any other number.
    readonly property var intervals: [
        {"hours": 24, "text": qsTr("Every day")},
        {"hours": 48, "text": qsTr("Every two days")},
        {"hours": 168, "text": qsTr("Every week")},
        {"hours": 720, "text": qsTr("Every 30 days")},
        {"hours": 0, "text": qsTr("Custom")}
    ]

    // The answers to the settings, under the save button, and to the
    // requests about archives, at the top near the transfer's progress.
    RequestTracker {
        id: settingsReplies
    }
    RequestTracker {
        id: archiveReplies
    }
    // How the last transfer ended; an answer to a later request replaces it.
    property string transferText: ""
    property bool transferIsError: false

    function transferEnded(text, isError) {
        archiveReplies.clear()
        transferText = text
        transferIsError = isError
    }

    function sendArchiveRequest(commandId, label) {
        transferText = ""
        archiveReplies.clear()
        archiveReplies.send(commandId, label)
    }

    function finish(tracker, commandId, configurationError) {
        return tracker.settle(commandId, ReplyInDelivery.outcome(ReplyInDelivery.namesNoError(configurationError)),
                              texts.configurationErrorText(configurationError))
    }

    // The offered intervals are this page's own; any other number is the
    // custom entry.
    function intervalIndex(hours) {
        for (var i = 0; i < intervals.length - 1; ++i) {
            if (intervals[i].hours === hours)
                return i
        }
        return intervals.length - 1
    }

    // The fields show the server's settings again.
    function resetSettings() {
        if (!configuration)
            return
        directoryField.text = configuration.backupDestinationDirectory
        maxCountSpinBox.value = Math.max(1, configuration.backupMaxCount)
        autoBackupSwitch.checked = configuration.autoBackupEnabled
        intervalBox.currentIndex = intervalIndex(configuration.autoBackupInterval)
        customIntervalSpinBox.value = Math.max(1, configuration.autoBackupInterval)
    }

    function chosenInterval() {
        var hours = intervals[intervalBox.currentIndex].hours
        return hours > 0 ? hours : customIntervalSpinBox.value
    }

    function saveSettings() {
        settingsReplies.clear()
        settingsReplies.send(configuration.setBackupConfiguration(directoryField.text.trim(), maxCountSpinBox.value,
                                                                  autoBackupSwitch.checked, chosenInterval()),
                             qsTr("Save the backup settings"))
    }

    function createBackup() {
        sendArchiveRequest(configuration.createBackup(), qsTr("Create a backup"))
    }

    function createAndDownload() {
        sendArchiveRequest(configuration.createAndDownloadBackup(), qsTr("Create and download a backup"))
    }

    function downloadStored(fileName) {
        sendArchiveRequest(configuration.downloadBackupFile(fileName), qsTr("Download %1").arg(fileName))
    }

    function restoreStored(fileName) {
        sendArchiveRequest(configuration.restoreBackupFile(fileName), qsTr("Restore %1").arg(fileName))
    }

    function deleteStored(fileName) {
        sendArchiveRequest(configuration.deleteBackupFile(fileName), qsTr("Delete %1").arg(fileName))
    }

    // A file picked by mistake is caught before the server stops for it.
    BackupUploadCheck {
        id: uploadCheck
    }
    readonly property string uploadProblem: uploadField.text.trim().length > 0
                                            ? uploadCheck.problem(uploadField.text) : ""

    function uploadAndRestore() {
        // The file may have changed since it was chosen.
        if (uploadCheck.problem(uploadField.text).length > 0)
            return
        transferText = ""
        archiveReplies.clear()
        configuration.uploadAndRestoreBackup(page.transfers.localUrl(uploadField.text.trim()))
    }

    // A download the server has made ready goes to the chosen folder.
    function startDownload(commandId, configurationError, downloadId, fileName) {
        if (!archiveReplies.isPending(commandId))
            return
        if (ReplyInDelivery.outcome(ReplyInDelivery.namesNoError(configurationError)) === ReplyInDelivery.Done
                && downloadId.length === 0) {
            archiveReplies.answer(commandId, qsTr("The server offered no download."))
            return
        }
        finish(archiveReplies, commandId, configurationError)
        if (archiveReplies.outcome === "done")
            transfers.downloadFile(downloadId, page.transfers.downloadTarget(downloadFolderField.text.trim(), fileName))
    }

    function askToRestore(description, action) {
        confirmDialog.ask(qsTr("Restore the server?"), description, qsTr("Restore"), action)
    }

    function askToDelete(fileName) {
        confirmDialog.ask(qsTr("Delete the backup?"),
                          qsTr("Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.").arg(fileName),
                          qsTr("Delete"), function() { page.deleteStored(fileName) })
    }

    Component.onCompleted: resetSettings()

    BackupTexts {
        id: texts
    }

    Labs.Settings {
        category: "Backups"
        property alias downloadFolder: downloadFolderField.text
    }

    Connections {
        target: page.configuration
        function onBackupDestinationDirectoryChanged() { page.resetSettings() }
        function onBackupMaxCountChanged() { page.resetSettings() }
        function onAutoBackupEnabledChanged() { page.resetSettings() }
        function onAutoBackupIntervalChanged() { page.resetSettings() }
        function onSetBackupConfigurationFinished(commandId, configurationError) {
            page.finish(settingsReplies, commandId, configurationError)
        }
        function onCreateBackupFinished(commandId, configurationError) {
            page.finish(archiveReplies, commandId, configurationError)
        }
        function onCreateAndDownloadBackupFinished(commandId, configurationError, downloadId, fileName, size) {
            page.startDownload(commandId, configurationError, downloadId, fileName)
        }
        function onDownloadBackupFileFinished(commandId, configurationError, downloadId, fileName, size) {
            page.startDownload(commandId, configurationError, downloadId, fileName)
        }
        function onRestoreBackupFileFinished(commandId, configurationError, fileName) {
            page.finish(archiveReplies, commandId, configurationError)
        }
        function onDeleteBackupFileFinished(commandId, configurationError, fileName) {
            page.finish(archiveReplies, commandId, configurationError)
        }
    }

    Connections {
        target: page.transfers
        function onDownloadFinished(downloadId, targetUrl) {
            page.transferEnded(qsTr("The backup was saved as %1.").arg(decodeURIComponent(targetUrl.toString().replace(/^file:\/\//, ""))), false)
        }
        function onUploadFinished(downloadId, fileName, size) {
            page.transferEnded(qsTr("%1 was uploaded. The server will reboot once the restore has finished.").arg(fileName), false)
        }
        function onErrorOccurred(errorString) {
            page.transferEnded(errorString, true)
        }
        function onLargeDownloadAnnounced(fileName, size) {
            // The server's name goes in last, so that a "%1" in it stays text.
            largeDownloadDialog.text = qsTr("%2 is %1 large. Download it to this device all the same?")
                    .arg(texts.size(size)).arg(fileName)
            largeDownloadDialog.open()
        }
    }

    Flickable {
        id: flickable
        objectName: "backupsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width, Style.contentWidth)
            x: (parent.width - width) / 2
            spacing: 0

            Banner {
                objectName: "backupsMessage"
                Layout.fillWidth: true
                Layout.margins: Style.spacingMedium
                Layout.bottomMargin: 0
                // The answer to the last request, or else how the last
                // transfer ended.
                text: archiveReplies.text.length > 0 ? archiveReplies.text : page.transferText
                error: archiveReplies.text.length > 0 ? archiveReplies.isError : page.transferIsError
            }

            ColumnLayout {
                objectName: "transferStatus"
                Layout.fillWidth: true
                Layout.margins: Style.spacingLarge
                Layout.bottomMargin: 0
                visible: page.busy
                spacing: Style.spacingSmall
                Label {
                    objectName: "transferStatusText"
                    Layout.fillWidth: true
                    text: page.transfers ? page.transfers.statusText : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                }
                ProgressBar {
                    objectName: "transferProgress"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: page.transfers ? page.transfers.progress : 0
                    indeterminate: page.transfers !== null && page.transfers.totalBytes < 1
                }
                Button {
                    objectName: "cancelTransferButton"
                    Layout.alignment: Qt.AlignRight
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: page.transfers.cancel()
                }
            }

            SettingsSection {
                title: qsTr("Backups on the server")
            }

            // The second button goes under the first where the two do not
            // fit side by side.
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                spacing: Style.spacing
                Button {
                    objectName: "createBackupButton"
                    text: qsTr("Create backup")
                    enabled: page.configuration !== null && !archiveReplies.busy
                    onClicked: page.createBackup()
                }
                Button {
                    objectName: "createAndDownloadButton"
                    text: qsTr("Create and download")
                    enabled: !page.busy && !archiveReplies.busy
                    onClicked: page.createAndDownload()
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacing
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                font.pixelSize: Style.fontSizeSmall
                color: Style.secondaryColor
                text: qsTr("Downloads are saved in this folder of this device:")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacing
                TextField {
                    id: downloadFolderField
                    objectName: "downloadFolderField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Folder for downloads")
                    text: StandardPaths.writableLocation(StandardPaths.DownloadLocation).toString().replace(/^file:\/\//, "")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                }
                ToolButton {
                    objectName: "chooseDownloadFolderButton"
                    text: qsTr("Choose…")
                    onClicked: folderDialog.open()
                }
            }

            TextField {
                id: filterField
                objectName: "backupFilterField"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                placeholderText: qsTr("Filter by name or server version")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }

            ListPlaceholder {
                objectName: "noBackupsText"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                topPadding: Style.spacing
                loading: page.configuration !== null && page.configuration.loading
                fetches: page.configuration
                lists: ["backupFiles"]
                count: backupRows.count
                emptyText: filterField.text.length > 0 ? qsTr("No backup matches the filter.")
                                                       : qsTr("The server keeps no backups.")
            }

            InlineList {
                id: backupRows
                objectName: "backupList"
                Layout.fillWidth: true
                maxHeight: flickable.height
                reuseItems: true
                model: BackupFilesProxyModel {
                    id: backupProxy
                    backupFiles: page.configuration ? page.configuration.backupFiles : null
                    nameFilter: filterField.text
                }

                delegate: ItemDelegate {
                    objectName: index < 0 ? "" : "backupRow_" + model.fileName
                    width: ListView.view.width
                    onClicked: page.stack.push(Qt.resolvedUrl("BackupFilePage.qml"),
                                               {"backupsPage": page, "stack": page.stack, "backupFile": model.backupFile})
                    contentItem: RowLayout {
                        spacing: Style.spacingMedium
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                text: model.fileName
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                            }
                            Label {
                                objectName: "backupRowDetails"
                                Layout.fillWidth: true
                                text: texts.dateTime(model.timestamp) + "  ·  " + texts.size(model.size)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Style.fontSizeSmall
                                color: Style.secondaryColor
                            }
                        }
                        Label {
                            text: model.serverVersion
                            textFormat: Text.PlainText
                            font.pixelSize: Style.fontSizeSmall
                            color: Style.secondaryColor
                        }
                    }
                }
            }

            SettingsSection {
                title: qsTr("Restore from a file")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacing
                TextField {
                    id: uploadField
                    objectName: "uploadFileField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Backup file on this device")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                }
                ToolButton {
                    objectName: "chooseUploadFileButton"
                    text: qsTr("Choose…")
                    onClicked: fileDialog.open()
                }
            }
            Label {
                objectName: "uploadProblem"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacing
                visible: text.length > 0
                wrapMode: Text.WordWrap
                color: Style.errorColor
                text: page.uploadProblem
            }

            Button {
                objectName: "uploadRestoreButton"
                Layout.leftMargin: Style.spacingLarge
                text: qsTr("Upload and restore")
                enabled: !page.busy && uploadField.text.trim().length > 0 && page.uploadProblem.length === 0
                onClicked: page.askToRestore(qsTr("Restore the server from %1? The server reboots once the restore has finished.")
                                             .arg(uploadField.text.trim()), page.uploadAndRestore)
            }

            SettingsSection {
                title: qsTr("Automatic backups")
            }

            // The settings come with the server's configuration: shown, and
            // saved, only once it is in, never the defaults of a
            // configuration not yet read in its place.
            ListPlaceholder {
                id: settingsPlaceholder
                objectName: "backupSettingsPlaceholder"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                fetches: page.configuration
                lists: ["configurations"]
                count: 1
            }

            ColumnLayout {
                objectName: "backupSettings"
                Layout.fillWidth: true
                visible: settingsPlaceholder.isIn
                spacing: 0

                SwitchDelegate {
                    id: autoBackupSwitch
                    objectName: "autoBackupSwitch"
                    Layout.fillWidth: true
                    text: qsTr("Make backups automatically")
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Interval")
                    }
                    PlainComboBox {
                        id: intervalBox
                        objectName: "intervalBox"
                        Layout.preferredWidth: 200
                        model: page.intervals
                        textRole: "text"
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    visible: intervalBox.currentIndex === page.intervals.length - 1
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Hours between backups")
                    }
                    SpinBox {
                        id: customIntervalSpinBox
                        objectName: "customIntervalSpinBox"
                        from: 1
                        to: 8760
                        editable: true
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Backups to keep")
                    }
                    SpinBox {
                        id: maxCountSpinBox
                        objectName: "maxCountSpinBox"
                        from: 1
                        to: 100
                        editable: true
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    Label {
                        text: qsTr("Folder on the server")
                    }
                    TextField {
                        id: directoryField
                        objectName: "backupDirectoryField"
                        Layout.fillWidth: true
                        Layout.leftMargin: Style.spacingHuge
                        horizontalAlignment: Text.AlignRight
                        placeholderText: qsTr("For example /var/lib/backups")
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    Layout.topMargin: Style.spacing
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "resetBackupSettingsButton"
                        text: qsTr("Reset")
                        flat: true
                        onClicked: page.resetSettings()
                    }
                    Button {
                        objectName: "saveBackupSettingsButton"
                        text: qsTr("Save settings")
                        highlighted: true
                        enabled: settingsPlaceholder.isIn && directoryField.text.trim().length > 0
                        onClicked: page.saveSettings()
                    }
                }
            }
            Banner {
                objectName: "backupSettingsMessage"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                tracker: settingsReplies
            }
        }
    }

    // Asked only for a download above the manager's limit; either answer
    // ends the wait.
    ConfirmationDialog {
        id: largeDownloadDialog
        objectName: "largeDownloadDialog"
        title: qsTr("Download a large backup?")
        actionText: qsTr("Download")
        destructive: false
        onAccepted: page.transfers.confirmDownload()
        onRejected: page.transfers.cancel()
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("Folder for downloads")
        onAccepted: downloadFolderField.text = decodeURIComponent(selectedFolder.toString().replace(/^file:\/\//, ""))
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Backup file to restore")
        fileMode: FileDialog.OpenFile
        onAccepted: uploadField.text = decodeURIComponent(selectedFile.toString().replace(/^file:\/\//, ""))
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }
}
