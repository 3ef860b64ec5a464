import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One package of the server: its versions and changelog, with updating it
// and, where the server allows, removing it. Both ask first; the answer
// shows under their buttons.
Item {
    id: page
    objectName: "packagePage"

    property Package shownPackage: null
    property SystemController controller: null
    property StackView stack: null
    readonly property string title: shownPackage ? shownPackage.displayName : ""
    readonly property bool busy: controller !== null && (controller.updateManagementBusy || controller.updateRunning)
    property string serverName: ""
    // Where the server keeps backups: the updates page offers to make one.
    property bool offersBackups: false

    // Install requests; the installation itself shows in the versions.
    RequestTracker {
        id: replies
        quietSuccess: true
    }

    Connections {
        target: page.controller
        function onUpdatePackagesReply(id, success) {
            replies.answer(id, success ? "" : qsTr("The server did not start the installation."))
        }
    }

    // Each action asks in a sentence of its own, so that every language can
    // place the verb and the name where it wants them.
    function askToInstall(installing) {
        replies.clear()
        var shown = page.shownPackage
        var server = page.serverName.length > 0 ? page.serverName : qsTr("the server")
        var text = (installing ? qsTr("Install version %1 of “%2” on %3?")
                               : qsTr("Update “%2” on %3 to version %1?"))
                   .arg(shown.candidateVersion).arg(shown.displayName).arg(server)
                + "\n\n" + qsTr("The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.")
        if (page.offersBackups)
            text += "\n\n" + qsTr("Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.")
        var title = installing ? qsTr("Install “%1”?").arg(shown.displayName) : qsTr("Update “%1”?").arg(shown.displayName)
        var request = installing ? qsTr("Install %1").arg(shown.displayName)
                                 : qsTr("Update %1").arg(shown.displayName)
        confirmDialog.ask(title, text, installing ? qsTr("Install") : qsTr("Update"), function() {
            replies.send(page.controller.updatePackages(shown.id), request,
                         qsTr("The installation could not be sent: the server is not connected."))
        })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            Label {
                Layout.fillWidth: true
                visible: page.shownPackage === null
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: qsTr("The server no longer lists this package.")
            }

            SettingsSection {
                Layout.fillWidth: true
                visible: page.shownPackage !== null
                title: page.shownPackage ? page.shownPackage.displayName : ""

                Label {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: page.shownPackage ? page.shownPackage.summary : ""
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Style.spacingLarge
                    Label { text: qsTr("Installed") }
                    Label {
                        objectName: "installedVersionText"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: !page.shownPackage ? ""
                              : page.shownPackage.installedVersion.length > 0 ? page.shownPackage.installedVersion : qsTr("Not installed")
                    }
                    Label { text: qsTr("Available") }
                    Label {
                        objectName: "candidateVersionText"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: page.shownPackage ? page.shownPackage.candidateVersion : ""
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Style.spacing
                    Button {
                        objectName: "updatePackageButton"
                        visible: page.shownPackage !== null && page.shownPackage.updateAvailable
                        enabled: !page.busy
                        highlighted: true
                        text: page.shownPackage && page.shownPackage.installedVersion.length === 0 ? qsTr("Install") : qsTr("Update")
                        onClicked: page.askToInstall(page.shownPackage.installedVersion.length === 0)
                    }
                    Button {
                        objectName: "removePackageButton"
                        visible: page.shownPackage !== null && page.shownPackage.canRemove
                        enabled: !page.busy
                        text: qsTr("Remove")
                        Material.foreground: Style.errorColor
                        onClicked: {
                            replies.clear()
                            var shown = page.shownPackage
                            confirmDialog.ask(qsTr("Remove “%1”?").arg(shown.displayName),
                                              qsTr("Remove “%1” from the server? What it does for the home stops.").arg(shown.displayName),
                                              qsTr("Remove"), function() {
                                                  page.controller.removePackages(shown.id)
                                                  replies.text = qsTr("The server removes the package.")
                                              })
                        }
                    }
                }
                Banner {
                    objectName: "packageAnswer"
                    Layout.fillWidth: true
                    tracker: replies
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                visible: page.shownPackage !== null && page.shownPackage.changelog.length > 0
                title: qsTr("Changes")

                Label {
                    objectName: "changelogText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    // The server's text, shown as it is, never as markup.
                    textFormat: Text.PlainText
                    text: page.shownPackage ? page.shownPackage.changelog : ""
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }
}
