import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One package of the server: its versions and changelog, with updating it
// and, where the server allows, removing it.
Item {
    id: page
    objectName: "packagePage"

    property Package shownPackage: null
    property SystemController controller: null
    property StackView stack: null
    readonly property string title: shownPackage ? shownPackage.displayName : ""
    readonly property bool busy: controller !== null && (controller.updateManagementBusy || controller.updateRunning)
    property string answerText: ""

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

            Banner {
                objectName: "packageAnswer"
                Layout.fillWidth: true
                text: page.answerText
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
                        onClicked: {
                            var shown = page.shownPackage
                            confirmDialog.ask(text, qsTr("Install version %1 of “%2” on the server?").arg(shown.candidateVersion).arg(shown.displayName),
                                              text, function() {
                                                  page.controller.updatePackages(shown.id)
                                                  page.answerText = qsTr("The server installs %1.").arg(shown.candidateVersion)
                                              })
                        }
                    }
                    Button {
                        objectName: "removePackageButton"
                        visible: page.shownPackage !== null && page.shownPackage.canRemove
                        enabled: !page.busy
                        text: qsTr("Remove")
                        Material.foreground: Style.errorColor
                        onClicked: confirmDialog.ask(qsTr("Remove"), qsTr("Remove “%1” from the server?").arg(page.shownPackage.displayName),
                                                     qsTr("Remove"), function() {
                                                         page.controller.removePackages(page.shownPackage.id)
                                                         page.answerText = qsTr("The server removes the package.")
                                                     })
                    }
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
