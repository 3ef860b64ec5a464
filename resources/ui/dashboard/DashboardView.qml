import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// A grid of tiles under its edit bar: edit mode (the bar's button, or a
// long press on the grid) adds, moves and removes tiles, and leaving it
// asks the model to be stored.
ColumnLayout {
    id: view

    property DashboardModel model: null
    property Engine engine: null
    property StackView stack: null
    property bool editMode: false
    // Names the bar's buttons: "dashboard" or "folder".
    property string namePrefix: "dashboard"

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
        RowLayout {
            anchors.fill: parent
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
                text: view.editMode ? qsTr("Drag tiles to move them; add or remove tiles.")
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
