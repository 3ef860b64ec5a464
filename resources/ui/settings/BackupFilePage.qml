import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One archive on the server, with what can be done with it. The requests go
// through the backups page, which shows how they end; this page goes back
// to it once one is sent.
Item {
    id: page
    objectName: "backupFilePage"

    property Item backupsPage: null
    property StackView stack: null
    property BackupFile backupFile: null
    readonly property string title: qsTr("Backup")
    readonly property string fileName: backupFile ? backupFile.fileName : ""

    BackupTexts {
        id: texts
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width, Style.contentWidth)
            x: (parent.width - width) / 2
            spacing: 0

            SettingsSection {
                title: qsTr("Archive")
            }

            Repeater {
                model: [
                    {"name": "fileName", "label": qsTr("File"), "value": page.fileName},
                    {"name": "serverVersion", "label": qsTr("Server version"),
                     "value": page.backupFile ? page.backupFile.serverVersion : ""},
                    {"name": "timestamp", "label": qsTr("Made"),
                     "value": page.backupFile ? texts.dateTime(page.backupFile.timestamp) : ""},
                    {"name": "size", "label": qsTr("Size"), "value": page.backupFile ? texts.size(page.backupFile.size) : ""}
                ]
                delegate: RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.spacingLarge
                    Layout.rightMargin: Style.spacingLarge
                    Layout.topMargin: Style.spacingSmall
                    spacing: Style.spacingMedium
                    Label {
                        Layout.preferredWidth: 130
                        textFormat: Text.PlainText
                        text: modelData.label
                        color: Style.secondaryColor
                    }
                    Label {
                        objectName: "backupDetail_" + modelData.name
                        Layout.fillWidth: true
                        text: modelData.value
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingLarge
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
                text: qsTr("A restore replaces the server's configuration with this backup; the server reboots once it has finished.")
            }

            Flow {
                Layout.fillWidth: true
                Layout.margins: Style.spacingLarge
                spacing: Style.spacing
                Button {
                    objectName: "downloadBackupButton"
                    text: qsTr("Download")
                    enabled: page.backupsPage !== null && !page.backupsPage.busy
                    onClicked: {
                        page.backupsPage.downloadStored(page.fileName)
                        page.stack.pop()
                    }
                }
                Button {
                    objectName: "restoreBackupButton"
                    text: qsTr("Restore")
                    onClicked: {
                        var backups = page.backupsPage
                        var name = page.fileName
                        backups.askToRestore(qsTr("Restore the server from %1? The server reboots once the restore has finished.").arg(name),
                                             function() { backups.restoreStored(name) })
                        page.stack.pop()
                    }
                }
                Button {
                    objectName: "deleteBackupButton"
                    text: qsTr("Delete")
                    Material.foreground: Style.errorColor
                    onClicked: {
                        page.backupsPage.askToDelete(page.fileName)
                        page.stack.pop()
                    }
                }
            }
        }
    }
}
