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
// replace it with this one, saying how many tiles that takes from the
// server; when another one was stored while changes made here were not, it
// asks which to keep.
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
                    color: Style.secondaryColor
                    // That edits stay on this device matters most while editing.
                    text: view.editMode && !view.storedHeldBack && !view.storedConflict ? qsTr("Drag tiles to move them; add or remove tiles.")
                                                                  : view.model ? view.model.statusText : ""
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
                onClicked: replaceDialog.open()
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

    ConfirmationDialog {
        id: replaceDialog
        objectName: "replaceStoredDashboardDialog"
        title: qsTr("Replace stored dashboard")
        text: view.storedUnshown > 0
              ? qsTr("%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.", "", view.storedUnshown)
              : qsTr("The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.")
        actionText: qsTr("Replace")
        onAccepted: view.model.replaceStored()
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
