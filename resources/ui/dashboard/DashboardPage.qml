import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The user's own page of tiles, kept on the server so that every client of
// it shows the same one; leaving edit mode stores it. Until the server has
// confirmed them, tiles made here are kept on this device too.
FocusScope {
    id: page
    objectName: "dashboardPage"

    property Engine engine: null
    property StackView stack: null
    property string title: ""
    // The stored dashboard is loaded again after a reconnection.
    property bool keptAcrossReconnect: true

    DashboardModel {
        id: dashboardModel
        objectName: "dashboardModel"
        store: appData
        // Tiles the server has not confirmed are kept on this device for
        // the server of this engine, link or no link.
        engine: page.engine
        // Not while the stored dashboard could not be read, unless the
        // person chose to replace it.
        onStoreRequested: json => appData.dashboardConfig = json
    }

    AppData {
        id: appData
        objectName: "dashboardAppData"
        // Bound only while the link is up: a reconnection loads again, and
        // nothing is stored while the link is down.
        engine: page.engine && page.engine.jsonRpcClient.connected ? page.engine : null
        group: "dashboard-1"
        // The model reads what the server keeps as it arrives.
        property string dashboardConfig: ""
    }

    DashboardView {
        anchors.fill: parent
        model: dashboardModel
        engine: page.engine
        stack: page.stack
    }
}
