import QtQuick
import QtQuick.Controls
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
    // The dashboard reloads after a reconnect only when the stored one
    // changed meanwhile, so the folder usually outlives the drop; a folder
    // that went with such a change closes its page.
    readonly property bool keptAcrossReconnect: folder !== null

    // A folder's save reaches the dashboard's model, which stores the whole.
    DashboardView {
        anchors.fill: parent
        namePrefix: "folder"
        model: page.folder ? page.folder.model : null
        engine: page.engine
        stack: page.stack
    }
}
