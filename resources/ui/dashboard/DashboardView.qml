import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A grid of tiles under its edit bar: edit mode (the bar's button, or a
// long press on the grid) adds, moves and removes tiles, and leaving it
// asks the model to be stored. While the stored dashboard cannot be read,
// or some of its tiles cannot be shown, the bar says so and offers to
// replace it with this one: the server's text is read again first, and the
// question says how many tiles that takes from what the server holds now.
// When another one was stored while changes made here were not, it asks
// which to keep. A failed load is said in red, with Ask again.
ColumnLayout {
    id: view

    property DashboardModel model: null
    property Engine engine: null
    property StackView stack: null
    property bool editMode: false
    // Names the bar's buttons: "dashboard" or "folder".
    property string namePrefix: "dashboard"
    readonly property bool storedUnreadable: model !== null && model.storedUnreadable
    readonly property int storedUnshown: model !== null ? model.storedUnshown : 0
    // A save keeps the tiles on this device until the person replaces it.
    readonly property bool storedHeldBack: storedUnreadable || storedUnshown > 0
    // Asked once the server's answer is in: tiles kept from an earlier run
    // wait for what the server keeps now.
    readonly property bool storedConflict: model !== null && model.storedConflict && model.loaded

    onStoredConflictChanged: {
        if (storedConflict)
            conflictDialog.open()
        else
            conflictDialog.close()
    }

    function leaveEditMode() {
        if (!editMode)
            return
        editMode = false
        model.save()
    }

    spacing: 0

    Pane {
        Layout.fillWidth: true
        padding: Style.spacing
        Material.elevation: 1
        Material.background: Style.tileColor
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: view.namePrefix + "Status"
                    Layout.fillWidth: true
                    leftPadding: Style.spacing
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    // A failed load names the server's reason.
                    textFormat: Text.PlainText
                    color: view.model && view.model.loadFailed ? Style.errorColor : Style.secondaryColor
                    // That edits stay on this device matters most while editing.
                    text: view.editMode && !view.storedHeldBack && !view.storedConflict ? qsTr("Drag tiles to move them; add or remove tiles.")
                                                                  : view.model ? view.model.statusText : ""
                }
                Button {
                    objectName: view.namePrefix + "AskAgainButton"
                    visible: view.model !== null && view.model.loadFailed
                    flat: true
                    text: qsTr("Ask again")
                    onClicked: view.model.loadStoredAgain()
                }
                Button {
                    objectName: view.namePrefix + "AddButton"
                    visible: view.editMode
                    flat: true
                    icon.source: "qrc:/ui/icons/add.svg"
                    text: qsTr("Add tile")
                    onClicked: view.stack.push(Qt.resolvedUrl("TileWizardPage.qml"), {"engine": view.engine, "dashboard": view.model})
                }
                Button {
                    objectName: view.namePrefix + "EditButton"
                    flat: true
                    icon.source: view.editMode ? "qrc:/ui/icons/done.svg" : "qrc:/ui/icons/edit.svg"
                    text: view.editMode ? qsTr("Done") : qsTr("Edit")
                    onClicked: view.editMode ? view.leaveEditMode() : view.editMode = true
                }
            }
            Button {
                objectName: view.namePrefix + "ReplaceButton"
                Layout.alignment: Qt.AlignRight
                // Offered once the server's answer is in: before, nothing is stored.
                visible: view.storedHeldBack && view.model.loaded
                flat: true
                icon.source: "qrc:/ui/icons/server.svg"
                text: qsTr("Replace stored dashboard")
                onClicked: {
                    view.model.checkStored()
                    replaceDialog.open()
                }
            }
            Button {
                objectName: view.namePrefix + "ChooseButton"
                Layout.alignment: Qt.AlignRight
                visible: view.storedConflict
                flat: true
                icon.source: "qrc:/ui/icons/server.svg"
                text: qsTr("Choose dashboard")
                onClicked: conflictDialog.open()
            }
        }
    }

    ConfirmationDialog {
        id: conflictDialog
        objectName: "storedDashboardConflictDialog"
        title: qsTr("Keep which dashboard?")
        text: qsTr("Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device's dashboard and store it over the server's, or take the server's and drop the changes made here.")
        actionText: qsTr("Keep this device's")
        otherActionText: qsTr("Take the server's")
        onAccepted: view.model.keepTilesOfThisDevice()
        onOtherChosen: view.model.takeStoredTiles()
    }

    // Asked once the server's text has been read again: the words count
    // the tiles that leave the server from what it holds now. While that
    // text is on its way the dialog says so, a failed read is said with its
    // reason and Ask again, and Replace is offered only once the text is
    // in. A text other than the one the page showed is shown on the page,
    // or asked about there, and this question goes.
    ModalDialog {
        id: replaceDialog
        objectName: "replaceStoredDashboardDialog"

        readonly property int check: view.model ? view.model.storedCheck : ListState.Unasked
        // Nothing left to replace, or the question which to keep took its place.
        readonly property bool settledElsewhere: check === ListState.In && (!view.storedHeldBack || view.storedConflict)
        readonly property bool offered: check === ListState.In && view.storedHeldBack && !settledElsewhere
        readonly property string text: {
            if (!view.model || check === ListState.Unasked || check === ListState.OnItsWay)
                return qsTr("Reading the dashboard stored on the server, to say what replacing it takes from there…")
            if (check === ListState.Failed)
                return view.model.storedCheckFailure
            return view.storedUnshown > 0
                    ? qsTr("%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.", "", view.storedUnshown)
                    : qsTr("The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.")
        }

        title: qsTr("Replace stored dashboard")
        closePolicy: Popup.CloseOnEscape
        onOpened: replaceCancelButton.forceActiveFocus()
        onSettledElsewhereChanged: {
            if (settledElsewhere)
                close()
        }
        onAccepted: {
            if (offered)
                view.model.replaceStored()
        }

        contentItem: ColumnLayout {
            Label {
                objectName: "confirmText"
                Layout.fillWidth: true
                text: replaceDialog.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: replaceDialog.check === ListState.Failed ? Style.errorColor : Style.foregroundColor
            }
        }

        footer: DialogButtons {
            dialog: replaceDialog
            Button {
                id: replaceCancelButton
                objectName: "confirmCancelButton"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "replaceAskAgainButton"
                visible: replaceDialog.check === ListState.Failed
                text: qsTr("Ask again")
                flat: true
                onClicked: view.model.checkStored()
            }
            Button {
                objectName: "confirmButton"
                visible: replaceDialog.offered
                text: qsTr("Replace")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }

    DashboardGrid {
        objectName: view.namePrefix + "Grid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: view.model
        engine: view.engine
        stack: view.stack
        editMode: view.editMode
        onLongPressed: view.editMode = true
    }
}
