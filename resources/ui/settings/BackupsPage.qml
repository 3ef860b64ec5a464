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

    // The request whose answer leads to a download, and the settings
    // request whose answer is reported.
    property int downloadRequest: -1
    property int settingsRequest: -1
    property int createRequest: -1
    property int restoreRequest: -1
    property int deleteRequest: -1

    property string messageText: ""
    property bool messageIsError: false

    function report(text, isError) {
        messageText = text
        messageIsError = isError
    }

    // The server's error key, or a lost request (an empty key), as a text.
    function failureText(configurationError) {
        return configurationError.length > 0 ? qsTr("The server refused: %1").arg(configurationError)
                                             : qsTr("The server did not answer; the connection was lost.")
    }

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
        settingsRequest = configuration.setBackupConfiguration(directoryField.text.trim(), maxCountSpinBox.value,
                                                               autoBackupSwitch.checked, chosenInterval())
    }

    function createBackup() {
        report("", false)
        createRequest = configuration.createBackup()
    }

    function createAndDownload() {
        report("", false)
        downloadRequest = configuration.createAndDownloadBackup()
    }

    function downloadStored(fileName) {
        report("", false)
        downloadRequest = configuration.downloadBackupFile(fileName)
    }

    function restoreStored(fileName) {
        report("", false)
        restoreRequest = configuration.restoreBackupFile(fileName)
    }

    function deleteStored(fileName) {
        report("", false)
        deleteRequest = configuration.deleteBackupFile(fileName)
    }

    function uploadAndRestore() {
        report("", false)
        configuration.uploadAndRestoreBackup(page.transfers.localUrl(uploadField.text.trim()))
    }

    // A download the server has made ready goes to the chosen folder.
    function startDownload(commandId, configurationError, downloadId, fileName) {
        if (commandId !== downloadRequest)
            return
        downloadRequest = -1
        if (configurationError !== "ConfigurationErrorNoError") {
            report(failureText(configurationError), true)
            return
        }
        if (downloadId.length === 0) {
            report(qsTr("The server offered no download."), true)
            return
        }
        transfers.downloadFile(downloadId, page.transfers.downloadTarget(downloadFolderField.text.trim(), fileName))
    }

    function askToRestore(description, action) {
        confirmDialog.text = description
        confirmDialog.action = action
        confirmDialog.open()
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
            if (commandId !== page.settingsRequest)
                return
            page.settingsRequest = -1
            if (configurationError === "ConfigurationErrorNoError")
                page.report(qsTr("The backup settings were saved."), false)
            else
                page.report(page.failureText(configurationError), true)
        }
        function onCreateBackupFinished(commandId, configurationError) {
            if (commandId !== page.createRequest)
                return
            page.createRequest = -1
            if (configurationError === "ConfigurationErrorNoError")
                page.report(qsTr("The server made a new backup."), false)
            else
                page.report(page.failureText(configurationError), true)
        }
        function onCreateAndDownloadBackupFinished(commandId, configurationError, downloadId, fileName, size) {
            page.startDownload(commandId, configurationError, downloadId, fileName)
        }
        function onDownloadBackupFileFinished(commandId, configurationError, downloadId, fileName, size) {
            page.startDownload(commandId, configurationError, downloadId, fileName)
        }
        function onRestoreBackupFileFinished(commandId, configurationError, fileName) {
            if (commandId !== page.restoreRequest)
                return
            page.restoreRequest = -1
            if (configurationError === "ConfigurationErrorNoError")
                page.report(qsTr("The server restores %1 and will reboot once the restore has finished.").arg(fileName), false)
            else
                page.report(page.failureText(configurationError), true)
        }
        function onDeleteBackupFileFinished(commandId, configurationError, fileName) {
            if (commandId !== page.deleteRequest)
                return
            page.deleteRequest = -1
            if (configurationError === "ConfigurationErrorNoError")
                page.report(qsTr("%1 was deleted.").arg(fileName), false)
            else
                page.report(page.failureText(configurationError), true)
        }
    }

    Connections {
        target: page.transfers
        function onDownloadFinished(downloadId, targetUrl) {
            page.report(qsTr("The backup was saved as %1.").arg(decodeURIComponent(targetUrl.toString().replace(/^file:\/\//, ""))), false)
        }
        function onUploadFinished(downloadId, fileName, size) {
            page.report(qsTr("%1 was uploaded. The server will reboot once the restore has finished.").arg(fileName), false)
        }
        function onErrorOccurred(errorString) {
            page.report(errorString, true)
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
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width, 720)
            x: (parent.width - width) / 2
            spacing: 0

            Banner {
                objectName: "backupsMessage"
                Layout.fillWidth: true
                Layout.margins: 12
                Layout.bottomMargin: 0
                text: page.messageText
                error: page.messageIsError
            }

            ColumnLayout {
                objectName: "transferStatus"
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.bottomMargin: 0
                visible: page.busy
                spacing: 6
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

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                Button {
                    objectName: "createBackupButton"
                    text: qsTr("Create backup")
                    enabled: page.configuration !== null && page.createRequest < 0
                    onClicked: page.createBackup()
                }
                Button {
                    objectName: "createAndDownloadButton"
                    text: qsTr("Create and download")
                    enabled: !page.busy && page.downloadRequest < 0
                    onClicked: page.createAndDownload()
                }
                Item { Layout.fillWidth: true }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                leftPadding: 16
                rightPadding: 16
                font.pixelSize: 12
                color: Style.secondaryColor
                text: qsTr("Downloads are saved in this folder of this device:")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 8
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
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                placeholderText: qsTr("Filter by name or server version")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }

            Label {
                objectName: "noBackupsText"
                Layout.fillWidth: true
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                visible: backupRows.count === 0
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: filterField.text.length > 0 ? qsTr("No backup matches the filter.")
                                                  : qsTr("The server keeps no backups.")
            }

            Repeater {
                id: backupRows
                objectName: "backupList"
                model: BackupFilesProxyModel {
                    id: backupProxy
                    backupFiles: page.configuration ? page.configuration.backupFiles : null
                    nameFilter: filterField.text
                }

                delegate: ItemDelegate {
                    objectName: "backupRow_" + model.fileName
                    Layout.fillWidth: true
                    onClicked: page.stack.push(Qt.resolvedUrl("BackupFilePage.qml"),
                                               {"backupsPage": page, "stack": page.stack, "backupFile": model.backupFile})
                    contentItem: RowLayout {
                        spacing: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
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
                                font.pixelSize: 12
                                color: Style.secondaryColor
                            }
                        }
                        Label {
                            text: model.serverVersion
                            textFormat: Text.PlainText
                            font.pixelSize: 12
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
                Layout.leftMargin: 16
                Layout.rightMargin: 8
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

            Button {
                objectName: "uploadRestoreButton"
                Layout.leftMargin: 16
                text: qsTr("Upload and restore")
                enabled: !page.busy && uploadField.text.trim().length > 0
                onClicked: page.askToRestore(qsTr("Restore the server from %1? The server reboots once the restore has finished.")
                                             .arg(uploadField.text.trim()), page.uploadAndRestore)
            }

            SettingsSection {
                title: qsTr("Automatic backups")
            }

            SwitchDelegate {
                id: autoBackupSwitch
                objectName: "autoBackupSwitch"
                Layout.fillWidth: true
                text: qsTr("Make backups automatically")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Interval")
                }
                ComboBox {
                    id: intervalBox
                    objectName: "intervalBox"
                    Layout.preferredWidth: 200
                    model: page.intervals
                    textRole: "text"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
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
                Layout.leftMargin: 16
                Layout.rightMargin: 16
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
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Label {
                    text: qsTr("Folder on the server")
                }
                TextField {
                    id: directoryField
                    objectName: "backupDirectoryField"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    horizontalAlignment: Text.AlignRight
                    placeholderText: qsTr("For example /var/lib/backups")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 8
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
                    enabled: page.configuration !== null && directoryField.text.trim().length > 0
                    onClicked: page.saveSettings()
                }
            }
        }
    }

    // Asked only for a download above the manager's limit; either answer
    // ends the wait.
    ConfirmationDialog {
        id: largeDownloadDialog
        objectName: "largeDownloadDialog"
        title: qsTr("Download a large backup?")
        onOpened: {
            var accept = standardButton(Dialog.Ok)
            accept.text = qsTr("Download")
            accept.objectName = "largeDownloadAccept"
        }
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

    Dialog {
        id: confirmDialog
        objectName: "restoreConfirmDialog"
        property string text: ""
        property var action: null
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        modal: true
        title: qsTr("Restore the server?")
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: confirmDialog.text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "restoreCancelButton"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "restoreConfirmButton"
                text: qsTr("Restore")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: {
            if (action)
                action()
        }
    }
}
