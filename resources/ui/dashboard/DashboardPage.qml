import QtQuick
import QtQuick.Controls
import Zintu 1.0

// The user's own page of tiles, kept on the server so that every client of
// it shows the same one; leaving edit mode stores it.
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
