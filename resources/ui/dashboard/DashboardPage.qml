import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The user's own page of tiles, kept on the server so that every client of
// it shows the same one. Edit mode (its button, or a long press on the
// grid) adds, moves and removes tiles; leaving it stores the dashboard.
FocusScope {
    id: page
    objectName: "dashboardPage"

    property Engine engine: null
    property StackView stack: null
    property string title: ""
    property bool editMode: false
    // The stored dashboard is loaded again after a reconnection.
    property bool keptAcrossReconnect: true

    DashboardModel {
        id: dashboardModel
        objectName: "dashboardModel"
        onSave: appData.dashboardConfig = dashboardModel.toJson()
    }

    AppData {
        id: appData
        objectName: "dashboardAppData"
        // Bound only while the link is up: a reconnection loads again, and
        // nothing is stored while the link is down.
        engine: page.engine && page.engine.jsonRpcClient.connected ? page.engine : null
        group: "dashboard-1"
        property string dashboardConfig: ""
        onDashboardConfigChanged: dashboardModel.loadFromJson(dashboardConfig)
    }

    function leaveEditMode() {
        if (!editMode)
            return
        editMode = false
        dashboardModel.save()
    }

    function openWizard(model) {
        page.stack.push(Qt.resolvedUrl("TileWizardPage.qml"), {"engine": page.engine, "dashboard": model})
    }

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
                Label {
                    Layout.fillWidth: true
                    leftPadding: 8
                    elide: Text.ElideRight
                    color: Style.secondaryColor
                    text: page.editMode ? qsTr("Drag tiles to move them; add or remove tiles.")
                                        : dashboardModel.count === 0 ? qsTr("No tiles yet.") : ""
                }
                Button {
                    objectName: "dashboardAddButton"
                    visible: page.editMode
                    flat: true
                    icon.source: "qrc:/ui/icons/add.svg"
                    text: qsTr("Add tile")
                    onClicked: page.openWizard(dashboardModel)
                }
                Button {
                    objectName: "dashboardEditButton"
                    flat: true
                    icon.source: page.editMode ? "qrc:/ui/icons/done.svg" : "qrc:/ui/icons/edit.svg"
                    text: page.editMode ? qsTr("Done") : qsTr("Edit")
                    onClicked: page.editMode ? page.leaveEditMode() : page.editMode = true
                }
            }
        }

        DashboardGrid {
            objectName: "dashboardGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: dashboardModel
            engine: page.engine
            stack: page.stack
            editMode: page.editMode
            onLongPressed: page.editMode = true
        }
    }
}
