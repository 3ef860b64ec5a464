import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// A folder's own grid, edited like the dashboard; leaving edit mode stores
// the whole dashboard through the folder model's save.
FocusScope {
    id: page
    objectName: "folderPage"

    property DashboardFolderItem folder: null
    property Engine engine: null
    property StackView stack: null
    readonly property string title: folder ? folder.name : ""
    property bool editMode: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            Layout.fillWidth: true
            padding: 8
            Material.elevation: 1
            Material.background: Style.tileColor
            RowLayout {
                anchors.fill: parent
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "folderAddButton"
                    visible: page.editMode
                    flat: true
                    icon.source: "qrc:/ui/icons/add.svg"
                    text: qsTr("Add tile")
                    onClicked: page.stack.push(Qt.resolvedUrl("TileWizardPage.qml"),
                                               {"engine": page.engine, "dashboard": page.folder.model})
                }
                Button {
                    objectName: "folderEditButton"
                    flat: true
                    icon.source: page.editMode ? "qrc:/ui/icons/done.svg" : "qrc:/ui/icons/edit.svg"
                    text: page.editMode ? qsTr("Done") : qsTr("Edit")
                    onClicked: {
                        if (page.editMode)
                            page.folder.model.save()
                        page.editMode = !page.editMode
                    }
                }
            }
        }

        DashboardGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.folder ? page.folder.model : null
            engine: page.engine
            stack: page.stack
            editMode: page.editMode
            onLongPressed: page.editMode = true
        }
    }
}
