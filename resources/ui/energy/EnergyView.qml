import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The household's energy: the live power balance with the root meter, the
// power-balance history over a day, week, month or year with the energy of
// each period, and the power of each consumer. The models hold the engine
// only while its client is connected: a drop empties them, and the
// reconnection binds and fetches again.
Page {
    id: energyView
    objectName: "energyView"

    property Engine engine: null
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null
    readonly property Engine boundEngine: client && client.connected ? engine : null

    // The "Energy" experience's version, compared as text as the models do.
    readonly property bool historyAvailable: {
        if (!client || !client.experiences)
            return false
        var version = client.experiences["Energy"]
        return version !== undefined && String(version) >= "1.0"
    }

    function refresh() {
        if (nowPage.item)
            nowPage.item.reload()
        if (historyPage.item)
            historyPage.item.reload()
        if (consumersPage.item)
            consumersPage.item.reload()
    }

    header: TabBar {
        id: energyTabs
        objectName: "energyTabs"
        FittingTabButton {
            objectName: "energyNowTab"
            text: qsTr("Now")
        }
        FittingTabButton {
            objectName: "energyHistoryTab"
            text: qsTr("History")
        }
        FittingTabButton {
            objectName: "energyConsumersTab"
            text: qsTr("Consumers")
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: energyTabs.currentIndex

        // The charts are made when their page is first shown.
        Loader {
            id: nowPage
            sourceComponent: nowComponent
        }
        Loader {
            id: historyPage
            active: energyTabs.currentIndex === 1 || item !== null
            sourceComponent: energyView.historyAvailable ? historyComponent : unavailableComponent
        }
        Loader {
            id: consumersPage
            active: energyTabs.currentIndex === 2 || item !== null
            sourceComponent: energyView.historyAvailable ? consumersComponent : unavailableComponent
        }
    }

    Component {
        id: nowComponent
        EnergyNowPage {
            view: energyView
        }
    }

    Component {
        id: historyComponent
        EnergyHistoryPage {
            view: energyView
        }
    }

    Component {
        id: consumersComponent
        EnergyConsumersPage {
            view: energyView
        }
    }

    Component {
        id: unavailableComponent
        Item {
            objectName: "energyHistoryUnavailable"
            function reload() {}
            Label {
                anchors.centerIn: parent
                width: parent.width - 2 * Style.spacingHuge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("This server keeps no energy history, so history is not available here. The live values stay in view.")
            }
        }
    }
}
